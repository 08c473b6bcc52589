#include "support/XTools.h"

#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QThread>

QString runTool(const QString& program, const QStringList& args, int timeoutMs) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs))
        p.kill();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QStringList findWindows(const QString& name, bool onlyVisible) {
    QStringList args{"search"};
    if (onlyVisible)
        args << "--onlyvisible";
    args << "--name" << name;
    return runTool("xdotool", args).split('\n', Qt::SkipEmptyParts);
}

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

QString focusedWindow() { return runTool("xdotool", {"getwindowfocus"}); }

QImage grabScreen() {
    QTemporaryFile file("XXXXXX.png");
    file.open();
    runTool("import", {"-window", "root", file.fileName()});
    return QImage(file.fileName());
}

QString startForeignWindow(QProcess& process, const QString& title, const QString& geometry) {
    process.start("xmessage", {"-title", title, "-geometry", geometry, "-buttons", "", title});
    const QString id = waitForWindow(title);
    if (!id.isEmpty())
        runTool("xdotool", {"windowfocus", "--sync", id});
    return id;
}

#include <QGuiApplication>
#include <QPoint>

#ifdef RECALLO_HAVE_X11
#include <X11/Xlib.h>

void requestClose(const QString& windowId) {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    const Window window = windowId.toULong();
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
}
#else
void requestClose(const QString&) {}
#endif

QPoint windowPosition(const QString& windowId) {
    // "Position: 10,70 (screen: 0)"
    const QString out = runTool("xdotool", {"getwindowgeometry", windowId});
    const qsizetype at = out.indexOf("Position: ");
    if (at < 0)
        return {};
    const QStringList xy = out.mid(at + 10).section(' ', 0, 0).split(',');
    return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint();
}
