#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "support/TestMain.h"
#include "support/XTools.h"

#ifdef RECALLO_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace {
#ifdef RECALLO_HAVE_X11
// The child of the root window that holds `window` (its frame under a
// window manager), and its place in the stacking order (higher is above).
int stackingPlace(Display* display, Window window) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    for (;;) {
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return -1;
        if (children)
            XFree(children);
        if (parent == root)
            break;
        window = parent;
    }
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return -1;
    int place = -1;
    for (unsigned i = 0; i < count; ++i) {
        if (children[i] == window)
            place = int(i);
    }
    if (children)
        XFree(children);
    return place;
}
#endif

// True when window `upper` is stacked above window `lower`.
bool isAbove(const QString& upper, const QString& lower) {
#ifdef RECALLO_HAVE_X11
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const int up = stackingPlace(display, upper.toULong());
    const int low = stackingPlace(display, lower.toULong());
    XCloseDisplay(display);
    return up >= 0 && low >= 0 && up > low;
#else
    Q_UNUSED(upper);
    Q_UNUSED(lower);
    return false;
#endif
}
}  // namespace

// One copy of the real program per user: a second launch brings the first
// to the front and ends; a copy that was killed does not block the next.
class OneCopyTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    void launch(QProcess& program) {
        startProgram(program, home.path());
        QVERIFY(program.waitForStarted());
    }

    static void end(QProcess& program) {
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
    }

private Q_SLOTS:
    void aSecondLaunchRaisesTheFirstAndEnds() {
        QProcess first;
        launch(first);
        const QString panel = waitForControlPanel(first);
        QVERIFY2(!panel.isEmpty(), "the Control Panel did not appear");

        // Another program's window covers the Control Panel.
        QProcess foreign;
        const QString cover = startForeignWindow(foreign, "Cover", "400x300+0+0");
        QVERIFY(!cover.isEmpty());
        QTRY_VERIFY(isAbove(cover, panel));

        QProcess second;
        launch(second);
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY(isAbove(panel, cover));
        QTRY_COMPARE(focusedWindow(), panel);
        QCOMPARE(findWindows("^Recallo$"), QStringList{panel});
        QCOMPARE(first.state(), QProcess::Running);

        foreign.kill();
        foreign.waitForFinished();
        end(first);
    }

    void aKilledCopyDoesNotBlockTheNextStart() {
        QProcess killed;
        launch(killed);
        QVERIFY(!waitForControlPanel(killed).isEmpty());
        killed.kill();
        QVERIFY(killed.waitForFinished(10000));
        QTRY_VERIFY(findWindows("^Recallo$").isEmpty());

        QProcess next;
        launch(next);
        QVERIFY2(!waitForControlPanel(next).isEmpty(), "the program did not start after a killed copy");
        QCOMPARE(next.state(), QProcess::Running);
        end(next);
        QCOMPARE(next.exitCode(), 0);
    }
};

RECALLO_TEST_MAIN(OneCopyTest)
#include "test_oneCopy.moc"
