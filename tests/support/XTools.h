#pragma once
// Helpers for tests that drive a real X server (Xvfb) with the X tools.
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

// Runs a tool to its end; returns its standard output (trimmed).
QString runTool(const QString& program, const QStringList& args, int timeoutMs = 10000);

// Starts the program under test with `home` as its home folder and no XDG
// folders of its own, so it reads and writes nothing outside `home`.
// `env` is the environment to start from (this process's own by default).
void startProgram(QProcess& program, const QString& home,
                  QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel,
                  QProcessEnvironment env = QProcessEnvironment::systemEnvironment());

// Ids of the windows whose title matches `name` (xdotool search --name).
QStringList findWindows(const QString& name, bool onlyVisible = true);

// Waits until a visible window titled `name` exists; its id, or empty.
QString waitForWindow(const QString& name, int timeoutMs = 15000);

// Waits until the Control Panel of `program` is on screen and its start-up
// is done; the panel's id, or empty. The panel appears before the rest of
// start-up, so this also waits for the answer to a later launch's
// `--show`. Window ids are reused from one copy to the next: only the
// window of this process counts.
QString waitForControlPanel(const QProcess& program, int timeoutMs = 20000);

// The window that has the keyboard focus (xdotool getwindowfocus).
QString focusedWindow();

// A screenshot of the whole screen (the compositor's, when nested in one).
QImage grabScreen();

// Starts another X client with a window of its own (xmessage) titled `title`,
// gives it the keyboard focus and returns its window id.
QString startForeignWindow(QProcess& process, const QString& title, const QString& geometry);

// Asks a window to close as a window manager's close button does
// (WM_DELETE_WINDOW), so the program runs its own close handling.
void requestClose(const QString& windowId);

// Position (left, top) of a window on the screen, without the frame a
// window manager puts around it.
QPoint windowPosition(const QString& windowId);
// The window's area on the screen, without any frame.
QRect windowGeometry(const QString& windowId);

// The test desktop (see xvfb-run-test): its name, and whether a window
// manager and a compositing manager run on it.
QString testDesktop();
bool testDesktopHasWindowManager();
bool testDesktopHasCompositor();

// Gives the keyboard focus to a window as a user would: through the window
// manager where there is one, directly otherwise. True once it has it.
bool giveFocus(const QString& windowId, int timeoutMs = 10000);

// Moves the pointer to `at` and clicks the first button there (the outer
// server's pointer, when nested in a Wayland compositor).
void clickAt(QPoint at);

// True when the window bypasses the window manager (override-redirect).
bool isOverrideRedirect(const QString& windowId);

// True when the window is mapped and viewable.
bool isViewable(const QString& windowId);

// The titles of the windows the window manager manages (wmctrl -l).
QStringList managedWindowTitles();

// A folder of this test program's own for the screenshots it keeps, made
// empty at first use: screenshots/<program>-<desktop>/ in the working folder.
QString screenshotFolder();

// Checks `holds` over and over for `ms`, handling events between checks:
// false at the first time it fails.
bool staysTrue(const std::function<bool()>& holds, int ms);
