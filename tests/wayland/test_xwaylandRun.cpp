#include <QProcess>
#include <memory>

#include "support/NestedWayland.h"
#include "support/PanelOnScreen.h"
#include "support/TestMain.h"
#include "support/XTools.h"

// The real program on XWayland (the default on a Wayland desktop) in a
// manual text run, with a native Wayland window below the cards that has
// the keyboard focus, as a user's editor or browser would: the cards show,
// take neither its clicks nor its focus, and the command-line actions a
// desktop shortcut runs drive the run.
class XWaylandRunTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramOnScreen> app;
    std::unique_ptr<NativeWindow> native;

    // Left of a card, but within the band a full-width card window took.
    const QPoint BesideTheCard{150, 560};

    QImage grab(const QRect& rect) { return app->grab(rect); }

    void keep(const QString& name) { grabScreen().save(screenshotFolder() + "/" + name + ".png"); }

private Q_SLOTS:
    void init() {
        SKIP_UNLESS_NESTED_WAYLAND();
        app = std::make_unique<ProgramOnScreen>();
        const QString failed = nestedWayland::startManualRunOnXWayland(*app);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // Opened after the panel, so the compositor gives it the focus, and
        // places it beside the panel (sway tiles it below), under the cards.
        native = std::make_unique<NativeWindow>();
        QVERIFY2(native->start(QSize(880, 760)), "the native window did not show with the focus");
        keep("native-window-and-panel");
        nestedWayland::clickAt(BesideTheCard);
        QVERIFY2(QTest::qWaitFor([&] { return native->count("press") == 1; }, 10000),
                 "the test's point beside the card is not on the native window");
    }

    void cleanup() {
        native.reset();
        app.reset();
    }

    void cardsLeaveClicksAndFocusToTheNativeWindow() {
        QCOMPARE(app->act("start"), 0);
        QVERIFY2(QTest::qWaitFor(cardShown, 15000), "--start showed no card");
        keep("card-over-native-window");
        QVERIFY2(native->hasFocus(), "a card took the focus");

        nestedWayland::clickAt(BesideTheCard);
        QVERIFY2(QTest::qWaitFor([&] { return native->count("press") == 2; }, 10000),
                 "a click beside the card did not reach the native window");
        QVERIFY(cardShown());
        QVERIFY(native->hasFocus());

        // A new card, drawn on the window the last one left, takes nothing either.
        const QImage card = cardBand();
        QVERIFY(app->actUntil("next", [&] {
            const QImage now = cardBand();
            return now != card && yellowPixels(now) > 100;
        }));
        nestedWayland::clickAt(BesideTheCard);
        QVERIFY2(QTest::qWaitFor([&] { return native->count("press") == 3; }, 10000),
                 "a click beside the second card did not reach the native window");
        QVERIFY2(staysTrue([&] { return native->hasFocus(); }, 500), "the native window lost the focus");
        QCOMPARE(native->count("focus out"), 0);

        // Cards are no windows of the desktop's: nothing tiled, nothing in a
        // window list.
        QCOMPARE(managedWindowTitles(), QStringList{"Recallo"});
        if (nestedWayland::compositor() == QLatin1String("sway"))
            QCOMPARE(nestedWayland::swayWindows().join(" | "),
                     QStringLiteral("Native test window | Recallo"));
    }

    void actionsDriveAManualRun() {
        // Idle: the arrow-key actions do nothing, and succeed.
        for (const char* action : {"next", "show-answer", "incorrect", "pause"})
            QCOMPARE(app->act(action), 0);
        QVERIFY(noCard());

        QCOMPARE(app->act("start"), 0);
        QImage card;
        QVERIFY2(QTest::qWaitFor([&] { return yellowPixels(card = cardBand()) > 100; }, 15000),
                 "--start showed no card");
        QVERIFY(app->actUntil("next", [&] {
            const QImage now = cardBand();
            return now != card && yellowPixels(now) > 100;
        }));

        const QImage noAnswer = grab(panelControl::Answer);
        QCOMPARE(app->act("show-answer"), 0);
        QVERIFY2(QTest::qWaitFor([&] { return grab(panelControl::Answer) != noAnswer; }, 5000),
                 "--show-answer showed nothing");

        const QImage scoreBefore = grab(panelControl::ScoreFields);
        QCOMPARE(app->act("incorrect"), 0);
        QVERIFY2(QTest::qWaitFor([&] { return grab(panelControl::ScoreFields) != scoreBefore; }, 5000),
                 "--incorrect did not count");

        // Pause and continue are for automatic runs.
        const QImage pause = grab(panelControl::PauseContinue);
        QCOMPARE(app->act("pause"), 0);
        QVERIFY(staysTrue([&] { return grab(panelControl::PauseContinue) == pause; }, 700));

        QCOMPARE(app->act("stop"), 0);
        QVERIFY2(QTest::qWaitFor(noCard, 5000), "--stop left the card on the screen");

        // All along, the native window kept the focus.
        QVERIFY(native->hasFocus());
        QCOMPARE(native->count("focus out"), 0);
    }
};

RECALLO_TEST_MAIN(XWaylandRunTest)
#include "test_xwaylandRun.moc"
