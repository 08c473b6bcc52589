#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/TestMain.h"
#include "support/XTools.h"

// The real program under X: runs driven with the mouse and the arrow keys,
// checked on screenshots.
class RunsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QProcess> program;
    QString panel;

    // Control Panel controls, in its content's coordinates.
    const QRect MyRunRect{10, 12, 95, 30};
    const QRect PauseContinueRect{110, 48, 95, 30};
    const QRect NextFlashRect{10, 48, 95, 30};
    const QRect ScoreFieldsRect{95, 218, 225, 54};
    const QRect ManualRect{219, 50, 100, 22};
    static constexpr int PanelWidth = 331;
    static constexpr int PanelHeight = 311;

    static QStringList prefs(const QString& kind, const QString& order, const QString& autoManual) {
        return {"#Window1Position 70,10",
                "#Mode " + order,
                "#OnscreenTime 2000",
                "#PeriodBetweenFlashes 4000",
                "#PictureTextMode " + kind,
                "#RandomSeqMode " + order,
                "#AutoManualMode " + autoManual,
                "#RGBcolor 255,255,0",
                "#MyFontBold True",
                "#MyFontSize Normal",
                "#MyKeepScore True"};
    }

    static void writeLines(const QString& path, const QStringList& lines) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write((lines.join('\n') + '\n').toUtf8());
    }

    QString picturesFolder() const { return home->filePath("Documents/RCPictures"); }

    // Starts the program with these settings and phrases; the Control Panel's id.
    void start(const QStringList& settings, const QStringList& phrases) {
        writeLines(home->filePath(".config/recallo/recallo2.txt"), settings);
        writeLines(home->filePath(".config/recallo/recallophrases.txt"), phrases);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home->path());
        env.remove("XDG_CONFIG_HOME");
        env.remove("XDG_DATA_HOME");
        program = std::make_unique<QProcess>();
        program->setProcessEnvironment(env);
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start(RECALLO_BINARY, QStringList());
        panel = waitForWindow("^Recallo$");
        QVERIFY2(!panel.isEmpty(), "the Control Panel did not appear");
        QTest::qWait(300);  // let start-up finish drawing
    }

    // The Control Panel's content on the screen: below the menu bar, centred
    // when the bar makes the window wider.
    QRect panelContent() const {
        const QString out = runTool("xdotool", {"getwindowgeometry", "--shell", panel});
        QHash<QString, int> g;
        for (const QString& line : out.split('\n'))
            g.insert(line.section('=', 0, 0), line.section('=', 1).toInt());
        return QRect(g["X"] + (g["WIDTH"] - PanelWidth) / 2, g["Y"] + g["HEIGHT"] - PanelHeight, PanelWidth,
                     PanelHeight);
    }

    QImage grab(const QRect& controlRect) {
        return grabScreen().copy(controlRect.translated(panelContent().topLeft()));
    }

    void click(const QRect& controlRect) {
        const QPoint p = controlRect.translated(panelContent().topLeft()).center();
        // (--sync would wait for ever when the pointer is already there)
        runTool("xdotool",
                {"mousemove", QString::number(p.x()), QString::number(p.y()), "sleep", "0.1", "click", "1"});
    }

    // A key pressed as a person does: long enough for the key poll to see it.
    static void tap(const char* key) {
        runTool("xdotool", {"keydown", key});
        QTest::qWait(150);
        runTool("xdotool", {"keyup", key});
    }

    // The band of the screen where text cards show.
    static QImage cardBand() {
        const QImage screen = grabScreen();
        return screen.copy(0, int(screen.height() * 0.3), screen.width(), int(screen.height() * 0.6));
    }

    static int yellowPixels(const QImage& screen) {
        int n = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                const QColor c = screen.pixelColor(x, y);
                n += c.red() > 200 && c.green() > 200 && c.blue() < 90;
            }
        return n;
    }

    static void keep(const QImage& screen, const QString& name) {
        screen.save(QStringLiteral("runs-%1-compositor%2.png")
                        .arg(name, qEnvironmentVariable("RECALLO_TEST_COMPOSITOR")));
    }

private Q_SLOTS:
    void init() { home = std::make_unique<QTemporaryDir>(); }

    void cleanup() {
        if (program) {
            program->terminate();
            program->waitForFinished(10000);
        }
        program.reset();
        home.reset();
    }

    void automaticTextRunShowsAndHidesCards() {
        start(prefs("Text", "StepThrough", "Auto"), {"Hello\tworld", "Yellow\tsun"});
        QCOMPARE(yellowPixels(cardBand()), 0);
        QElapsedTimer clock;
        click(MyRunRect);
        clock.start();
        QTest::qWait(700);
        const QImage card = grabScreen();
        keep(card, "text-card");
        QVERIFY2(yellowPixels(card) > 100, "no card on the screen");
        QTest::qWait(qMax(0, int(2600 - clock.elapsed())));  // on screen for 2 s
        QCOMPARE(yellowPixels(cardBand()), 0);
        QTest::qWait(qMax(0, int(4500 - clock.elapsed())));  // the next card a period after the first
        QVERIFY2(yellowPixels(cardBand()) > 100, "no second card");
        click(MyRunRect);  // Stop hides it at once
        QTest::qWait(300);
        QCOMPARE(yellowPixels(cardBand()), 0);
    }

    void arrowKeysDoNothingWhileIdle() {
        start(prefs("Text", "StepThrough", "Auto"), {"Hello\tworld"});
        const QRect whole(0, 0, PanelWidth, PanelHeight);
        const QImage before = grab(whole);
        for (const char* key : {"Left", "Right", "Up", "Down"})
            tap(key);
        QTest::qWait(700);
        QCOMPARE(grab(whole), before);
        QCOMPARE(yellowPixels(cardBand()), 0);
    }

    // The up arrow in an automatic run and the down arrow in a manual run
    // do nothing, whatever window has the focus.
    void arrowKeysThatDoNotApplyToTheRun() {
        start(prefs("Text", "StepThrough", "Auto"), {"Hello\tworld", "Yellow\tsun"});
        QProcess other;
        click(MyRunRect);
        QVERIFY(!startForeignWindow(other, "Elsewhere", "200x80+700+50").isEmpty());
        QTest::qWait(400);
        QImage card = cardBand();
        QVERIFY(yellowPixels(card) > 100);
        tap("Up");
        QTest::qWait(300);
        QCOMPARE(cardBand(), card);
        click(MyRunRect);  // Stop

        click(ManualRect);
        click(MyRunRect);  // a manual run shows its first card at once
        runTool("xdotool", {"windowfocus", "--sync", findWindows("Elsewhere").value(0)});
        QTest::qWait(300);
        card = cardBand();
        QVERIFY(yellowPixels(card) > 100);
        const QImage pause = grab(PauseContinueRect);
        tap("Down");
        QTest::qWait(700);
        QCOMPARE(grab(PauseContinueRect), pause);
        QCOMPARE(cardBand(), card);
        tap("Up");  // Next does work here
        QTest::qWait(300);
        QVERIFY(cardBand() != card);
        other.kill();
        other.waitForFinished();
    }

    // Held down while another program has the focus: Pause and Continue
    // alternate at most once per 500 ms.
    void downArrowHeldElsewherePausesAtMostTwicePerSecond() {
        start(prefs("Text", "StepThrough", "Auto"), {"Hello\tworld", "Yellow\tsun"});
        click(MyRunRect);
        QTest::qWait(300);
        QProcess other;
        const QString otherId = startForeignWindow(other, "Elsewhere", "200x80+700+50");
        QVERIFY(!otherId.isEmpty());
        QCOMPARE(focusedWindow(), otherId);
        const QImage running = grab(PauseContinueRect);

        QList<qint64> changes;
        QImage last = running;
        QElapsedTimer clock;
        runTool("xdotool", {"keydown", "Down"});
        clock.start();
        while (clock.elapsed() < 2200) {
            const QImage now = grab(PauseContinueRect);
            if (now != last)
                changes << clock.elapsed();
            last = now;
        }
        runTool("xdotool", {"keyup", "Down"});
        QCOMPARE(focusedWindow(), otherId);
        QVERIFY2(!changes.isEmpty(), "the down arrow did not pause the run");
        QVERIFY2(changes.first() < 600, qPrintable(QString::number(changes.first())));
        for (int i = 1; i < changes.size(); ++i)
            QVERIFY2(changes[i] - changes[i - 1] >= 450,
                     qPrintable(QString::number(changes[i] - changes[i - 1])));

        // Released: the button comes back as "Continue"; a tap continues the run.
        QTest::qWait(800);
        const QImage paused = grab(PauseContinueRect);
        QVERIFY(paused != running);
        tap("Down");
        QTest::qWait(800);
        QCOMPARE(grab(PauseContinueRect), running);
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
        start(prefs("Picture", "StepThrough", "Manual"), {"Hello\tworld"});
        const QImage scoreBefore = grab(ScoreFieldsRect);
        click(MyRunRect);
        QTest::qWait(500);
        QImage screen = grabScreen();
        keep(screen, "picture-card");
        const QPoint middle(screen.width() / 2, screen.height() / 2);
        QVERIFY2(qAbs(screen.pixelColor(middle).red() - 220) < 40 && screen.pixelColor(middle).blue() < 80,
                 "the first picture is not on the screen");

        tap("Up");  // Next
        QTest::qWait(500);
        screen = grabScreen();
        QVERIFY2(screen.pixelColor(middle).blue() > 180, "the second picture is not on the screen");
        tap("Right");  // Incorrect
        QTest::qWait(300);
        screen = grabScreen();
        keep(screen, "picture-scored");
        QVERIFY(grab(ScoreFieldsRect) != scoreBefore);
        QTest::qWait(2200);  // hidden after its on-screen time
        screen = grabScreen();
        keep(screen, "picture-hidden");
        const QColor left = screen.pixelColor(middle);
        QVERIFY2(!(left.blue() > 180 && left.red() < 80), "the picture stayed on the screen");
    }
};

RECALLO_TEST_MAIN(RunsTest)
#include "test_runs.moc"
