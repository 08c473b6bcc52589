#pragma once
#include <QApplication>
#include <QHash>
#include <functional>

// A file type the program declares at start-up.
struct FileType {
    QString name;
    QString extension;
    QString macType;
    QString macCreator;
};
extern const FileType FileTypes1_pUntitled;   // phrase files
extern const FileType FileTypes2_pImageJpeg;  // pictures

// The application: start-up and shut-down, and the application-level menu commands.
class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);

    void Event_Open();
    void Event_Close();

    bool _CheckforUpdateCheckNow_Action();
    bool _FilePrintHelp_Action();
    bool _HelpShow_Action();
    bool _PhrasesShow_Action();
    bool _CheckforUpdateAbout_Action();

    void CreateWindow();
    void getListOfImageFiles();

    // Registers the five application-level menu handlers by item name.
    void registerMenuHandlers();
    void registerMenuHandler(const QString& itemName, std::function<bool()> handler);
    // Runs a menu command: the front window's own handler first, then the
    // application's. True when one of them handled it.
    bool menuCommand(const QString& itemName);

    // Closes the windows (the phrase table is saved as its window closes),
    // writes the preferences and ends the event loop. Runs once.
    void quitApplication();

private:
    // Quits on SIGTERM and SIGINT, from the event loop.
    void watchTerminationSignals();
    void finish();

    QHash<QString, std::function<bool()>> menuHandlers_;
    bool finished_ = false;
};

class Class1 : public App {
    Q_OBJECT
public:
    using App::App;
};

// The application object.
Class1& App();
