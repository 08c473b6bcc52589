#include <QProcess>
#include <functional>
#include <memory>

#include "support/NestedWayland.h"
#include "support/PanelOnScreen.h"
#include "support/TestMain.h"
#include "support/XTools.h"

// The real program as a native Wayland client (no X server), in a manual
// text run over a native window that has the focus. Where the compositor
// offers the layer shell (sway, KWin), the cards are on its overlay layer:
// drawn above the window, taking none of its clicks, not even on the
// card's own letters, nor its focus, and no window of the desktop's.
class NativeCardsTest : public QObject {
    Q_OBJECT

    // Its home and process; it starts here without an X server, so not
    // through ProgramOnScreen::start, which waits for an X window.
    std::unique_ptr<ProgramOnScreen> app;
    std::unique_ptr<NativeWindow> native;

    void keep(const QImage& screen, const QString& name) {
        screen.save(screenshotFolder() + "/native-" + nestedWayland::compositor() + "-" + name + ".png");
    }

    // The native window's own colour (nativeWindow.cpp).
    static bool nativeAt(const QImage& screen, QPoint at) {
        if (!screen.rect().contains(at))
            return false;
        const QColor c = screen.pixelColor(at);
        return qAbs(c.red() - 32) < 6 && qAbs(c.green() - 32) < 6 && qAbs(c.blue() - 48) < 6;
    }
    static bool yellowAt(const QImage& screen, QPoint at) {
        const QColor c = screen.pixelColor(at);
        return c.red() > 200 && c.green() > 200 && c.blue() < 90;
    }
    static QRect yellowBox(const QImage& screen) {
        QRect box;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (yellowAt(screen, {x, y}))
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    // Whether the screen came to differ from `before` and then stopped changing.
    static bool settlesAfter(const QImage& before) {
        QImage last, now;
        return QTest::qWaitFor(
            [&] {
                now = grabScreen();
                const bool settled = !last.isNull() && now == last && now != before;
                last = now;
                return settled;
            },
            20000);
    }

private Q_SLOTS:
    void init() {
        SKIP_UNLESS_NESTED_WAYLAND();
        if (nestedWayland::compositor() == QLatin1String("mutter"))
            QSKIP(
                "mutter offers no layer shell: natively, cards are windows of their own there, "
                "as the program's start notice says");
        // Long on-screen times: a slow screenshot cannot miss a card. The
        // phrase is wider than the Control Panel, so part of the card lies
        // over the native window wherever the compositor puts the panel.
        app = std::make_unique<ProgramOnScreen>();
        QVERIFY(writeLines(app->home.filePath(".config/recallo/recallo2.txt"),
                           panelPrefs({{"OnscreenTime", "60000"},
                                       {"PeriodBetweenFlashes", "120000"},
                                       {"AutoManualMode", "Manual"}})));
        QVERIFY(writeLines(app->home.filePath(".config/recallo/recallophrases.txt"),
                           {"Wayland layer surfaces\tyes", "Yellow sun over the sea\tsun"}));
        const QImage desktop = grabScreen();
        startProgram(app->process, app->home.path(), QProcess::ForwardedChannels,
                     nestedWayland::nativeEnvironment());
        QVERIFY2(QTest::qWaitFor([&] { return app->act("next") == 0; }, 30000),
                 "the program did not start natively");
        // The Control Panel and the start notice drawn; the notice may stay.
        QVERIFY2(settlesAfter(desktop), "the Control Panel did not show");
        // Opened after the panel, so the compositor gives it the focus.
        native = std::make_unique<NativeWindow>();
        QVERIFY2(native->start(QSize(1280, 800)), "the native window did not show with the focus");
    }

    void cleanup() {
        native.reset();
        app.reset();
    }

    void cardsOnTheOverlayLayerTakeNoClickAndNoFocus() {
        const bool sway = nestedWayland::compositor() == QLatin1String("sway");
        const QStringList windows = sway ? nestedWayland::swayWindows() : QStringList();
        const QImage before = grabScreen();
        keep(before, "before");

        QCOMPARE(app->act("start"), 0);
        QImage card;
        QVERIFY2(QTest::qWaitFor([&] { return yellowPixels(card = grabScreen()) > 100; }, 15000),
                 "--start showed no card");
        keep(card, "card");
        const QRect box = yellowBox(card);
        // Text cards show in the band across the middle of the screen.
        QVERIFY2(box.top() >= int(card.height() * 0.3) && box.bottom() <= int(card.height() * 0.9),
                 qPrintable(QStringLiteral("card at %1,%2 %3x%4")
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())));

        // A point on the card's letters with the native window below, and
        // one beside the card, on its middle row.
        QPoint onLetters(-1, -1), beside(-1, -1);
        for (int y = box.top(); y <= box.bottom() && onLetters.x() < 0; ++y)
            for (int x = box.left(); x <= box.right() && onLetters.x() < 0; ++x)
                if (yellowAt(card, {x, y}) && nativeAt(before, {x, y}))
                    onLetters = QPoint(x, y);
        const int middle = box.center().y();
        for (const int x : {box.left() - 40, box.right() + 40, box.left() - 10, box.right() + 10})
            if (beside.x() < 0 && nativeAt(before, {x, middle}) && nativeAt(card, {x, middle}))
                beside = QPoint(x, middle);
        QVERIFY2(onLetters.x() >= 0, "no letter of the card lies over the native window");
        QVERIFY2(beside.x() >= 0, "no point beside the card lies on the native window");

        QVERIFY2(native->hasFocus(), "the card took the focus");
        const int presses = native->count("press");
        nestedWayland::clickAt(beside);
        QVERIFY2(QTest::qWaitFor([&] { return native->count("press") == presses + 1; }, 10000),
                 "a click beside the card did not reach the native window");
        // Where the window sees a screen point: by the click beside the card.
        const QStringList pressedBeside = native->events().last().split(' ');
        const QPoint offset = QPoint(pressedBeside.value(1).toInt(), pressedBeside.value(2).toInt()) - beside;
        nestedWayland::clickAt(onLetters);
        QVERIFY2(QTest::qWaitFor([&] { return native->count("press") == presses + 2; }, 10000),
                 "a click on the card's letters did not reach the native window");
        const QPoint pressed = onLetters + offset;
        QCOMPARE(native->events().last(), QStringLiteral("press %1 %2").arg(pressed.x()).arg(pressed.y()));
        QVERIFY2(yellowPixels(grabScreen()) > 100, "the card went when clicked");
        QVERIFY2(staysTrue([&] { return native->hasFocus(); }, 500), "the native window lost the focus");
        QCOMPARE(native->count("focus out"), 0);

        // The card is no window of the desktop's: nothing new tiled or floating.
        if (sway)
            QCOMPARE(nestedWayland::swayWindows(), windows);

        // The next card replaces this one; none is left once the run stops.
        QVERIFY2(app->actUntil("next", [&] { return grabScreen() != card; }), "--next showed no new card");
        QCOMPARE(app->act("stop"), 0);
        QVERIFY2(QTest::qWaitFor([&] { return yellowPixels(grabScreen()) == 0; }, 10000),
                 "a card stayed on the screen after Stop");
        QVERIFY(native->hasFocus());
    }
};

RECALLO_TEST_MAIN(NativeCardsTest)
#include "test_nativeCards.moc"
