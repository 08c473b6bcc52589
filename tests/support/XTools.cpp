/*
 * Implements the X test helpers by running the command-line X tools (xdotool, xprop, xwininfo,
 * wmctrl, import, xmessage) as child processes through runTool and reading their output as text.
 * Only requestClose talks to Xlib directly. Window ids pass from one helper to the next as the
 * strings xdotool prints. Screenshots and clicks go to the nestedWayland helpers whenever a
 * compositor is named there. The test desktop's kind comes from environment variables, and
 * giveFocus uses it to choose how to focus a window. The waiting helpers poll with sleeps, except
 * staysTrue, which runs the event loop between checks.
 */
#include "support/XTools.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>
#include <algorithm>

#include "support/NestedWayland.h"

// On a timeout the tool is killed and whatever it had already written is still returned. A tool
// that cannot start gives an empty string. Its standard error is not read.
QString runTool(const QString& program, const QStringList& args, int timeoutMs) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs))
        p.kill();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The name is a pattern for xdotool, not a literal title. SkipEmptyParts turns an empty output
// into an empty list rather than a list holding one empty id.
QStringList findWindows(const QString& name, bool onlyVisible) {
    QStringList args{"search"};
    if (onlyVisible)
        args << "--onlyvisible";
    args << "--name" << name;
    return runTool("xdotool", args).split('\n', Qt::SkipEmptyParts);
}

// Polls every 100 ms. When several windows match, it returns the first id xdotool lists.
QString waitForWindow(const QString& name, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        const QStringList ids = findWindows(name);
        if (!ids.isEmpty())
            return ids.first();
        QThread::msleep(100);
    }
    return {};
}

// Only windows titled exactly Recallo are considered, and each one is matched to this process
// through _NET_WM_PID. Once one matches, the same binary is launched with the same environment and
// --show, and its answer is awaited within the time left. A timeout, or a nonzero exit of that
// launch, gives an empty id.
QString waitForControlPanel(const QProcess& program, int timeoutMs) {
    const QString pid = QString::number(program.processId());
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        for (const QString& id : findWindows("^Recallo$")) {
            // xprop prints a line such as "_NET_WM_PID(CARDINAL) = 1234". Matching on " = " plus
            // the pid means that a pid of 34 does not match 1234.
            if (!runTool("xprop", {"-id", id, "_NET_WM_PID"}).endsWith(" = " + pid))
                continue;
            // A later launch's request is answered from the event loop,
            // which runs again once start-up's step is over.
            QProcess show;
            show.setProcessEnvironment(program.processEnvironment());
            show.start(program.program(), {"--show"});
            // The wait is kept at 1 ms or more, so a deadline that has just run out (remaining
            // time 0) still gives the launch a positive wait.
            if (!show.waitForFinished(int(std::max<qint64>(deadline.remainingTime(), 1))) ||
                show.exitCode() != 0)
                return {};
            return id;
        }
        QThread::msleep(50);
    }
    return {};
}

QString focusedWindow() { return runTool("xdotool", {"getwindowfocus"}); }

QImage grabScreen() {
    // XWayland's root window holds no picture of the screen.
    if (!nestedWayland::compositor().isEmpty())
        return nestedWayland::grabScreen();
    // QTemporaryFile replaces XXXXXX with a unique name. The .png suffix lets import pick its
    // output format and lets QImage read the file back. The file is deleted when `file` goes out
    // of scope, which is after the image has loaded.
    QTemporaryFile file("XXXXXX.png");
    file.open();
    runTool("import", {"-window", "root", file.fileName()});
    return QImage(file.fileName());
}

// The window is found by its title through waitForWindow's default of 15 seconds. If it never
// shows, the id is empty and no focus is attempted.
QString startForeignWindow(QProcess& process, const QString& title, const QString& geometry) {
    process.start("xmessage", {"-title", title, "-geometry", geometry, "-buttons", "", title});
    const QString id = waitForWindow(title);
    if (!id.isEmpty())
        giveFocus(id);
    return id;
}

#include <QGuiApplication>
#include <QPoint>

#ifdef RECALLO_HAVE_X11
#include <X11/Xlib.h>

// Opens its own connection to the display and sends a WM_PROTOCOLS client message that carries
// WM_DELETE_WINDOW. It flushes before closing the connection, so the event is sent. Nothing
// happens if the display cannot be opened.
void requestClose(const QString& windowId) {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    // toULong reads decimal, so the id must be in the decimal form xdotool prints. A hex id such
    // as 0x01000007 does not parse and yields 0.
    const Window window = windowId.toULong();
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With propagate False and an empty event mask, the event goes to the client that created the
    // window, which is where WM_DELETE_WINDOW is expected.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
}
#else
// Without Xlib, the close request is silently dropped.
void requestClose(const QString&) {}
#endif

// Worked out once per process. The first call empties and creates screenshots/<program
// file>-<desktop>, for example screenshots/test_updateWindow-bare, under the working folder. Later
// calls return that absolute path even if the working folder has changed since.
QString screenshotFolder() {
    static const QString folder = [] {
        const QString name =
            QStringLiteral("screenshots/%1-%2")
                .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), testDesktop());
        QDir(name).removeRecursively();
        QDir().mkpath(name);
        return QDir(name).absolutePath();
    }();
    return folder;
}

// Gives "bare" when RECALLO_TEST_DESKTOP is unset. The two flags below are true only for exactly
// 1; an unset or non-numeric value reads as 0.
QString testDesktop() { return qEnvironmentVariable("RECALLO_TEST_DESKTOP", QStringLiteral("bare")); }
bool testDesktopHasWindowManager() { return qEnvironmentVariableIntValue("RECALLO_TEST_WM") == 1; }
bool testDesktopHasCompositor() { return qEnvironmentVariableIntValue("RECALLO_TEST_COMPOSITOR") == 1; }

// Each round sends one focus request and then checks the focus ten times, 50 ms apart, which is
// about half a second. The do-while runs at least one round even with a timeout of 0. The
// comparison is of strings, so windowId must be written the way getwindowfocus prints it.
bool giveFocus(const QString& windowId, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    do {
        // windowactivate asks the window manager through _NET_ACTIVE_WINDOW, which needs a manager
        // to act. Without one, windowfocus sets the input focus directly.
        runTool("xdotool", {testDesktopHasWindowManager() ? "windowactivate" : "windowfocus", windowId});
        for (int i = 0; i < 10; ++i) {
            if (focusedWindow() == windowId)
                return true;
            QThread::msleep(50);
        }
    } while (clock.elapsed() < timeoutMs);
    return false;
}

// Nested in a compositor, the click goes through nestedWayland; otherwise xdotool moves the
// pointer and presses button 1 there.
void clickAt(QPoint at) {
    if (!nestedWayland::compositor().isEmpty())
        return nestedWayland::clickAt(at);
    runTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

bool isOverrideRedirect(const QString& windowId) {
    return runTool("xwininfo", {"-id", windowId}).contains("Override Redirect State: yes");
}

bool isViewable(const QString& windowId) {
    return runTool("xwininfo", {"-id", windowId}).contains("Map State: IsViewable");
}

// Lines that do not match the pattern are dropped. The -? allows the desktop number -1 that wmctrl
// shows for windows on every desktop.
QStringList managedWindowTitles() {
    // "0x01000007  0 host Recallo Setup": the title is the rest after the host.
    static const QRegularExpression line(QStringLiteral("^0x[0-9a-f]+ +-?\\d+ +\\S+ (.*)$"));
    QStringList titles;
    for (const QString& text : runTool("wmctrl", {"-l"}).split('\n', Qt::SkipEmptyParts))
        if (const QRegularExpressionMatch m = line.match(text); m.hasMatch())
            titles << m.captured(1);
    return titles;
}

// Each "Key: value" line is stored with its value read as an integer. A value that is not a
// number, or a key missing from the output, reads as 0, so an unknown window gives an empty
// rectangle at 0,0.
QRect windowGeometry(const QString& windowId) {
    // xwininfo gives the client window's own position on the screen; xdotool
    // adds a window manager's frame to it.
    QHash<QString, int> g;
    for (const QString& line : runTool("xwininfo", {"-id", windowId}).split('\n')) {
        const QString key = line.section(':', 0, 0).trimmed();
        g.insert(key, line.section(':', 1).trimmed().toInt());
    }
    return QRect(g.value("Absolute upper-left X"), g.value("Absolute upper-left Y"), g.value("Width"),
                 g.value("Height"));
}

QPoint windowPosition(const QString& windowId) { return windowGeometry(windowId).topLeft(); }

// `env` is taken by value, so the caller's copy is left unchanged. Removing the two XDG variables
// matters because TestMain sets them to this test process's own folder; without them the program
// falls back to folders under `home`.
void startProgram(QProcess& program, const QString& home, QProcess::ProcessChannelMode channels,
                  QProcessEnvironment env) {
    env.insert("HOME", home);
    env.remove("XDG_CONFIG_HOME");
    env.remove("XDG_DATA_HOME");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(channels);
    program.start(RECALLO_BINARY, QStringList());
}

// processEvents returns at once when nothing is waiting, so `holds` is called as fast as the loop
// turns for the whole span. With ms of 0 or less, it returns true without calling `holds` at all.
bool staysTrue(const std::function<bool()>& holds, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (!holds())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}
