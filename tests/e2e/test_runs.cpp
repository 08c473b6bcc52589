#include <QDir>
#include <QElapsedTimer>
#include <functional>

#include "support/PanelOnScreen.h"
#include "support/TestMain.h"
#include "support/XTools.h"

// The real program under X: runs driven with the mouse and the arrow keys,
// checked on screenshots.
class RunsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramOnScreen> app;

    // Control Panel controls, in its content's coordinates.
    const QRect MyRunRect{10, 12, 95, 30};
    const QRect PauseContinueRect{110, 48, 95, 30};
    const QRect NextFlashRect{10, 48, 95, 30};
    const QRect ScoreFieldsRect{95, 218, 225, 54};
    const QRect ManualRect{219, 50, 100, 22};

    // Times in ms: on screen, and the period between cards.
    static QStringList prefs(const QString& kind, const QString& order, const QString& autoManual,
                             int onscreen = 2000, int period = 4000) {
        return panelPrefs({{"Mode", order},
                           {"OnscreenTime", QString::number(onscreen)},
                           {"PeriodBetweenFlashes", QString::number(period)},
                           {"PictureTextMode", kind},
                           {"RandomSeqMode", order},
                           {"AutoManualMode", autoManual}});
    }

    QString picturesFolder() const { return app->home.filePath("Documents/RCPictures"); }

    // Starts the program with these settings and phrases.
    void start(const QStringList& settings, const QStringList& phrases) {
        QVERIFY2(app->start(settings, phrases), "the Control Panel did not appear");
        QVERIFY2(app->settle(), "the Control Panel did not settle");
    }

    QImage grab(const QRect& controlRect) { return app->grab(controlRect); }
    void click(const QRect& controlRect) { app->click(controlRect); }

    // A key held down as a person does, until `done` holds (at most
    // `timeoutMs`); true when it did.
    static bool holdUntil(const char* key, const std::function<bool()>& done, int timeoutMs = 10000) {
        runTool("xdotool", {"keydown", key});
        const bool ok = QTest::qWaitFor(done, timeoutMs);
        runTool("xdotool", {"keyup", key});
        return ok;
    }

    // A key held down for `ms`, while `holds` stays true throughout; true
    // when it did. For keys that must do nothing.
    static bool holdWhile(const char* key, const std::function<bool()>& holds, int ms = 800) {
        runTool("xdotool", {"keydown", key});
        const bool ok = staysTrue(holds, ms);
        runTool("xdotool", {"keyup", key});
        return ok && holds();
    }

    // Presses a key until the control at `rect` changes, then lets go.
    bool tapUntilChanged(const char* key, const QRect& rect) {
        const QImage before = grab(rect);
        return holdUntil(key, [&] { return grab(rect) != before; });
    }

    static void keep(const QImage& screen, const QString& name) {
        screen.save(screenshotFolder() + "/" + name + ".png");
    }

private Q_SLOTS:
    void init() { app = std::make_unique<ProgramOnScreen>(); }
    void cleanup() { app.reset(); }

    void automaticTextRunShowsAndHidesCards() {
        start(prefs("Text", "StepThrough", "Auto"), {"Hello\tworld", "Yellow\tsun"});
        QVERIFY(noCard());
        QElapsedTimer clock;
        click(MyRunRect);
        clock.start();
        QImage card;
        QVERIFY2(QTest::qWaitFor([&] { return yellowPixels(card = grabScreen()) > 100; }, 10000),
                 "no card on the screen");
        keep(card, "text-card");
        // On screen for 2 s, the next card a 4 s period after the first. The
        // times count from Start: a busy machine only makes them later, and a
        // card that never hides or comes back at once still fails.
        QVERIFY2(QTest::qWaitFor(noCard, 8000), "the card stayed on the screen");
        const qint64 hidden = clock.elapsed();
        QVERIFY2(hidden > 1800, qPrintable(QString::number(hidden)));
        QVERIFY2(QTest::qWaitFor(cardShown, 8000), "no second card");
        const qint64 second = clock.elapsed();
        QVERIFY2(second > 3800, qPrintable(QString::number(second)));
        click(MyRunRect);  // Stop hides it at once
        QVERIFY2(QTest::qWaitFor(noCard, 1500), "Stop left the card on the screen");
    }

    void arrowKeysDoNothingWhileIdle() {
        start(prefs("Text", "StepThrough", "Auto"), {"Hello\tworld"});
        QProcess other;
        QVERIFY(!startForeignWindow(other, "Elsewhere", "200x80+700+50").isEmpty());
        const QRect whole(0, 0, PanelWidth, PanelHeight);
        const QImage before = grab(whole);
        for (const char* key : {"Left", "Right", "Up", "Down"})
            QVERIFY2(holdWhile(key, [&] { return grab(whole) == before && noCard(); }), key);
        other.kill();
        other.waitForFinished();
    }

    // The up arrow in an automatic run and the down arrow in a manual run
    // do nothing, whatever window has the focus.
    void arrowKeysThatDoNotApplyToTheRun() {
        // Long times: no card comes on schedule while a key is held.
        start(prefs("Text", "StepThrough", "Auto", 10000, 30000), {"Hello\tworld", "Yellow\tsun"});
        QProcess other;
        click(MyRunRect);
        QVERIFY(!startForeignWindow(other, "Elsewhere", "200x80+700+50").isEmpty());
        QImage card;
        QVERIFY(QTest::qWaitFor([&] { return yellowPixels(card = cardBand()) > 100; }, 10000));
        // The card may go at the end of its time, but no other comes.
        QVERIFY(holdWhile("Up", [&] {
            const QImage now = cardBand();
            return now == card || yellowPixels(now) == 0;
        }));
        click(MyRunRect);  // Stop
        QVERIFY(QTest::qWaitFor(noCard, 6000));

        click(ManualRect);
        click(MyRunRect);  // a manual run shows its first card at once
        QVERIFY(giveFocus(findWindows("Elsewhere").value(0)));
        QVERIFY(QTest::qWaitFor([&] { return yellowPixels(card = cardBand()) > 100; }, 10000));
        const QImage pause = grab(PauseContinueRect);
        QVERIFY(holdWhile("Down", [&] {
            const QImage now = cardBand();
            return grab(PauseContinueRect) == pause && (now == card || yellowPixels(now) == 0);
        }));
        // Next does work here.
        QVERIFY(holdUntil("Up", [&] {
            const QImage now = cardBand();
            return now != card && yellowPixels(now) > 100;
        }));
        other.kill();
        other.waitForFinished();
    }

    // Held down while another program has the focus: Pause and Continue
    // alternate at most once per 500 ms.
    void downArrowHeldElsewherePausesAtMostTwicePerSecond() {
        start(prefs("Text", "StepThrough", "Auto"), {"Hello\tworld", "Yellow\tsun"});
        click(MyRunRect);
        QVERIFY(QTest::qWaitFor(cardShown, 10000));
        QProcess other;
        const QString otherId = startForeignWindow(other, "Elsewhere", "200x80+700+50");
        QVERIFY(!otherId.isEmpty());
        QCOMPARE(focusedWindow(), otherId);
        const QImage running = grab(PauseContinueRect);

        // Each change falls between the look before it and the look that
        // saw it.
        struct Change {
            qint64 after, seen;
        };
        QList<Change> changes;
        QImage last = running;
        QElapsedTimer clock;
        runTool("xdotool", {"keydown", "Down"});
        clock.start();
        qint64 previousLook = 0;
        while (clock.elapsed() < 2200) {
            const QImage now = grab(PauseContinueRect);
            const qint64 looked = clock.elapsed();
            if (now != last)
                changes << Change{previousLook, looked};
            last = now;
            previousLook = looked;
        }
        runTool("xdotool", {"keyup", "Down"});
        QCOMPARE(focusedWindow(), otherId);
        QVERIFY2(!changes.isEmpty(), "the down arrow did not pause the run");
        QVERIFY2(changes.first().after < 1000, qPrintable(QString::number(changes.first().after)));
        for (int i = 1; i < changes.size(); ++i) {
            // The longest the two changes can lie apart.
            const qint64 widest = changes[i].seen - changes[i - 1].after;
            QVERIFY2(widest >= 450, qPrintable(QString::number(widest)));
        }

        // Released: the button rests as Pause or Continue; a tap turns it
        // over and another back.
        const QImage rest = app->steadyLook(PauseContinueRect);
        QVERIFY(tapUntilChanged("Down", PauseContinueRect));
        const QImage turned = app->steadyLook(PauseContinueRect);
        QVERIFY(turned != rest);
        QVERIFY(tapUntilChanged("Down", PauseContinueRect));
        QCOMPARE(app->steadyLook(PauseContinueRect), rest);
        other.kill();
        other.waitForFinished();
    }

    void manualPictureRunWithArrows() {
        // Portrait pictures leave the Control Panel uncovered.
        QDir().mkpath(picturesFolder());
        const QList<std::pair<QString, QColor>> pictures{{"Apple.jpg", QColor(220, 30, 30)},
                                                         {"Blue sky.jpg", QColor(30, 30, 220)}};
        for (const auto& [name, color] : pictures) {
            QImage image(300, 600, QImage::Format_RGB32);
            image.fill(color);
            QVERIFY(image.save(QDir(picturesFolder()).filePath(name), "JPG"));
        }
        // Long on screen: a slow screenshot cannot miss the picture.
        start(prefs("Picture", "StepThrough", "Manual", 10000, 30000), {"Hello\tworld"});
        const QImage scoreBefore = grab(ScoreFieldsRect);
        click(MyRunRect);
        QImage screen;
        const QPoint middle(640, 400);
        auto middleIs = [&](bool blue) {
            screen = grabScreen();
            const QColor c = screen.pixelColor(middle);
            return blue ? c.blue() > 180 && c.red() < 80 : qAbs(c.red() - 220) < 40 && c.blue() < 80;
        };
        const bool first = QTest::qWaitFor([&] { return middleIs(false); }, 10000);
        keep(screen, "picture-card");
        QVERIFY2(first, "the first picture is not on the screen");

        QVERIFY2(holdUntil("Up", [&] { return middleIs(true); }), "the second picture is not on the screen");
        QVERIFY2(holdUntil("Right", [&] { return grab(ScoreFieldsRect) != scoreBefore; }),
                 "Incorrect did not count");
        keep(grabScreen(), "picture-scored");
        // Hidden after its on-screen time.
        QVERIFY2(QTest::qWaitFor([&] { return !middleIs(true); }, 20000), "the picture stayed on the screen");
        keep(screen, "picture-hidden");
    }
};

RECALLO_TEST_MAIN(RunsTest)
#include "test_runs.moc"
