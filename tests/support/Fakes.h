#pragma once
// Recording fakes of the platform seams, installed per test by FakePlatform.
#include <QColor>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>

#include "platform/Platform.h"

// Each box is "open" (a ModalBox is held) while it records and while
// onMessage or onPrintDialog runs, as a real modal box would be.
class FakeDialogs final : public Dialogs {
public:
    void msgBox(const QString& text) override;
    int msgBoxButtons(const QString& text, int buttonsAndIcon, const QString& title) override;
    Button messageDialog(const MessageDialogOptions& spec) override;
    bool selectColor(QColor& color, const QString& prompt) override;
    QString getOpenFile(const QString& initialFolder, const QString& title) override;
    QString getSaveFile(const QString& initialFolder, const QString& title) override;
    bool printDialog(QPrinter& printer) override;

    // Every text shown, in order (message boxes and dialogs alike).
    QStringList messages;
    QList<int> buttonCodes;               // codes passed to msgBoxButtons
    QList<MessageDialogOptions> dialogs;  // options passed to messageDialog
    QStringList prompts;                  // colour picker prompts
    QStringList fileDialogTitles;
    QStringList fileDialogFolders;

    // Scripted answers; when a queue is empty the default applies.
    std::deque<int> okCancelAnswers;      // default MsgBox::Ok
    std::deque<Button> dialogAnswers;     // default Button::Action
    std::deque<QColor> colorAnswers;      // invalid colour = cancelled; default cancelled
    std::deque<QString> openFileAnswers;  // default "" (cancelled)
    std::deque<QString> saveFileAnswers;  // default "" (cancelled)
    std::deque<bool> printAnswers;        // default true
    int printDialogs = 0;                 // how often the print dialog was opened
    // Runs while the print dialog is "open" (to choose a printer or a file).
    std::function<void(QPrinter&)> onPrintDialog;
    // Runs while a modal box is "open" (to act as the user would meanwhile).
    std::function<void(const QString&)> onMessage;
};

class FakeDesktop final : public Desktop {
public:
    void beep() override { ++beeps; }
    bool openUrl(const QString& url) override {
        openedUrls.append(url);
        return opens;
    }
    QSize availableSize() override { return screen; }
    QRect screenOf(const QWidget*) override { return QRect(origin, screen); }
    void bringToFront(QWidget* window) override { broughtToFront.append(window); }

    int beeps = 0;
    QStringList openedUrls;  // every link asked for, opened or not
    QList<QWidget*> broughtToFront;
    bool opens = true;  // false: as a desktop with no browser or mail program
    QSize screen{1280, 800};
    QPoint origin;  // of the screen the cards use
};

class FakeFolders final : public Folders {
public:
    FakeFolders();
    QString preferencesFolder() override { return prefs; }
    QString documentsFolder() override { return documents; }
    QString startupDocumentsFolder() override { return startupDocuments; }
    QString dataFolder() override { return data; }

    QTemporaryDir root;
    QString prefs;             // <root>/prefs, not made until something writes there
    QString documents;         // <root>/Documents, made
    QString startupDocuments;  // <root>/volume/Documents, made
    QString data;              // <root>/data, not made until something writes there
};

class FakeKeyState final : public KeyState {
public:
    bool isKeyDown(int keyCode) override {
        ++reads;
        return down.contains(keyCode);
    }
    unsigned arrowKeysDown() override {
        ++reads;
        unsigned bits = 0;
        for (int code : down)
            if (code >= VirtualKey::Left && code <= VirtualKey::Up)
                bits |= arrowBit(code);
        return bits;
    }
    QSet<int> down;
    int reads = 0;  // reads of the keyboard: one per poll at most
};

// The user as a test sets them up: idle time, lock and full-screen state.
class FakePresence final : public Presence {
public:
    qint64 idleTime() override { return idle; }
    bool screenLocked() override { return locked; }
    bool fullScreenActive() override { return fullScreen; }
    qint64 idle = 0;  // -1: the desktop does not tell
    bool locked = false;
    bool fullScreen = false;
};

// A tray that records the icon's state; a test picks menu items by their text.
class FakeTrayIcon final : public TrayIcon {
public:
    void setVisible(bool on) override { visible = on; }
    void setToolTip(const QString& text) override { toolTip = text; }
    void setItems(const QList<Item>& list) override { items = list; }
    void onActivated(std::function<void()> action) override { activated = std::move(action); }

    // The item whose text is `text`; null when there is none.
    const Item* item(const QString& text) const {
        for (const Item& i : items)
            if (i.text == text)
                return &i;
        return nullptr;
    }
    // Chooses an item as a user would: only when it is enabled.
    bool choose(const QString& text) {
        const Item* i = item(text);
        if (!i || !i->enabled)
            return false;
        const auto action = i->action;  // the menu may be rebuilt by the action
        action();
        return true;
    }

    bool visible = false;
    QString toolTip;
    QList<Item> items;
    std::function<void()> activated;
};

// What one printed page received, in drawing order.
struct PrintedItem {
    enum Kind { Block, String } kind;
    QString text;  // the string, or the block's lines joined by "\n"
    double x, y;
    double height;  // blocks only
    QString font;   // the page graphics' font when drawn
    double size;
    bool bold;
};
using PrintedPage = QList<PrintedItem>;

// Records print jobs instead of printing. Its styled-text printer hands out
// the text's lines, `linesPerBlock` at a time.
class FakePrinting final : public Printing {
public:
    std::unique_ptr<PageGraphics> openPages(QPrinter& printer) override;

    bool failToOpen = false;  // as a printer that cannot be opened
    int linesPerBlock = 1000;
    int jobs = 0;
    QList<PrintedPage> pages;  // of every job, in order
    QList<QColor> colors;      // colours set
};

// All fakes, installed for as long as the object lives.
struct FakePlatform {
    FakeDialogs dialogs;
    FakeDesktop desktop;
    FakeFolders folders;
    FakeKeyState keys;
    FakePrinting printing;
    FakePresence presence;
    FakeTrayIcon tray;
    PlatformGuard guard{Platform{&dialogs, &desktop, &folders, &keys, &printing, &presence, &tray}};
};
