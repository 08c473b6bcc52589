/*
 * Starts the real program with a temporary home, waits for its Control Panel, quits it by the
 * close box or by SIGTERM, and reads back the preferences file it wrote. Both tests share that one
 * home, so files written by one run are there for the next start.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "support/TestMain.h"
#include "support/XTools.h"

// The real program: first run, quitting, and the Control Panel's position.
class LifecycleTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    QString prefsFile() const { return home.filePath(".config/recallo/recallo2.txt"); }

    // Returns the Control Panel's window id, or an empty string if it did not appear, which each
    // caller checks.
    QString start(QProcess& program) {
        startProgram(program, home.path());
        return waitForControlPanel(program);
    }

    // Empty when the file is missing or cannot be opened.
    QByteArray prefs() const {
        QFile f(prefsFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    void firstRunQuitAtOnceWritesTheElevenLines_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("close box") << true;
        QTest::newRow("SIGTERM") << false;
    }

    void firstRunQuitAtOnceWritesTheElevenLines() {
        QFETCH(bool, byCloseBox);
        // Removing the file makes this a first run even when the other row or test left one
        // behind.
        QFile::remove(prefsFile());
        QProcess program;
        const QString id = start(program);
        QVERIFY2(!id.isEmpty(), "the Control Panel did not appear");
        QCOMPARE(windowPosition(id), QPoint(10, 70));
        if (byCloseBox)
            requestClose(id);
        else
            program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // The position is written y first, then x: the window at (10, 70) gives "70,10".
        QCOMPARE(prefs(), QByteArray("#Window1Position 70,10\n#Mode Random\n#OnscreenTime 5000\n"
                                     "#PeriodBetweenFlashes 10000\n#PictureTextMode Text\n"
                                     "#RandomSeqMode Random\n#AutoManualMode Auto\n#RGBcolor 0,0,0\n"
                                     "#MyFontBold True\n#MyFontSize Normal\n#MyKeepScore True\n"));
        // The phrase table was written on the first run too.
        QVERIFY(QFile::exists(home.filePath(".config/recallo/recallophrases.txt")));
    }

    void movedControlPanelReopensAtItsNewPosition() {
        QProcess first;
        QString id = start(first);
        QVERIFY(!id.isEmpty());
        runTool("xdotool", {"windowmove", "--sync", id, "412", "233"});
        QTRY_COMPARE(windowPosition(id), QPoint(412, 233));
        // The close box's message comes through the X server after the move's
        // notice, so the program has seen the move when it quits.
        requestClose(id);
        QVERIFY(first.waitForFinished(10000));
        // Same order as on the first run: the window moved to (412, 233) is saved as "233,412".
        QVERIFY(prefs().startsWith("#Window1Position 233,412\n"));

        QProcess second;
        id = start(second);
        QVERIFY(!id.isEmpty());
        // The second process reads the file the first one wrote, so it must open where the first
        // was moved.
        QCOMPARE(windowPosition(id), QPoint(412, 233));
        second.terminate();
        QVERIFY(second.waitForFinished(10000));
    }
};

RECALLO_TEST_MAIN(LifecycleTest)
#include "test_lifecycle.moc"
