/*
 * Starts the real program in a temporary home and lists the Qt 6 libraries mapped into its process
 * by reading /proc. At start, Widgets must be loaded and none of the heavy libraries may be. It
 * then sends Ctrl+P to the Control Panel and waits until PrintSupport is mapped and a Print window
 * appears. Charts must still be absent before the program is terminated. Each check rereads the
 * map, so it sees the libraries loaded at that moment.
 */
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/TestMain.h"
#include "support/XTools.h"

// The real program loads the charts, printing and network libraries only
// when they are first used.
class ModulesTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    // The Qt libraries mapped into process `pid`, by name ("Charts", ...).
    static QStringList qtLibraries(qint64 pid) {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
        // An unreadable map, such as one for a process that has ended, gives a single marker
        // entry. It then shows up in failure messages, and the Widgets check fails.
        if (!maps.open(QIODevice::ReadOnly))
            return {QStringLiteral("(no maps)")};
        QStringList names;
        // Captures the name between libQt6 and .so. For example, a path ending in
        // libQt6PrintSupport.so.6 yields PrintSupport. OpenGL and OpenGLWidgets come out as
        // separate names.
        static const QRegularExpression qtLibrary(QStringLiteral("libQt6(\\w+)\\.so"));
        for (auto match = qtLibrary.globalMatch(QString::fromLatin1(maps.readAll())); match.hasNext();) {
            const QString name = match.next().captured(1);
            // One library is mapped in several segments, so repeats are dropped, keeping
            // first-seen order.
            if (!names.contains(name))
                names << name;
        }
        return names;
    }

private Q_SLOTS:
    void heavyLibrariesWaitForTheirFirstUse() {
        QProcess program;
        startProgram(program, home.path());
        const QString panel = waitForControlPanel(program);
        QVERIFY2(!panel.isEmpty(), "the Control Panel did not appear");
        const QStringList atStart = qtLibraries(program.processId());
        // Widgets being present shows the map was read, which gives meaning to the absence checks
        // that follow.
        QVERIFY2(atStart.contains(QStringLiteral("Widgets")), qPrintable(atStart.join(u' ')));
        for (const char* heavy : {"Charts", "PrintSupport", "Network", "OpenGL", "OpenGLWidgets"})
            QVERIFY2(!atStart.contains(QLatin1String(heavy)), heavy);

        // Print Help (Ctrl+P) loads printing from beside the program and opens the print dialog.
        QVERIFY(giveFocus(panel));
        runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+p")});
        // Polled for up to 15 s because the library appears only after the key event is handled.
        QTRY_VERIFY_WITH_TIMEOUT(qtLibraries(program.processId()).contains(QStringLiteral("PrintSupport")),
                                 15000);
        const QString dialog = waitForWindow(QStringLiteral("^Print$"));
        QVERIFY2(!dialog.isEmpty(), "no print dialog");
        // Loading printing must not pull in charts as well.
        QVERIFY(!qtLibraries(program.processId()).contains(QStringLiteral("Charts")));
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
    }
};

RECALLO_TEST_MAIN(ModulesTest)
#include "test_modules.moc"
