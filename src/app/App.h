#pragma once
// Names as in docs/GLOSSARY.md.
#include <QApplication>
#include <QHash>
#include <functional>

#include "core/PanelAction.h"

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

    // Who asked to quit. A person (close box, quit command) may be asked
    // a question; signals and the end of the desktop session never wait
    // for one: every question takes the answer it defaults to.
    enum class QuitBy { Person, NoPerson };

    // Writes the preferences, saves the phrase table and ends the event
    // loop. Always ends, and asks at most one question, of a person only.
    // A quit by no person during a person's quit answers its open question.
    void quitApplication(QuitBy by = QuitBy::Person);
    bool quitting() const { return quitState.underWay; }

    // Where a quit stands; a fresh program (or test) starts from {}.
    struct QuitState {
        bool underWay = false;
        bool noPerson = false;  // nobody is asked any more
    } quitState;

    // The desktop session asks for the user's data before it ends. The
    // end may still be cancelled, so the program keeps working.
    void saveForSessionEnd();

    // Brings the Control Panel to the front (a second launch asked for it).
    void raiseControlPanel();
    // Does what a later launch asked for (`recallo --next`, ...), as the
    // Control Panel's key or button would.
    void panelAction(PanelAction action);

    // Tells the user about phrases that an earlier quit could only keep in
    // a recovery file.
    void tellAboutRecoveredPhrases();

protected:
    bool event(QEvent* event) override;

private:
    // Quits on SIGTERM, SIGINT and SIGHUP, from the event loop; a second
    // SIGTERM or SIGINT ends the program at once.
    void watchTerminationSignals();
    void saveUserData();
    // From now on no question is shown; open ones get their default answer.
    void stopAsking();
    void finish();

    QHash<QString, std::function<bool()>> menuHandlers_;
};

class Class1 : public App {
    Q_OBJECT
public:
    using App::App;
};

// The application object. It carries the class's name, as it always has.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
Class1& App();
#pragma GCC diagnostic pop
