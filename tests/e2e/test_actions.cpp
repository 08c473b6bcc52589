#include <QProcess>

#include "support/PanelOnScreen.h"
#include "support/TestMain.h"
#include "support/XTools.h"

// The real program driven by later launches (`recallo --next`, ...), as a
// desktop shortcut runs them: they act on the running copy as its buttons
// do, and need no display themselves.
class ActionsTest : public QObject {
    Q_OBJECT

    ProgramOnScreen app;

    int act(const QString& action, QString* said = nullptr) { return app.act(action, said); }

    QImage grab(const QRect& rect) { return app.grab(rect); }

private Q_SLOTS:
    void cleanup() {
        if (app.process.state() != QProcess::NotRunning) {
            app.process.terminate();
            app.process.waitForFinished(10000);
        }
    }

    void aManualRunDrivenByActions() {
        // Long on-screen times: a slow screenshot cannot miss a card.
        QVERIFY2(app.start(panelPrefs({{"OnscreenTime", "10000"},
                                       {"PeriodBetweenFlashes", "30000"},
                                       {"AutoManualMode", "Manual"}}),
                           {"Hello\tworld", "Yellow\tsun", "Big\tsmall"}),
                 "the Control Panel did not appear");

        // Idle: the arrow-key actions do nothing, and succeed.
        const QImage idle = grab(QRect(0, 0, PanelWidth, PanelHeight));
        for (const char* action : {"next", "show-answer", "incorrect", "pause", "stop"})
            QCOMPARE(act(action), 0);
        QVERIFY(noCard());

        QCOMPARE(act("start"), 0);
        QImage card;
        QVERIFY2(QTest::qWaitFor([&] { return yellowPixels(card = cardBand()) > 100; }, 10000),
                 "--start showed no card");
        QVERIFY(app.actUntil("next", [&] {
            const QImage now = cardBand();
            return now != card && yellowPixels(now) > 100;
        }));

        // The answer shows for a second.
        const QImage noAnswer = grab(panelControl::Answer);
        QCOMPARE(act("show-answer"), 0);
        QVERIFY2(QTest::qWaitFor([&] { return grab(panelControl::Answer) != noAnswer; }, 3000),
                 "--show-answer showed nothing");

        const QImage scoreBefore = grab(panelControl::ScoreFields);
        QCOMPARE(act("incorrect"), 0);
        QVERIFY2(QTest::qWaitFor([&] { return grab(panelControl::ScoreFields) != scoreBefore; }, 5000),
                 "--incorrect did not count");

        // Pause and continue are for automatic runs.
        const QImage pause = grab(panelControl::PauseContinue);
        QCOMPARE(act("pause"), 0);
        QVERIFY(staysTrue([&] { return grab(panelControl::PauseContinue) == pause; }, 700));

        QCOMPARE(act("stop"), 0);
        QVERIFY2(QTest::qWaitFor(noCard, 5000), "--stop left the card on the screen");
        QVERIFY(grab(QRect(0, 0, PanelWidth, PanelHeight)) != idle);  // the score stays

        // --show brings the Control Panel back from behind another window.
        QProcess foreign;
        const QString cover = startForeignWindow(foreign, "Cover", "500x400+0+0");
        QVERIFY(!cover.isEmpty());
        QCOMPARE(act("show"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(focusedWindow(), app.panel, 10000);
        foreign.kill();
        foreign.waitForFinished();

        app.process.terminate();
        QVERIFY(app.process.waitForFinished(10000));
        QString said;
        QCOMPARE(act("next", &said), 1);
        QCOMPARE(said, QStringLiteral("recallo: Recallo is not running.\n"));
    }

    // A session that asks Qt for Wayland still gets the X11 window, where
    // an X server answers, and is told so once.
    void waylandAskedForRunsOnXAndSaysSo() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "wayland");
        env.insert("WAYLAND_DISPLAY", "recallo-test-nowhere");
        startProgram(app.process, app.home.path(), QProcess::SeparateChannels, env);
        QVERIFY2(!waitForControlPanel(app.process).isEmpty(), "the Control Panel did not appear on X");
        app.process.terminate();
        QVERIFY(app.process.waitForFinished(10000));
        const QString said = QString::fromUtf8(app.process.readAllStandardError());
        QCOMPARE(said.count("QT_QPA_PLATFORM=wayland is set, but Recallo runs on XWayland"), 1);
    }
};

RECALLO_TEST_MAIN(ActionsTest)
#include "test_actions.moc"
