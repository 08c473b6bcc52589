/*
 * Supplies the Qt implementations of the program's dialogs, desktop and screen queries and
 * standard folders. installQtPlatform puts them into the single Platform object, together with key
 * state, printing, presence and tray services made elsewhere. Each service is a function-local
 * static returned by reference, and platform() returns a default-constructed Platform until
 * installQtPlatform fills it. The dialogs opened here hold a ModalBox while they run. A
 * process-wide counter turns nested boxes into one opened hook on the first and one closed hook on
 * the last.
 */
#include "platform/Platform.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "platform/KeyStateQt.h"
#include "platform/Printer.h"
#include "platform/RecalloWindow.h"
#ifdef RECALLO_HAVE_X11
#include "platform/x11/ActivateX11.h"
#endif

namespace {

ModalBox::Hooks& modalHooks() {
    static ModalBox::Hooks hooks;
    return hooks;
}
// Nesting depth: a colour dialog opened over a message box makes it 2, and only the drop from 1 to
// 0 calls closed.
int openBoxes = 0;

}  // namespace

ModalBox::ModalBox() {
    if (openBoxes++ == 0 && modalHooks().opened)
        modalHooks().opened();
}

ModalBox::~ModalBox() {
    if (--openBoxes == 0 && modalHooks().closed)
        modalHooks().closed();
}

// It returns the previous hooks so a caller can put them back. Hooks swapped while a box is open
// make the new closed hook fire for a box opened under the old ones.
ModalBox::Hooks ModalBox::setHooks(Hooks hooks) { return std::exchange(modalHooks(), std::move(hooks)); }

bool ModalBox::isOpen() { return openBoxes > 0; }

namespace {

// The title of message boxes that have none of their own.
QString programTitle() { return QStringLiteral("Recallo"); }

// Every message can be selected and copied: a path or an address in it is
// something to paste elsewhere.
void showAsPlainSelectableText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// On X11 Qt makes a box without a parent transient for the program's
// windows, so it opens above them. A Wayland compositor knows of no such
// group and may put the box behind the window it speaks of: there it
// belongs to the window in front (at start, the Control Panel).
void keepAboveProgramWindows(QWidget& box) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // The active window wins; otherwise the first visible RecalloWindow in Qt's list of top-level
    // widgets is used.
    QWidget* owner = QApplication::activeWindow();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto at = windows.cbegin(); !owner && at != windows.cend(); ++at) {
        if ((*at)->isVisible() && qobject_cast<RecalloWindow*>(*at))
            owner = *at;
    }
    if (!owner || !owner->windowHandle())
        return;
    // winId() creates the native window, so windowHandle() is non-null before exec shows the box.
    box.winId();
    box.windowHandle()->setTransientParent(owner->windowHandle());
}

class QtDialogs final : public Dialogs {
public:
    void msgBox(const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, programTitle(), text, QMessageBox::Ok);
        showAsPlainSelectableText(box);
        keepAboveProgramWindows(box);
        ModalBox open;
        box.exec();
    }

    int msgBoxButtons(const QString& text, int code, const QString& title) override {
        QMessageBox box;
        showAsPlainSelectableText(box);
        box.setWindowTitle(title.isEmpty() ? programTitle() : title);
        box.setText(text);
        // code packs the icon into bits 0x70 and the button set into bits 0x7; only the
        // CautionIcon value gives an icon, and any other leaves the box without one.
        if ((code & 0x70) == MsgBox::CautionIcon)
            box.setIcon(QMessageBox::Warning);
        const bool okCancel = (code & 0x7) == MsgBox::OkCancel;
        QAbstractButton* ok = box.addButton(QMessageBox::Ok);
        QAbstractButton* cancel = okCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
        if (cancel) {
            box.setEscapeButton(cancel);
            // A default is chosen only when there are two buttons. The cast holds because
            // addButton with a standard button returns a QPushButton.
            box.setDefaultButton(static_cast<QPushButton*>((code & MsgBox::CancelDefault) ? cancel : ok));
        }
        ModalBox open;
        box.exec();
        // Anything but OK, including closing the box, counts as Cancel.
        return box.clickedButton() == ok ? MsgBox::Ok : MsgBox::Cancel;
    }

    Button messageDialog(const MessageDialogOptions& spec) override {
        QMessageBox box;
        showAsPlainSelectableText(box);
        box.setWindowTitle(spec.title);
        box.setText(spec.message);
        box.setInformativeText(spec.explanation);
        // setTextFormat covers the message only; the explanation may hold
        // text from outside (an update's description) and stays plain too.
        if (auto* info = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            info->setTextFormat(Qt::PlainText);
        switch (spec.icon) {
            case MessageDialogOptions::Note:
                box.setIcon(QMessageBox::Information);
                break;
            case MessageDialogOptions::Caution:
                box.setIcon(QMessageBox::Warning);
                break;
            case MessageDialogOptions::Stop:
                box.setIcon(QMessageBox::Critical);
                break;
            case MessageDialogOptions::Question:
                box.setIcon(QMessageBox::Question);
                break;
        }
        QPushButton* action = box.addButton(spec.actionCaption, QMessageBox::AcceptRole);
        QPushButton* alternate =
            spec.alternateVisible ? box.addButton(spec.alternateCaption, QMessageBox::ActionRole) : nullptr;
        QPushButton* cancel =
            spec.cancelVisible ? box.addButton(spec.cancelCaption, QMessageBox::RejectRole) : nullptr;
        box.setDefaultButton(action);
        if (cancel)
            box.setEscapeButton(cancel);
        ModalBox open;
        box.exec();
        if (box.clickedButton() == action)
            return Button::Action;
        if (alternate && box.clickedButton() == alternate)
            return Button::Alternate;
        // Closing the box without a button, or with cancel, gives Cancel.
        return Button::Cancel;
    }

    bool selectColor(QColor& color, const QString& prompt) override {
        ModalBox open;
        const QColor chosen = QColorDialog::getColor(color, nullptr, prompt);
        // An invalid colour means the dialog was cancelled, and the caller's colour is left as it
        // was.
        if (!chosen.isValid())
            return false;
        color = chosen;
        return true;
    }

    QString getOpenFile(const QString& initialFolder, const QString& title) override {
        ModalBox open;
        // An empty string means the user cancelled.
        return QFileDialog::getOpenFileName(nullptr, title, initialFolder);
    }

    QString getSaveFile(const QString& initialFolder, const QString& title) override {
        ModalBox open;
        return QFileDialog::getSaveFileName(nullptr, title, initialFolder);
    }

    bool printDialog(QPrinter& printer) override {
        const auto* printing = moduleTable<PrintingModuleTable>();
        return printing && printing->printDialog(printer);
    }
};

class QtDesktop final : public Desktop {
public:
    void beep() override { QApplication::beep(); }
    bool openUrl(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
    QSize availableSize() override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // The fallback size is used when Qt reports no primary screen.
        return screen ? screen->availableGeometry().size() : QSize(1024, 768);
    }
    QRect screenOf(const QWidget* window) override {
        const QScreen* screen = nullptr;
        if (window) {
            const QRect frame = window->frameGeometry();
            // The screen under the frame's centre is taken. Only when that point lies on no screen
            // does the loop pick the screen that shares the largest area with the frame, for
            // example for a window half off the left edge. A frame on no screen leaves most at 0
            // and falls back to the primary screen.
            screen = QGuiApplication::screenAt(frame.center());
            qint64 most = 0;
            for (const QScreen* candidate : screen ? QList<QScreen*>() : QGuiApplication::screens()) {
                const QRect common = candidate->geometry() & frame;
                if (qint64(common.width()) * common.height() > most) {
                    most = qint64(common.width()) * common.height();
                    screen = candidate;
                }
            }
        }
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    }
    void bringToFront(QWidget* window) override {
        window->raise();
#ifdef RECALLO_HAVE_X11
        // When the X11 activation succeeds, Qt's activateWindow is skipped.
        if (x11ActivateNow(window->winId()))
            return;
#endif
        window->activateWindow();
    }
};

class QtFolders final : public Folders {
public:
    QString preferencesFolder() override {
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    }
    QString documentsFolder() override {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    QString startupDocumentsFolder() override {
        // A /Documents folder at the root of the file system comes first whenever it exists.
        if (QDir(QStringLiteral("/Documents")).exists())
            return QStringLiteral("/Documents");
        return documentsFolder();
    }
    QString dataFolder() override {
        // $XDG_DATA_HOME/recallo, whatever the organisation name.
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("recallo"));
    }
};

}  // namespace

Desktop& qtDesktop() {
    static QtDesktop desktop;
    return desktop;
}

QString Folders::fileDialogFolder() {
    const QString documents = startupDocumentsFolder();
    // It falls back to home when the chosen folder is not an existing directory, for example when
    // writableLocation returns an empty string.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

Platform& platform() {
    static Platform current;
    return current;
}

Dialogs& qtDialogs() {
    static QtDialogs dialogs;
    return dialogs;
}

Folders& qtFolders() {
    static QtFolders folders;
    return folders;
}

void installQtPlatform() {
    // The whole Platform is assigned at once, so services installed before are all replaced.
    platform() = Platform{&qtDialogs(),  &qtDesktop(),  &qtFolders(), makeQtKeyState(),
                          &qtPrinting(), &qtPresence(), &qtTrayIcon()};
}
