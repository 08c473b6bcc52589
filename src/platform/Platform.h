#pragma once
// The seams through which the program reaches the outside world. main()
// installs the Qt implementations; tests install recording fakes.
#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

// Buttons-and-icon codes of msgBoxButtons, as the program passes them.
namespace MsgBox {
constexpr int OkCancel = 1;
constexpr int CautionIcon = 48;
constexpr int CancelDefault = 256;
constexpr int Ok = 1;      // result: OK pressed
constexpr int Cancel = 2;  // result: Cancel pressed
}  // namespace MsgBox

struct MessageDialogOptions {
    QString title;
    QString message;
    QString explanation;
    enum Icon { Note, Caution, Stop, Question } icon = Note;
    QString actionCaption = QStringLiteral("OK");
    QString alternateCaption;
    bool alternateVisible = false;
    QString cancelCaption = QStringLiteral("Cancel");
    bool cancelVisible = false;
};

// Every box and dialog of the Dialogs below is modal. For as long as one
// is open, the implementation holds a ModalBox: what the program does by
// itself then waits for the user (a run brings no card that would cover the
// box or pile another box behind it). The program says what waiting means
// through the hooks; a box opened from inside a box waits once.
class ModalBox {
public:
    struct Hooks {
        std::function<void()> opened;  // the first box opens
        std::function<void()> closed;  // the last box closed
    };
    ModalBox();
    ~ModalBox();
    ModalBox(const ModalBox&) = delete;
    ModalBox& operator=(const ModalBox&) = delete;
    // Replaces the hooks; returns the ones in force before.
    static Hooks setHooks(Hooks hooks);
    // True while a box is open.
    static bool isOpen();
};

class Dialogs {
public:
    enum class Button { Action, Alternate, Cancel };
    virtual ~Dialogs() = default;
    // A plain message box with OK.
    virtual void msgBox(const QString& text) = 0;
    // A message box with a buttons-and-icon code; returns MsgBox::Ok or MsgBox::Cancel.
    virtual int msgBoxButtons(const QString& text, int buttonsAndIcon, const QString& title) = 0;
    virtual Button messageDialog(const MessageDialogOptions& spec) = 0;
    // Returns whether a colour was chosen; `color` holds it then.
    virtual bool selectColor(QColor& color, const QString& prompt) = 0;
    // Empty result: cancelled.
    virtual QString getOpenFile(const QString& initialFolder, const QString& title) = 0;
    virtual QString getSaveFile(const QString& initialFolder, const QString& title) = 0;
    // Returns whether the user confirmed printing on `printer`.
    virtual bool printDialog(QPrinter& printer) = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void beep() = 0;
    // Opens a web page in the user's browser, a mailto: link in the mail
    // program. False when nothing on this desktop could open it.
    virtual bool openUrl(const QString& url) = 0;
    // Available size of the main screen (without panels and docks).
    virtual QSize availableSize() = 0;
    // The available area, in desktop coordinates, of the screen that holds
    // `window` (the one under its middle, else the one it overlaps most);
    // the main screen's when there is no window or it lies on no screen.
    virtual QRect screenOf(const QWidget* window) = 0;
    // Raises `window` and gives it the focus, also when the user last acted
    // in another program (as when a second launch hands over to this one).
    virtual void bringToFront(QWidget* window) = 0;
};

class Folders {
public:
    virtual ~Folders() = default;
    virtual QString preferencesFolder() = 0;
    virtual QString documentsFolder() = 0;
    // The start-up volume's top-level Documents folder when there is one,
    // else the user's Documents folder.
    virtual QString startupDocumentsFolder() = 0;
    // Where file dialogs open: that Documents folder when it is one, else
    // the home folder. A dialog given a folder that does not exist opens
    // its parent with the missing name filled in as the file's.
    QString fileDialogFolder();
    // Where the program keeps what it learns over time (the score history);
    // empty where nothing is kept.
    virtual QString dataFolder() { return {}; }
};

// Physical key state by the program's virtual key codes.
namespace VirtualKey {
constexpr int Left = 123;
constexpr int Right = 124;
constexpr int Down = 125;
constexpr int Up = 126;
}  // namespace VirtualKey

class KeyState {
public:
    virtual ~KeyState() = default;
    virtual bool isKeyDown(int keyCode) = 0;

    // The four arrow keys in one read of the keyboard: bit (code − Left) is
    // set for each arrow that is down.
    virtual unsigned arrowKeysDown() {
        unsigned down = 0;
        for (int code = VirtualKey::Left; code <= VirtualKey::Up; ++code)
            down |= unsigned(isKeyDown(code)) << (code - VirtualKey::Left);
        return down;
    }
    static constexpr unsigned arrowBit(int keyCode) { return 1u << (keyCode - VirtualKey::Left); }
};

// Whether the user is at the desktop and free to look at a card.
class Presence {
public:
    virtual ~Presence() = default;
    // Milliseconds since the last keyboard or mouse input; -1 where the
    // desktop does not tell.
    virtual qint64 idleTime() = 0;
    // True while the screen is locked or blanked by its screen saver.
    virtual bool screenLocked() = 0;
    // True while the active window is full screen and is none of ours.
    virtual bool fullScreenActive() = 0;
};

// An icon in the desktop's system tray, with a menu.
class TrayIcon {
public:
    struct Item {
        QString text;  // empty: a separator
        bool enabled = true;
        std::function<void()> action;
    };
    virtual ~TrayIcon() = default;
    // A visible icon shows in the desktop's system tray, also in one that
    // starts later; without a tray nothing shows.
    virtual void setVisible(bool visible) = 0;
    virtual void setToolTip(const QString& text) = 0;
    // The menu's items, in order; they replace the previous ones.
    virtual void setItems(const QList<Item>& items) = 0;
    // What a click on the icon does.
    virtual void onActivated(std::function<void()> action) = 0;
};

// A text laid out to a width and handed out one block (a page's worth) at a time.
class StyledTextPrinter {
public:
    virtual ~StyledTextPrinter() = default;
    // Draws as many whole lines as fit into `height` points, top-left at x, y.
    virtual void DrawBlock(double x, double y, double height) = 0;
    // True when every line has been drawn.
    virtual bool Eof() const = 0;
};

// The page that printed pages are laid out on, in points: a letter page less
// a half-inch paper margin all round. Smaller paper shrinks the whole page.
inline constexpr double PageWidth = 540;
inline constexpr double PageHeight = 720;
inline constexpr double PaperMargin = 36;

// Drawing on printed pages, in points; y is the baseline of a string.
class PageGraphics {
public:
    virtual ~PageGraphics() = default;
    virtual void TextFont(const QString& family) = 0;
    virtual void TextSize(double points) = 0;
    virtual void Bold(bool bold) = 0;
    virtual void ForeColor(const QColor& color) = 0;
    virtual void DrawString(const QString& text, double x, double y) = 0;
    virtual void NextPage() = 0;
    // A printer of `text` (in its own fonts) wrapped at `width` points, drawing here.
    virtual std::unique_ptr<StyledTextPrinter> styledTextPrinter(const QTextDocument& text, double width) = 0;
};

class Printing {
public:
    virtual ~Printing() = default;
    // The pages of a print job on a printer the user confirmed; null when
    // the printer cannot be opened.
    virtual std::unique_ptr<PageGraphics> openPages(QPrinter& printer) = 0;
};

struct Platform {
    Dialogs* dialogs = nullptr;
    Desktop* desktop = nullptr;
    Folders* folders = nullptr;
    KeyState* keys = nullptr;
    Printing* printing = nullptr;
    Presence* presence = nullptr;
    TrayIcon* tray = nullptr;
};

// The implementations in force.
Platform& platform();
// Installs the Qt implementations (once, from main).
void installQtPlatform();
// The Qt implementations themselves (tests of the real boxes and folders).
Dialogs& qtDialogs();
Desktop& qtDesktop();
Folders& qtFolders();
// Printing on a QPrinter through QPainter and QTextDocument.
Printing& qtPrinting();
// Idle time and full-screen state from X11, lock state over D-Bus.
Presence& qtPresence();
// A QSystemTrayIcon with a QMenu.
TrayIcon& qtTrayIcon();

// Restores the previous record when it goes out of scope.
class PlatformGuard {
public:
    explicit PlatformGuard(const Platform& replacement) : saved_(platform()) { platform() = replacement; }
    ~PlatformGuard() { platform() = saved_; }
    PlatformGuard(const PlatformGuard&) = delete;
    PlatformGuard& operator=(const PlatformGuard&) = delete;

private:
    Platform saved_;
};
