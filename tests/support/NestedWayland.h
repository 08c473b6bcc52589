#pragma once
// A Wayland desktop nested on the test's own Xvfb (support/nested-wayland):
// the compositor's name, its screen, and the outer X server's pointer and
// keys, which reach the compositor as a user's would. The helpers of
// XTools.h that click and take screenshots use these by themselves when the
// test runs nested.
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ProgramOnScreen;

namespace nestedWayland {

// sway, kwin or mutter; empty outside nested-wayland.
QString compositor();
// Why the test cannot run here (the compositor did not start, the Wayland
// platform plugin is missing), or empty.
QString unavailable();

// What the desktop session gives a program: DISPLAY (XWayland) and
// WAYLAND_DISPLAY, and no QT_QPA_PLATFORM, so the program chooses itself.
QProcessEnvironment sessionEnvironment();
// A native Wayland client's: QT_QPA_PLATFORM=wayland and no X server.
QProcessEnvironment nativeEnvironment();

// Runs an X tool (xdotool, import) on the outer X server; its output.
QString outerTool(const QString& program, const QStringList& args);
// The compositor's screen: grim on sway (what the compositor shows), the
// outer X server's screen elsewhere.
QImage grabScreen();
// Moves the outer pointer to `at` and clicks the first button there.
void clickAt(QPoint at);
// Presses and releases a combination on the outer keyboard ("ctrl+alt+Up").
void pressKeys(const QString& combination);

// Moves an XWayland window, as a user drags it, and waits until it is
// there (within a frame's width); false when it did not go.
bool moveXWindow(const QString& windowId, QPoint to);

// The titles of the windows sway manages, tiled or floating (X11 and
// native alike), sorted.
QStringList swayWindows();

// Starts `app` on XWayland in a manual run of three cards shown for a
// minute, its Wayland notice seen before, and moves the Control Panel to
// the right (sway and mutter place it themselves), as a user would drag it,
// leaving the left to a native window. Empty when done; else what failed.
QString startManualRunOnXWayland(ProgramOnScreen& app);

}  // namespace nestedWayland

// Skips the test where the nested compositor is not there, saying why.
#define SKIP_UNLESS_NESTED_WAYLAND()                                      \
    do {                                                                  \
        const QString why = nestedWayland::unavailable();                 \
        if (!why.isEmpty())                                               \
            QSKIP(qPrintable(QStringLiteral("no Wayland test: ") + why)); \
    } while (false)

// A native Wayland window of the test's own (support/wayland/nativeWindow)
// that logs the presses, keys and focus changes that reach it.
struct NativeWindow {
    QTemporaryDir folder;
    QProcess process;

    ~NativeWindow();
    // Starts it at `size` and waits until it is drawn and has the focus;
    // false when it did not come.
    bool start(QSize size = QSize(1280, 800));
    // Its log lines so far ("press 10 20", "focus out", ...).
    QStringList events() const;
    // How many lines start with `kind` ("press", "focus out", "key Up").
    int count(const QString& kind) const;
    // True while it has the keyboard focus, by its last focus line.
    bool hasFocus() const;
};
