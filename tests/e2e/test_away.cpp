#include <QElapsedTimer>
#include <QProcess>

#include "support/PanelOnScreen.h"
#include "support/TestMain.h"
#include "support/XTools.h"

// The real program under X: an automatic run pauses while nobody uses the
// keyboard or mouse and goes on when someone does; a full-screen window
// holds the cards back; the tray icon's menu starts and stops a run.
class AwayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramOnScreen> app;
    std::unique_ptr<QProcess> tray;

    // Control Panel controls, in its content's coordinates.
    const QRect MyRunRect{10, 12, 95, 30};
    const QRect PauseContinueRect{110, 48, 95, 30};

    // An automatic step-through run: 1 s on screen, one card every 3 s, in yellow.
    static QStringList prefs(const QStringList& more = {}) {
        return panelPrefs({{"OnscreenTime", "1000"}, {"PeriodBetweenFlashes", "3000"}}) + more;
    }

    void start(const QStringList& settings) {
        QVERIFY2(app->start(settings, {"Hello\tworld", "Yellow\tsun"}), "the Control Panel did not appear");
    }

    QImage grab(const QRect& controlRect) { return app->grab(controlRect); }
    void click(const QRect& controlRect) { app->click(controlRect); }

    // Nothing comes for longer than a period, twice over.
    static bool noCardsCome() { return QTest::qWaitFor(noCard, 3000) && staysTrue(noCard, 7000); }

private Q_SLOTS:
    void init() { app = std::make_unique<ProgramOnScreen>(); }

    void cleanup() {
        app.reset();
        if (tray) {
            tray->terminate();
            tray->waitForFinished(10000);
            tray.reset();
        }
    }

    // Left alone for the minute set, the run pauses; a mouse move brings
    // it back, once the user has said whether the cards shown meanwhile
    // count. The idle time is the X server's, the same under every
    // desktop: one with and one without a window manager do.
    void awayPausesAndComesBack() {
        if (testDesktop() != QLatin1String("bare") && testDesktop() != QLatin1String("openbox"))
            QSKIP("the idle time does not depend on the desktop");
        start(prefs({"#AwayMinutes 1"}));
        click(MyRunRect);  // the last input
        QElapsedTimer clock;
        clock.start();
        QVERIFY2(QTest::qWaitFor(cardShown, 10000), "no card came");
        const QImage running = app->steadyLook(PauseContinueRect);

        QVERIFY2(QTest::qWaitFor([&] { return grab(PauseContinueRect) != running; }, 80000),
                 "the run did not pause");
        const qint64 paused = clock.elapsed();
        QVERIFY2(paused >= 59000, qPrintable(QString::number(paused)));
        qInfo("paused %.1f s after the last input", paused / 1000.0);
        QVERIFY2(noCardsCome(), "cards came while nobody was there");

        // Back: the cards counted meanwhile are asked about; Return counts them.
        runTool("xdotool", {"mousemove", "900", "700"});
        const QString question = waitForWindow("^Cards Shown While Away$");
        QVERIFY2(!question.isEmpty(), "no question about the cards shown while away");
        QVERIFY(giveFocus(question));
        runTool("xdotool", {"key", "Return"});
        QVERIFY2(QTest::qWaitFor([&] { return grab(PauseContinueRect) == running; }, 10000),
                 "the run did not continue");
        QVERIFY2(QTest::qWaitFor(cardShown, 10000), "no card after coming back");
    }

    // While the active window is full screen no card covers it.
    void fullScreenWindowHoldsCardsBack() {
        if (!testDesktopHasWindowManager())
            QSKIP("full screen is the window manager's");
        start(prefs());
        click(MyRunRect);
        QVERIFY2(QTest::qWaitFor(cardShown, 10000), "no card came");

        QProcess presentation;
        const QString id = startForeignWindow(presentation, "Presentation", "300x100+700+50");
        QVERIFY(!id.isEmpty());
        runTool("wmctrl", {"-r", "Presentation", "-b", "add,fullscreen"});
        QVERIFY2(QTest::qWaitFor([&] { return windowGeometry(id).size() == QSize(1280, 800); }, 10000),
                 "the window did not become full screen");
        QVERIFY2(noCardsCome(), "a card came over the full-screen window");

        runTool("wmctrl", {"-r", "Presentation", "-b", "remove,fullscreen"});
        QVERIFY2(QTest::qWaitFor(cardShown, 10000), "no card after full screen ended");
        presentation.kill();
        presentation.waitForFinished();
    }

    // The tray icon appears in the tray, also in one that starts after the
    // program (as a panel may at login), and its menu's first item starts
    // a run and then stops it.
    void trayMenuStartsAndStopsARun_data() {
        QTest::addColumn<bool>("trayFirst");
        QTest::newRow("tray started first") << true;
        QTest::newRow("tray started after the program") << false;
    }
    void trayMenuStartsAndStopsARun() {
        QFETCH(bool, trayFirst);
        if (runTool("sh", {"-c", "command -v trayer"}).isEmpty())
            QSKIP("trayer is not installed");
        if (!testDesktopHasWindowManager() && testDesktop() != QLatin1String("bare"))
            QSKIP("one desktop without a window manager does");
        if (!trayFirst)
            start(prefs());
        tray = std::make_unique<QProcess>();
        tray->start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "64",
                               "--height", "32", "--tint", "0x000000", "--transparent", "false"});
        const QString trayWindow = waitForWindow("^panel$");
        QVERIFY2(!trayWindow.isEmpty(), "the tray did not appear");
        const QRect trayArea = windowGeometry(trayWindow);
        if (trayFirst) {
            const QImage emptyTray = grabScreen().copy(trayArea);
            start(prefs());
            QVERIFY2(QTest::qWaitFor([&] { return grabScreen().copy(trayArea) != emptyTray; }, 10000),
                     "no icon in the tray");
        }
        // The icon is our window docked inside the tray's.
        QRect icon;
        QVERIFY2(
            QTest::qWaitFor(
                [&] {
                    const QStringList ours =
                        runTool("xdotool", {"search", "--onlyvisible", "--class", "recallo"}).split('\n');
                    for (const QString& id : ours) {
                        const QRect at = windowGeometry(id);
                        if (!id.isEmpty() && trayArea.contains(at))
                            icon = at;
                    }
                    return !icon.isEmpty();
                },
                10000),
            "no icon of ours in the tray");
        QVERIFY(noCard());

        // The menu's first item is Start, then Stop. It opens below the
        // tray, above the band where cards show.
        const QRect menuArea(trayArea.right() - 300, trayArea.bottom() + 1, 300, 150);
        const auto chooseFirstItem = [&] {
            const QPoint at = icon.center();
            const QImage before = grabScreen().copy(menuArea);
            runTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.1",
                                "click", "3"});
            QVERIFY2(QTest::qWaitFor([&] { return grabScreen().copy(menuArea) != before; }, 10000),
                     "no menu");
            runTool("xdotool", {"key", "Down", "sleep", "0.2", "key", "Return"});
        };
        chooseFirstItem();
        QVERIFY2(QTest::qWaitFor(cardShown, 10000), "Start in the tray menu started no run");
        chooseFirstItem();
        QVERIFY2(noCardsCome(), "Stop in the tray menu did not stop the run");
    }
};

RECALLO_TEST_MAIN(AwayTest)
#include "test_away.moc"
