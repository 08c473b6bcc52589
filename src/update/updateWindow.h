#pragma once
// Names as in docs/GLOSSARY.md.
#include <QLabel>
#include <QProgressBar>

#include "help/ProgramInfo.h"
#include "platform/HTTPSocket.h"
#include "platform/RecalloWindow.h"

class QEventLoop;

// Fetches the update document and says whether a newer version is out.
class updateWindow : public RecalloWindow {
    Q_OBJECT
public:
    updateWindow();

    QLabel* StaticText1;
    QProgressBar* ProgressBar1;
    PushButton* PushButton1;
    HTTPSocket* hp;

    // True for a check the program starts by itself: a current version is then not announced.
    bool automaticCheck = false;
    // The version the published one is compared with.
    ProgramVersion running;

    // Where the update document lies: this address when set (tests point
    // it at a local server), else RECALLO_UPDATE_SERVER from the
    // environment, else the address the program was built with.
    static QString& serverAddress();
    static QString documentUrl();

    static QString startTag(const QString& name);
    static QString endTag(const QString& name);
    // The raw text between the first start tag of `name` and the next end
    // tag after it; empty when either tag is missing.
    static QString returnValue(const QString& document, const QString& name);
    // Whether the document holds the element: its start tag and an end tag after it.
    static bool hasElement(const QString& document, const QString& name);
    // At most a screenful of `text` for a dialog: cut, with "…", when the
    // lines (wrapped at about `charsPerLine`) would need more than `lines`.
    static QString screenful(const QString& text, int lines, int charsPerLine);
    // Whether a published version can be read: its first field starts with a digit.
    static bool isReadable(const QString& published);
    // Whether the running version is as new as the published one, by their
    // major, minor and patch fields.
    static bool isCurrent(const QString& published, const ProgramVersion& running);

    void askUpgrade(const QString& version, const QString& description, const QString& downloadAddress,
                    bool free);

    void hp_PageReceived(const QString& url, int status, const HTTPSocket::Headers& headers,
                         const QByteArray& content);
    void hp_Error(int code);
    void PushButton1_Action();

    // Shows the window modally and returns when it has closed.
    void ShowModal();

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    QEventLoop* modalLoop_ = nullptr;
};
