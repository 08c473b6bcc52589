/*
 * Checks that the settings in a preferences file reach both the setup controls and Module1, after
 * a first start and again after a restart, and that a run then shows a real card. The RunFixture
 * holds the fake program: init gives it a new FreshProgram, and cleanup calls finish. Each data
 * row gives file bytes plus the expected on-screen time and period, the mode words produced by
 * wordOf, and the font-size text shown in the setup window.
 */
#include <QFile>

#include "control_panel/RunFixture.h"
#include "prefs/ModeWords.h"
#include "support/TestMain.h"

// Settings come back as the user left them, and any preferences file gives
// settings with which a run flashes cards.
class PrefRoundTripTest : public QObject {
    Q_OBJECT

    RunFixture f;

    // Creates the preferences folder first, because a fresh program may not have it.
    void writePrefs(const QByteArray& bytes) {
        QDir().mkpath(f.fake->folders.prefs);
        QFile file(preferencesFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private Q_SLOTS:
    void init() { f.fake = std::make_unique<FreshProgram>(); }
    void cleanup() { f.finish(); }

    void settingsSurviveARestartAndARunFlashes_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("onScreen");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("flashing");
        QTest::addColumn<QString>("fontSize");

        QTest::newRow("on-screen 9 s, period 24 s")
            << QByteArray("#OnscreenTime 9000\n#PeriodBetweenFlashes 24000\n") << 9000 << 24000 << "Text"
            << "Random"
            << "Auto"
            << "Normal";
        QTest::newRow("on-screen 1 s, period 3 s")
            << QByteArray("#OnscreenTime 1000\n#PeriodBetweenFlashes 3000\n") << 1000 << 3000 << "Text"
            << "Random"
            << "Auto"
            << "Normal";
        // The stored period of 10000 is raised to the on-screen time plus 2000 ms, so 9000 gives
        // 11000.
        QTest::newRow("a stored pair that breaks the 2 s rule")
            << QByteArray("#OnscreenTime 9000\n#PeriodBetweenFlashes 10000\n") << 9000 << 11000 << "Text"
            << "Random"
            << "Auto"
            << "Normal";
        // The stored word "UpOne" shows in the font-size box as "Up One".
        QTest::newRow("every setting")
            << QByteArray(
                   "#Window1Position 100,50\n#Mode StepThrough\n#OnscreenTime 4000\n"
                   "#PeriodBetweenFlashes 15000\n#PictureTextMode Text\n#RandomSeqMode StepThrough\n"
                   "#AutoManualMode Manual\n#RGBcolor 10,20,30\n#MyFontBold False\n"
                   "#MyFontSize UpOne\n#MyKeepScore False\n")
            << 4000 << 15000 << "Text"
            << "StepThrough"
            << "Manual"
            << "Up One";
        // An older version reads this word as random order (a word it does not know).
        QTest::newRow("weak cards first")
            << QByteArray("#RandomSeqMode WeakCardsFirst\n#Mode WeakCardsFirst\n#AutoManualMode Manual\n")
            << 5000 << 10000 << "Text"
            << "WeakCardsFirst"
            << "Manual"
            << "Normal";
        QTest::newRow("empty file") << QByteArray() << 5000 << 10000 << "Text"
                                    << "Random"
                                    << "Auto"
                                    << "Normal";
        // QByteArrayLiteral keeps the embedded zero byte. Even the readable OnscreenTime line
        // after the bad bytes is not applied, so every default stays.
        QTest::newRow("garbage") << QByteArrayLiteral("\x80\x81\x00garbage\x01\n#OnscreenTime 3000\n") << 5000
                                 << 10000 << "Text"
                                 << "Random"
                                 << "Auto"
                                 << "Normal";
        // Unknown words and an empty value fall back to first-run values, including the font size.
        QTest::newRow("words that mean nothing")
            << QByteArray("#PictureTextMode Banana\n#RandomSeqMode \n#AutoManualMode ?\n#MyFontSize Huge\n")
            << 5000 << 10000 << "Text"
            << "Random"
            << "Auto"
            << "Normal";
        QTest::newRow("partial file") << QByteArray("#OnscreenTime 3000\n") << 3000 << 10000 << "Text"
                                      << "Random"
                                      << "Auto"
                                      << "Normal";
    }

    void settingsSurviveARestartAndARunFlashes() {
        QFETCH(QByteArray, file);
        QFETCH(int, onScreen);
        QFETCH(int, period);
        QFETCH(QString, kind);
        QFETCH(QString, order);
        QFETCH(QString, flashing);
        QFETCH(QString, fontSize);
        writePrefs(file);

        // The first pass starts the program and the second restarts it; the same checks must hold
        // both times, and when names the pass in any failure message.
        for (int start = 0; start < 2; ++start) {
            start == 0 ? f.start() : f.restart();
            const QByteArray when = start == 0 ? "after the first start" : "after a restart";
            QVERIFY2(f.setup().Slider1->value() == onScreen, when);
            QVERIFY2(f.setup().Slider2->value() == period, when);
            QVERIFY2(Module1.OnscreenTime == onScreen, when);
            QVERIFY2(Module1.PeriodBetweenFlashes == period, when);
            QVERIFY2(wordOf(Module1.PictureTextMode) == kind, when);
            QVERIFY2(wordOf(Module1.RandomSeqMode) == order, when);
            QVERIFY2(wordOf(Module1.AutoManualMode) == flashing, when);
            QVERIFY2(f.setup().FontSize->currentText() == fontSize, when);
        }

        // A run shows a real card.
        f.panel().MyRun->click();
        // In Auto mode the card waits for FlashTimer, so firing it directly avoids waiting the
        // full period. In Manual mode the click alone is expected to show a card.
        if (flashing == QLatin1String("Auto"))
            f.setup().FlashTimer->fire();
        QVERIFY(!Module1.TheText.isEmpty());
        // The text shown must come from the fixture's flash list, not be an empty or made-up
        // value.
        QVERIFY(f.flashList().contains(Module1.TheText));
        QVERIFY(Module1.w->Visible());
    }
};

RECALLO_TEST_MAIN(PrefRoundTripTest)
#include "test_prefRoundTrip.moc"
