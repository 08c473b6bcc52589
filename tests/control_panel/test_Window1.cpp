/*
 * Tests the Control Panel (Window1) together with the Setup window (Window2), through a
 * RunFixture. Each test starts the program on fakes with the three phrases A, B and C and an empty
 * message list, and drops the fakes when it finishes. Runs are driven by clicking buttons and by
 * firing the fake timers by hand: FlashTimer brings the next automatic card, FlashTime hides it,
 * Timer2 polls the arrow keys, and DisablePause is the pause guard. The tests then read Module1's
 * shared state and the panel's widgets. Data-driven tests write presses, polls or actions as
 * strings, which the test maps to buttons, key codes or PanelAction values.
 */
#include <QElapsedTimer>
#include <map>
#include <random>
#include <vector>

#include "control_panel/RunFixture.h"
#include "prefs/ModeWords.h"
#include "support/TestMain.h"

class Window1Test : public QObject {
    Q_OBJECT

    RunFixture f;

    Window1& w1() { return f.panel(); }
    Window2& w2() { return f.setup(); }

    // Card kind and order are set straight in Module1 from their words. The mode is set by
    // checking a radio button, so the panel's own reaction to the check runs as well: Sort and
    // Scramble are enabled or disabled, and the mode is stored. KeepScore is checked too, on by
    // default.
    void useMode(const QString& kind, const QString& order, bool manual, bool keepScore = true) {
        Module1.PictureTextMode = cardKindFromWord(kind);
        Module1.RandomSeqMode = cardOrderFromWord(order);
        (manual ? w1().Manual : w1().Auto)->setChecked(true);
        w1().KeepScore->setChecked(keepScore);
    }

    // The flash list every test starts with; a step-through run shows A, B, C in this order and
    // then wraps.
    void threePhrases() { f.setPhrases({{"A", "a"}, {"B", "b"}, {"C", "c"}}); }

    // Steps of a run: "next", "wrong" (the Incorrect button) or "flash" (the
    // automatic timer), each followed by what the Control Panel shows.
    struct Step {
        // An empty action presses nothing and only checks. The four texts are the expected card
        // and the Correct, Incorrect and Score fields, with an empty string for a blank field.
        const char* action;
        const char* text;
        const char* correct;
        const char* incorrect;
        const char* score;
    };

    // Each step presses its action, then compares the card and the three score fields. A failure
    // names the action and the card it expected, followed by what was really shown.
    void runSteps(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            const QString action = QLatin1String(step.action);
            if (action == QLatin1String("next"))
                w1().NextFlash->click();
            else if (action == QLatin1String("wrong"))
                w1().WrongAnswer->click();
            else if (action == QLatin1String("flash"))
                w2().FlashTimer->fire();
            const QByteArray where = QByteArray(step.action) + " → " + step.text;
            QVERIFY2(Module1.TheText == QLatin1String(step.text),
                     where + " shows " + Module1.TheText.toUtf8());
            QVERIFY2(w1().Correct->text() == QLatin1String(step.correct), where);
            QVERIFY2(w1().Incorrect->text() == QLatin1String(step.incorrect), where);
            QVERIFY2(w1().Score->text() == QLatin1String(step.score),
                     where + " score " + w1().Score->text().toUtf8());
        }
    }

private Q_SLOTS:
    void init() {
        f.start();
        threePhrases();
        // Start-up messages are cleared, so a test that compares messages sees only the ones its
        // own steps caused.
        f.fake->dialogs.messages.clear();
    }
    void cleanup() { f.finish(); }

    // ---- The state table ----

    // The Control Panel after a sequence of presses: "run" (MyRun, Start or
    // Stop), "pause" (PauseContinue), "setup" (Setup) and "done" (Setup's Done).
    void stateTable_data() {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("myRun");
        QTest::addColumn<bool>("myRunDefault");
        QTest::addColumn<bool>("setup");
        QTest::addColumn<bool>("groupBox");
        QTest::addColumn<bool>("next");
        QTest::addColumn<bool>("nextDefault");
        QTest::addColumn<QString>("pause");
        QTest::addColumn<bool>("pauseEnabled");
        QTest::addColumn<bool>("pauseDefault");
        QTest::addColumn<bool>("showAnswer");
        QTest::addColumn<bool>("keepScore");

        const QStringList none;
        // How to read a row: MyRun's caption and whether it is the default button; whether Setup
        // and GroupBox1 are enabled; Next enabled and default; Pause's caption, enabled and
        // default; Show Answer and KeepScore enabled. When idle, Start is the default button, and
        // only Setup, the group box and KeepScore are enabled besides it.
        QTest::newRow("idle at start-up") << false << none << "Start" << true << true << true << false
                                          << false << "Pause" << false << false << false << true;
        QTest::newRow("automatic run") << false << QStringList{"run"} << "Stop" << false << false << false
                                       << false << false << "Pause" << true << true << true << false;
        QTest::newRow("automatic run, paused")
            << false << QStringList{"run", "pause"} << "Stop" << false << false << false << false << false
            << "Continue" << true << true << true << false;
        QTest::newRow("paused, continued")
            << false << QStringList{"run", "pause", "pause"} << "Stop" << false << false << false << false
            << false << "Pause" << true << true << true << false;
        // A manual run enables Next and makes it the default button, while Pause stays disabled.
        // An automatic run does the reverse.
        QTest::newRow("manual run") << true << QStringList{"run"} << "Stop" << false << false << false << true
                                    << true << "Pause" << false << false << true << false;
        QTest::newRow("stop from automatic")
            << false << QStringList{"run", "run"} << "Start" << true << true << true << false << false
            << "Pause" << false << false << false << true;
        // Stop after Pause leaves the caption reading Continue, even though the button is
        // disabled.
        QTest::newRow("stop while paused keeps Continue")
            << false << QStringList{"run", "pause", "run"} << "Start" << true << true << true << false
            << false << "Continue" << false << false << false << true;
        QTest::newRow("stop from manual")
            << true << QStringList{"run", "run"} << "Start" << true << true << true << false << false
            << "Pause" << false << false << false << true;
        QTest::newRow("setup, then Done")
            << false << QStringList{"setup", "done"} << "Start" << true << true << true << false << false
            << "Pause" << false << false << false << true;
        // Starting again after a paused run was stopped puts the caption back to Pause.
        QTest::newRow("paused, stopped, started again")
            << false << QStringList{"run", "pause", "run", "run"} << "Stop" << false << false << false
            << false << false << "Pause" << true << true << true << false;
    }

    void stateTable() {
        QFETCH(bool, manual);
        QFETCH(QStringList, presses);
        useMode("Text", "StepThrough", manual);
        // at() throws for a press name that is not in the map, so a mistyped row cannot pass by
        // pressing nothing.
        const std::map<QString, QPushButton*> buttons{{"run", w1().MyRun},
                                                      {"pause", w1().PauseContinue},
                                                      {"setup", w1().Setup},
                                                      {"done", w2().Win2Close}};
        for (const QString& press : presses)
            buttons.at(press)->click();

        QTEST(caption(w1().MyRun), "myRun");
        QTEST(w1().MyRun->isDefault(), "myRunDefault");
        // Every press list ends with Setup closed, so MyRun is enabled in every row.
        QVERIFY(w1().MyRun->isEnabled());
        QTEST(w1().Setup->isEnabled(), "setup");
        QTEST(w1().GroupBox1->isEnabled(), "groupBox");
        QTEST(w1().NextFlash->isEnabled(), "next");
        QTEST(w1().NextFlash->isDefault(), "nextDefault");
        QTEST(caption(w1().PauseContinue), "pause");
        QTEST(w1().PauseContinue->isEnabled(), "pauseEnabled");
        QTEST(w1().PauseContinue->isDefault(), "pauseDefault");
        QTEST(w1().ShowAnswer->isEnabled(), "showAnswer");
        QTEST(w1().KeepScore->isEnabled(), "keepScore");
        QVERIFY(!w2().Visible());
        QFETCH(QString, myRun);
        // A run counts as in progress exactly when MyRun reads Stop.
        const bool running = myRun == QLatin1String("Stop");
        QCOMPARE(w1().runInProgress(), running);
        // Sort and Scramble only between runs (choosing automatic mode
        // disables them too: see choosingModesSetsSortScrambleAndSavedMode).
        QCOMPARE(w1().Sort->isEnabled(), !running);
        QCOMPARE(w1().Scramble->isEnabled(), !running);
    }

    void choosingModesSetsSortScrambleAndSavedMode() {
        // Manual enables Sort and Scramble and Auto disables them. Each choice is stored in
        // Module1.AutoManualMode at once, with no Start needed.
        w1().Manual->setChecked(true);
        QVERIFY(w1().Sort->isEnabled() && w1().Scramble->isEnabled());
        QCOMPARE(Module1.AutoManualMode, FlashMode::Manual);
        w1().Auto->setChecked(true);
        QVERIFY(!w1().Sort->isEnabled() && !w1().Scramble->isEnabled());
        QCOMPARE(Module1.AutoManualMode, FlashMode::Auto);
    }

    void opensInManualModeFromPreferences() {
        w1().Manual->setChecked(true);
        // restart saves the preferences, discards the windows and starts again, so the manual
        // choice and its enabled Sort and Scramble must come back from the preferences file.
        f.restart();
        QVERIFY(w1().Manual->isChecked());
        QVERIFY(!w1().Auto->isChecked());
        QVERIFY(w1().Sort->isEnabled() && w1().Scramble->isEnabled());
    }

    // ---- Start and Stop ----

    void startWithEmptyFlashListDoesNotStart() {
        // With no rows, both the phrase table and the flash list are left empty.
        f.setPhrases({});
        useMode("Text", "StepThrough", false);
        w1().MyRun->click();
        QCOMPARE(
            f.fake->dialogs.messages,
            QStringList{"There are no phrases loaded.  I will open the Phrase Maintenance window so that you "
                        "can add phrases."});
        QVERIFY(implicitInstance<Maintenance>().Visible());
        QCOMPARE(caption(w1().MyRun), QStringLiteral("Start"));
        QCOMPARE(w2().FlashTimer->mode(), Timer::ModeOff);
        QVERIFY(w1().Setup->isEnabled());
    }

    void automaticTextRunTimersAndOverlay() {
        // In an automatic text run the first card is due 100 ms after Start. After it, FlashTimer
        // repeats every 10000 ms, and each card stays on screen for FlashTime's single 5000 ms.
        useMode("Text", "StepThrough", false);
        w1().MyRun->click();
        QCOMPARE(w2().FlashTimer->mode(), Timer::ModeMultiple);
        QCOMPARE(w2().FlashTimer->period(), 100);
        QVERIFY(!Module1.w->Visible());

        // Firing the timer by hand stands in for the 100 ms tick: it shows A and sets the longer
        // period.
        w2().FlashTimer->fire();
        QCOMPARE(Module1.TheText, QStringLiteral("A"));
        QVERIFY(Module1.w->Visible());
        QCOMPARE(w2().FlashTimer->period(), 10000);  // then once per period
        QCOMPARE(w2().FlashTime->mode(), Timer::ModeSingle);
        QCOMPARE(w2().FlashTime->period(), 5000);
        w2().FlashTime->fire();
        QVERIFY(!Module1.w->Visible());

        w2().FlashTimer->fire();
        QCOMPARE(Module1.TheText, QStringLiteral("B"));
        QVERIFY(Module1.w->Visible());
        w1().MyRun->click();  // Stop hides the text card at once
        QVERIFY(!Module1.w->Visible());
        QCOMPARE(w2().FlashTimer->mode(), Timer::ModeOff);
    }

    void firstCardComesAboutHundredMsAfterStart() {
        useMode("Text", "StepThrough", false);
        // This test uses the real clock. QTRY runs the event loop until the overlay shows; at
        // least 90 ms must have passed, which leaves a little slack below the 100 ms period.
        QElapsedTimer clock;
        clock.start();
        w1().MyRun->click();
        QTRY_VERIFY_WITH_TIMEOUT(Module1.w->Visible(), 1000);
        QVERIFY2(clock.elapsed() >= 90, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(Module1.TheText, QStringLiteral("A"));
        w1().MyRun->click();
    }

    void stopLeavesPictureUntilItsTimeEnds() {
        f.setPictures({"One.jpg", "Two.jpg"});
        useMode("Picture", "StepThrough", false);
        w1().MyRun->click();
        // With two pictures, LastN is the index of the last one, 1.
        QCOMPARE(Module1.LastN, 1);
        QCOMPARE(w2().PictureFlashTimer->mode(), Timer::ModeMultiple);
        QCOMPARE(w2().PictureFlashTimer->period(), 100);
        // The overlay is hidden before the tick, so its being visible afterwards shows that the
        // tick itself put the picture up.
        Module1.myEasyOverlay->Hide();
        w2().PictureFlashTimer->fire();
        QVERIFY(Module1.myEasyOverlay->Visible());
        QVERIFY(Module1.CT);
        QCOMPARE(w2().PictureFlashTimer->period(), 10000);

        // Stop turns off PictureFlashTimer but leaves the picture shown until PictureFlashTime
        // runs out.
        w1().MyRun->click();
        QCOMPARE(w2().PictureFlashTimer->mode(), Timer::ModeOff);
        QVERIFY(Module1.myEasyOverlay->Visible());
        w2().PictureFlashTime->fire();
        QVERIFY(!Module1.myEasyOverlay->Visible());
    }

    void stopTurnsOffNextAndPauseGuards() {
        useMode("Text", "StepThrough", true);
        w1().MyRun->click();
        // A manual run arms Timer4 once; Stop must turn it off, and Next must be disabled
        // afterwards.
        QCOMPARE(w1().Timer4->mode(), Timer::ModeSingle);
        w1().MyRun->click();
        QCOMPARE(w1().Timer4->mode(), Timer::ModeOff);
        QVERIFY(!w1().NextFlash->isEnabled());

        useMode("Text", "StepThrough", false);
        w1().MyRun->click();
        // Down held during one poll pauses the automatic run and arms DisablePause. Stop must turn
        // off that guard as well, and leave Pause disabled.
        f.fake->keys.down = {VirtualKey::Down};
        w1().Timer2->fire();
        f.fake->keys.down.clear();
        QCOMPARE(w1().DisablePause->mode(), Timer::ModeSingle);
        w1().MyRun->click();
        QCOMPARE(w1().DisablePause->mode(), Timer::ModeOff);
        QVERIFY(!w1().PauseContinue->isEnabled());
    }

    // Picture cards and then text cards chosen in manual mode: the run stays
    // within the flash list.
    void manualRunReadsOnlyRowsOfItsList() {
        f.setPictures({"One.jpg", "Two.jpg", "Three.jpg", "Four.jpg", "Five.jpg"});
        Module1.PictureTextMode = CardKind::Picture;
        w1().Manual->setChecked(true);
        // Checking Manual in picture mode leaves LastN at 5, larger than the three-row flash list,
        // so Start has to bring it back to 2 for the text cards.
        QCOMPARE(Module1.LastN, 5);
        useMode("Text", "StepThrough", true);
        w1().MyRun->click();
        QCOMPARE(Module1.LastN, 2);
        QStringList shown{Module1.TheText};
        for (int i = 0; i < 4; ++i) {
            w1().NextFlash->click();
            shown << Module1.TheText;
        }
        // The last two cards show the wrap from C back to A; no row past the third is read.
        QCOMPARE(shown, (QStringList{"A", "B", "C", "A", "B"}));
    }

    // ---- Manual flash, answers and scoring ----

    void startIsUnavailableWhileSetupIsOpen() {
        w1().Setup->click();
        // While Setup is open MyRun is disabled, and a click on it starts nothing. Done enables it
        // again, and the next click starts the run.
        QVERIFY(!w1().MyRun->isEnabled());
        w1().MyRun->click();
        QCOMPARE(caption(w1().MyRun), QStringLiteral("Start"));
        QCOMPARE(w2().FlashTimer->mode(), Timer::ModeOff);
        w2().Win2Close->click();
        QVERIFY(w1().MyRun->isEnabled());
        w1().MyRun->click();
        QCOMPARE(caption(w1().MyRun), QStringLiteral("Stop"));
    }

    void setupPreviewLeavesWithTheWindow() {
        Module1.TheText = "Preview";
        w1().Setup->click();
        // Picture is checked first, so that checking Text is a change and puts the current phrase
        // up as a preview. Done must take the preview away.
        w2().Picture->setChecked(true);
        w2().Text->setChecked(true);  // shows the current phrase
        QVERIFY(Module1.w->Visible());
        w2().Win2Close->click();
        QVERIFY(!Module1.w->Visible());
    }

    void phraseMaintenanceDuringTheMissedTurnKeepsCardsReal_data() {
        QTest::addColumn<bool>("manual");
        QTest::newRow("automatic") << false;
        QTest::newRow("manual") << true;
    }

    // Showing and closing the table while missed cards are replayed: every
    // card after it is a real row, and the score counts only real cards.
    void phraseMaintenanceDuringTheMissedTurnKeepsCardsReal() {
        QFETCH(bool, manual);
        useMode("Text", "StepThrough", manual);
        w1().MyRun->click();
        // In automatic mode the first card needs a FlashTimer tick; in manual mode Start has
        // already shown it.
        auto next = [&] { manual ? w1().NextFlash->click() : w2().FlashTimer->fire(); };
        if (!manual)
            next();
        QCOMPARE(Module1.TheText, QStringLiteral("A"));
        w1().WrongAnswer->click();
        next();  // B
        next();  // C
        // Past C the run replays the missed list, so A comes back and TablePointer names
        // MissedPhrases.
        next();  // A again, from the missed list
        QCOMPARE(Module1.TheText, QStringLiteral("A"));
        QCOMPARE(Module1.TablePointer, CardList::MissedPhrases);

        // The table is opened through the menu action, given a fifth card D, and closed, all in
        // the middle of the replay.
        App()._PhrasesShow_Action();
        Maintenance& table = implicitInstance<Maintenance>();
        table.Wordwell->AddRow(QStringList{"D", "d"});
        QVERIFY(table.close());

        // The five cards after the close go through the table as it now stands, D included, and
        // then wrap to A.
        QStringList shown;
        for (int i = 0; i < 5; ++i) {
            next();
            shown << Module1.TheText;
        }
        QCOMPARE(shown, (QStringList{"A", "B", "C", "D", "A"}));
        // B, C, A (missed), A, B, C, D counted; the last card not yet.
        QCOMPARE(w1().Correct->text(), QStringLiteral("7"));
        QCOMPARE(w1().Incorrect->text(), QStringLiteral("1"));
    }

    void manualStepThroughScenario() {
        useMode("Text", "StepThrough", true);
        // A shows without a press, so the first step only checks. A card counts as right when Next
        // leaves it, unless it was marked wrong. The score is cut down to a whole percent: 2 right
        // of 3 gives 66%, and 3 of 4 gives 75%.
        w1().MyRun->click();  // Start presses Next: A
        runSteps({
            {"", "A", "", "", ""},
            {"next", "B", "1", "", "100%"},
            {"wrong", "B", "1", "1", "50%"},
            {"next", "C", "1", "1", "50%"},  // B is not counted
            {"next", "B", "2", "1", "66%"},  // the missed card comes back
            {"next", "A", "3", "1", "75%"},
        });
        // Replaying B does not take it off the missed list.
        QCOMPARE(w1().MissedPhrases->ListCount(), 1);
    }

    void oneRightTwoIncorrectScores33() {
        useMode("Text", "StepThrough", true);
        w1().MyRun->click();
        // A is marked wrong first: 0 right and 1 wrong read as 0%. Leaving the marked A counts
        // nothing. Leaving B counts one right, 50%. A second card marked wrong gives 1 of 3, 33%.
        runSteps({
            {"wrong", "A", "", "1", "0%"},
            {"next", "B", "", "1", "0%"},
            {"next", "C", "1", "1", "50%"},
            {"wrong", "C", "1", "2", "33%"},
        });
    }

    void stepThroughReplaysMissedCardAfterEachPass_data() {
        QTest::addColumn<bool>("manual");
        QTest::newRow("automatic") << false;
        QTest::newRow("manual") << true;
    }

    void stepThroughReplaysMissedCardAfterEachPass() {
        QFETCH(bool, manual);
        useMode("Text", "StepThrough", manual);
        w1().MyRun->click();
        QStringList shown;
        // B, the second card, is marked wrong. After each pass of A, B, C the missed B is
        // replayed, and it stays on the list for the next pass.
        for (int i = 0; i < 8; ++i) {
            if (i > 0 || !manual)
                manual ? w1().NextFlash->click() : w2().FlashTimer->fire();
            shown << Module1.TheText;
            if (i == 1)
                w1().WrongAnswer->click();
        }
        QCOMPARE(shown, (QStringList{"A", "B", "C", "B", "A", "B", "C", "B"}));
        // Eight cards were shown; seven of them were left, and one of those, the marked B, was
        // wrong, which gives 6 right.
        QCOMPARE(w1().Correct->text(), QStringLiteral("6"));  // the last card is not counted yet
        QCOMPARE(w1().Incorrect->text(), QStringLiteral("1"));
    }

    void automaticRunCountsEachCardAtTheNextFlash() {
        useMode("Text", "Random", false);
        w1().MyRun->click();
        // The count of right cards lags one card behind: the k-th tick counts the k-1 cards left
        // so far. Incorrect stays enabled after every tick of a text run.
        for (int k = 1; k <= 4; ++k) {
            w2().FlashTimer->fire();
            QCOMPARE(w1().Correct->text(), k == 1 ? QString() : QString::number(k - 1));
            QVERIFY(w1().WrongAnswer->isEnabled());
        }
        QVERIFY(QStringList({"A", "B", "C"}).contains(Module1.TheText));
        QCOMPARE(w1().Score->text(), QStringLiteral("100%"));
    }

    void randomTurnDrawsFromMissedList() {
        useMode("Text", "Random", false);
        w1().MyRun->click();
        w2().FlashTimer->fire();
        // The card's text and answer are overwritten before Incorrect, so the missed list holds
        // "Missed". Finding it again later shows that Incorrect stores what is on the card, not
        // what the table's row holds.
        Module1.TheText = QStringLiteral("Missed");
        Module1.TheAnswer = QStringLiteral("m");
        w1().WrongAnswer->click();
        w2().FlashTimer->fire();
        w2().FlashTimer->fire();
        w2().FlashTimer->fire();  // past the end of the flash list: the missed turn
        QCOMPARE(Module1.TablePointer, CardList::MissedPhrases);
        QCOMPARE(Module1.TheText, QStringLiteral("Missed"));
    }

    void incorrectCountsOnceAndStoresCutAnswer() {
        // The answer is 43 characters long. Show Answer cuts it to 36 and arms Timer1 to clear it
        // 1000 ms later.
        f.setPhrases({{"Long", QString(40, u'x') + "end"}});
        useMode("Text", "StepThrough", true);
        w1().MyRun->click();
        w1().ShowAnswer->click();
        QCOMPARE(w1().Answer->text(), QString(36, u'x'));
        QCOMPARE(w1().Timer1->mode(), Timer::ModeSingle);
        QCOMPARE(w1().Timer1->period(), 1000);
        w1().WrongAnswer->click();
        // A second Incorrect on the same card adds neither a count nor a row. The row that was
        // added holds the cut answer.
        w1().WrongAnswer->click();
        QCOMPARE(Module1.MyWrong, 1);
        QCOMPARE(w1().MissedPhrases->ListCount(), 1);
        QCOMPARE(w1().MissedPhrases->Cell(0, 0), QStringLiteral("Long"));
        QCOMPARE(w1().MissedPhrases->Cell(0, 1), QString(36, u'x'));
        w1().Timer1->fire();
        QCOMPARE(w1().Answer->text(), QString());
    }

    void missedListKeptInRandomKeyOrder() {
        useMode("Text", "StepThrough", true);
        w1().MyRun->click();
        // Twelve marks in a row, each followed by Next, including the marks on replayed cards.
        // Each adds a row, and the list stays ordered by its third column, the random key.
        for (int i = 0; i < 12; ++i) {
            w1().WrongAnswer->click();
            w1().NextFlash->click();
        }
        const ListBox* missed = w1().MissedPhrases;
        QCOMPARE(missed->ListCount(), 12);
        for (int r = 1; r < missed->ListCount(); ++r)
            QVERIFY(missed->Cell(r - 1, 2) <= missed->Cell(r, 2));  // compared as text
    }

    void scoringOffInManualRunStillRecordsMisses() {
        // With scoring off, Score is disabled before the run and Correct is disabled during it.
        // Incorrect still works and records the miss, and Next counts nothing right.
        useMode("Text", "StepThrough", true, false);
        QVERIFY(!w1().Score->isEnabled());
        w1().MyRun->click();
        QVERIFY(w1().WrongAnswer->isEnabled());
        QVERIFY(!w1().Correct->isEnabled());
        w1().WrongAnswer->click();
        w1().NextFlash->click();
        QVERIFY(w1().WrongAnswer->isEnabled());
        QCOMPARE(w1().MissedPhrases->ListCount(), 1);
        QCOMPARE(Module1.MyRight, 0);
    }

    void keepScoreSwitchEmptiesFieldsAndKeepsCounts() {
        useMode("Text", "StepThrough", true);
        w1().MyRun->click();
        // Next leaves A counted right, and B is then marked wrong: 1 of 2, 50%.
        w1().NextFlash->click();
        w1().WrongAnswer->click();
        w1().MyRun->click();
        QCOMPARE(w1().Score->text(), QStringLiteral("50%"));  // Stop keeps the run's score
        // Unchecking KeepScore is stored in prefModule at once, disables the score fields and
        // blanks Score. Checking it again enables the fields but leaves the counts as they were.
        w1().KeepScore->setChecked(false);
        QVERIFY(!prefModule.MyKeepScore);
        QVERIFY(!w1().Score->isEnabled() && !w1().StaticText3->isEnabled());
        QCOMPARE(w1().Score->text(), QString());
        w1().KeepScore->setChecked(true);
        QVERIFY(prefModule.MyKeepScore);
        QVERIFY(w1().Score->isEnabled() && w1().Correct->isEnabled());
        QVERIFY(!w1().WrongAnswer->isEnabled());  // no run in progress
        QCOMPARE(Module1.MyRight, 1);
        QCOMPARE(Module1.MyWrong, 1);
    }

    void missedPictureWithLongNameReplaysTheFileShown() {
        const QString file = QStringLiteral("A picture whose name is much longer than the answer field.jpg");
        // The file name is longer than the 36-character answer column.
        f.setPictures({file});
        useMode("Picture", "StepThrough", true);
        w1().MyRun->click();
        Module1.S = file;  // what the painter chose
        Module1.TheAnswer = file.chopped(4);
        w1().ShowAnswer->click();
        w1().WrongAnswer->click();
        // The answer column is cut to 36 characters, so missedPictureFile reads the full name back
        // from a fourth column, PictureFileColumn, which is hidden.
        QCOMPARE(w1().MissedPhrases->Cell(0, 1).size(), 36);
        QCOMPARE(w1().missedPictureFile(0), file);
        QCOMPARE(w1().MissedPhrases->ColumnCount(), 4);
        QVERIFY(w1().MissedPhrases->isColumnHidden(PictureFileColumn));
    }

    void missedPictureWithLongNameIsShownAgain() {
        const QString file = QStringLiteral("A picture whose name is much longer than the answer field.jpg");
        f.setPictures({file, "Short.jpg"});
        useMode("Picture", "StepThrough", true);
        // The long picture is shown first, marked wrong once its answer has been cut, and then
        // replayed from the missed list. The replay must point at the full file name again and
        // post no message.
        w1().MyRun->click();
        QCOMPARE(Module1.S, file);
        w1().ShowAnswer->click();  // cuts the answer to 36 characters
        w1().WrongAnswer->click();
        w1().NextFlash->click();
        QCOMPARE(Module1.S, QStringLiteral("Short.jpg"));
        w1().NextFlash->click();  // the missed card
        QCOMPARE(Module1.PictureTablePointer, CardList::MissedPhrases);
        QCOMPARE(Module1.S, file);
        QCOMPARE(f.fake->dialogs.messages, QStringList());
    }

    void missedRowWithoutFileNameUsesAnswer() {
        // A row of only three columns has no file name; missedPictureFile makes one from the
        // answer and ".jpg".
        w1().MissedPhrases->AddRow(QStringList{"", "Beach", "5"});
        QCOMPARE(w1().missedPictureFile(0), QStringLiteral("Beach.jpg"));
    }

    void pictureRunArmsTimer3AfterMarkedCard() {
        f.setPictures({"One.jpg", "Two.jpg"});
        useMode("Picture", "StepThrough", false);
        w1().MyRun->click();
        w2().PictureFlashTimer->fire();
        w1().WrongAnswer->click();
        // The tick after a mark counts nothing right and leaves Incorrect disabled. Timer3 enables
        // it again 500 ms later, and the following tick counts the unmarked second picture:
        // MyRight becomes 1.
        w2().PictureFlashTimer->fire();
        QCOMPARE(Module1.MyRight, 0);
        QVERIFY(!w1().WrongAnswer->isEnabled());
        QCOMPARE(w1().Timer3->mode(), Timer::ModeSingle);
        QCOMPARE(w1().Timer3->period(), 500);
        w1().Timer3->fire();
        QVERIFY(w1().WrongAnswer->isEnabled());
        w2().PictureFlashTimer->fire();
        QCOMPARE(Module1.MyRight, 1);
    }

    // ---- Pause, continue and the arrow keys ----

    void pauseLeavesCardUntilItsTimeEndsAndContinueShowsOneAtOnce() {
        useMode("Text", "StepThrough", false);
        w1().MyRun->click();
        w2().FlashTimer->fire();
        QCOMPARE(Module1.TheText, QStringLiteral("A"));
        // Pause turns off FlashTimer but leaves A on screen until FlashTime runs out.
        w1().PauseContinue->click();
        QCOMPARE(caption(w1().PauseContinue), QStringLiteral("Continue"));
        QCOMPARE(w2().FlashTimer->mode(), Timer::ModeOff);
        QVERIFY(Module1.w->Visible());
        QCOMPARE(w2().FlashTime->mode(), Timer::ModeSingle);
        w2().FlashTime->fire();
        QVERIFY(!Module1.w->Visible());

        // Continue puts the next card up at once, B, and restarts FlashTime. It also starts
        // FlashTimer again at the full period, and the following tick counts B right.
        w1().PauseContinue->click();
        QCOMPARE(caption(w1().PauseContinue), QStringLiteral("Pause"));
        QVERIFY(Module1.w->Visible());
        QCOMPARE(Module1.TheText, QStringLiteral("B"));
        QCOMPARE(w2().FlashTime->mode(), Timer::ModeSingle);
        QCOMPARE(w2().FlashTimer->mode(), Timer::ModeMultiple);
        QCOMPARE(w2().FlashTimer->period(), 10000);  // the next card a period later
        QCOMPARE(Module1.MyRight, 0);                // Continue scores nothing
        w2().FlashTimer->fire();
        QCOMPARE(Module1.TheText, QStringLiteral("C"));
        QCOMPARE(Module1.MyRight, 1);
    }

    void pausePictureRun() {
        // The same pause and continue, with the picture timers and the picture overlay in a
        // random-order run.
        f.setPictures({"One.jpg", "Two.jpg"});
        useMode("Picture", "Random", false);
        w1().MyRun->click();
        w2().PictureFlashTimer->fire();
        w1().PauseContinue->click();
        QCOMPARE(w2().PictureFlashTimer->mode(), Timer::ModeOff);
        QVERIFY(Module1.myEasyOverlay->Visible());
        w2().PictureFlashTime->fire();
        QVERIFY(!Module1.myEasyOverlay->Visible());
        w1().PauseContinue->click();
        QVERIFY(Module1.myEasyOverlay->Visible());
        QCOMPARE(w2().PictureFlashTimer->mode(), Timer::ModeMultiple);
        QCOMPARE(w2().PictureFlashTime->mode(), Timer::ModeSingle);
    }

    // While the missed list is replayed the position can lie past the phrase
    // table: Continue counts on from the table's first row.
    void continueDuringMissedTurnStaysWithinTable() {
        f.setPhrases({{"A", "a"}, {"B", "b"}});
        useMode("Text", "StepThrough", false);
        w1().MyRun->click();
        w1().PauseContinue->click();
        // The state is set by hand to the middle of a replay whose index already runs past the two
        // rows of the table.
        Module1.TablePointer = CardList::MissedPhrases;
        Module1.LastN = 4;
        Module1.MyIndex = 2;
        w1().PauseContinue->click();
        QCOMPARE(Module1.MyIndex, 3);
        QCOMPARE(Module1.TheText, QStringLiteral("B"));  // row 3 counted on: 3 mod 2 = 1
        QCOMPARE(Module1.TheAnswer, QStringLiteral("b"));
    }

    void downArrowTogglesAtMostOncePerGuard() {
        useMode("Text", "StepThrough", false);
        w1().MyRun->click();
        // Down held over one poll pauses the run, disables PauseContinue and arms DisablePause for
        // 500 ms.
        f.fake->keys.down = {VirtualKey::Down};
        w1().Timer2->fire();
        QCOMPARE(caption(w1().PauseContinue), QStringLiteral("Continue"));
        QVERIFY(!w1().PauseContinue->isEnabled());
        QCOMPARE(w1().DisablePause->mode(), Timer::ModeSingle);
        QCOMPARE(w1().DisablePause->period(), 500);
        for (int i = 0; i < 5; ++i)
            w1().Timer2->fire();  // held: the disabled button ignores the presses
        QCOMPARE(caption(w1().PauseContinue), QStringLiteral("Continue"));
        // Once the guard ends the button is enabled again, and the next poll with Down still held
        // continues the run with FlashTimer repeating.
        w1().DisablePause->fire();
        QVERIFY(w1().PauseContinue->isEnabled());
        w1().Timer2->fire();
        QCOMPARE(caption(w1().PauseContinue), QStringLiteral("Pause"));
        QCOMPARE(w2().FlashTimer->mode(), Timer::ModeMultiple);
        f.fake->keys.down.clear();
    }

    void downArrowGuardInRealTime() {
        useMode("Text", "StepThrough", false);
        w1().MyRun->click();
        f.fake->keys.down = {VirtualKey::Down};
        QStringList captions;
        QElapsedTimer clock;
        clock.start();
        QList<qint64> toggles;
        QString last = caption(w1().PauseContinue);
        // For 1300 ms the loop waits 10 ms at a time and notes the moment of each toggle. The key
        // is held except between 100 and 200 ms after a toggle.
        while (clock.elapsed() < 1300) {
            QTest::qWait(10);
            if (caption(w1().PauseContinue) != last) {
                last = caption(w1().PauseContinue);
                toggles << clock.elapsed();
            }
            // Release briefly after each toggle, as a user tapping the key would.
            if (!toggles.isEmpty() && clock.elapsed() - toggles.last() > 100 &&
                clock.elapsed() - toggles.last() < 200)
                f.fake->keys.down.clear();
            else
                f.fake->keys.down = {VirtualKey::Down};
        }
        f.fake->keys.down.clear();
        QVERIFY2(!toggles.isEmpty(), "the down arrow never paused");
        // Toggles come at least 450 ms apart, which shows the 500 ms guard holding in real time,
        // less timing slack.
        for (int i = 1; i < toggles.size(); ++i)
            QVERIFY2(toggles[i] - toggles[i - 1] >= 450,
                     qPrintable(QString::number(toggles[i] - toggles[i - 1])));
        w1().MyRun->click();
    }

    // The arrow-key poll presses at most one button per poll, testing left,
    // right, up, down in that order, and only what the run allows. Polls
    // are written as the keys held during each: L, R, U, D, "-" for none.
    void arrowKeyPolls_data() {
        QTest::addColumn<QString>("run");  // "idle", "auto" (its first card shown) or "manual"
        QTest::addColumn<QString>("polls");
        QTest::addColumn<QString>("text");    // the card on screen after the polls
        QTest::addColumn<QString>("answer");  // the answer field
        QTest::addColumn<int>("missed");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("caption");  // of Pause/Continue
        QTest::addColumn<bool>("guard");       // DisablePause armed
        // When idle, no key does anything: no card, no answer, and nothing missed, counted or
        // paused.
        for (const char* key : {"L", "R", "U", "D"})
            QTest::addRow("idle: %s does nothing", key) << "idle" << key << ""
                                                        << "" << 0 << 0 << "Pause" << false;
        QTest::newRow("automatic: up does nothing, Next is disabled") << "auto"
                                                                      << "U"
                                                                      << "A"
                                                                      << "" << 0 << 0 << "Pause" << false;
        QTest::newRow("automatic: down pauses and arms the guard") << "auto"
                                                                   << "D"
                                                                   << "A"
                                                                   << "" << 0 << 0 << "Continue" << true;
        QTest::newRow("manual: down does nothing") << "manual"
                                                   << "D"
                                                   << "A"
                                                   << "" << 0 << 0 << "Pause" << false;
        // Up held over four polls brings only one card, B, and counts A right.
        QTest::newRow("manual: up held over four polls brings one card") << "manual"
                                                                         << "U,U,U,U"
                                                                         << "B"
                                                                         << "" << 0 << 1 << "Pause" << false;
        // Releasing the key for one poll lets the next press bring C, so A and B are counted.
        QTest::newRow("manual: up pressed again brings the next") << "manual"
                                                                  << "U,U,-,U"
                                                                  << "C"
                                                                  << "" << 0 << 2 << "Pause" << false;
        // Right held over ten polls marks A wrong once: one missed row.
        QTest::newRow("manual: right held marks the card once") << "manual"
                                                                << "R,R,R,R,R,R,R,R,R,R"
                                                                << "A"
                                                                << "" << 1 << 0 << "Pause" << false;
        // With left, right and up all held, left wins: the answer "a" is shown, and nothing is
        // marked or moved on.
        QTest::newRow("manual: left wins over right and up") << "manual"
                                                             << "LRU"
                                                             << "A"
                                                             << "a" << 0 << 0 << "Pause" << false;
        QTest::newRow("manual: right wins over up") << "manual"
                                                    << "RU"
                                                    << "A"
                                                    << "" << 1 << 0 << "Pause" << false;
    }
    void arrowKeyPolls() {
        QFETCH(QString, run);
        QFETCH(QString, polls);
        useMode("Text", "StepThrough", run == QLatin1String("manual"));
        if (run != QLatin1String("idle"))
            w1().MyRun->click();
        if (run == QLatin1String("auto"))
            w2().FlashTimer->fire();
        // Each letter of a poll becomes a key code. Characters not in the map, such as "-", leave
        // that poll with no keys held.
        const std::map<QChar, int> codes{{u'L', VirtualKey::Left},
                                         {u'R', VirtualKey::Right},
                                         {u'U', VirtualKey::Up},
                                         {u'D', VirtualKey::Down}};
        for (const QString& poll : polls.split(u',')) {
            QSet<int> held;
            for (QChar key : poll)
                if (codes.count(key))
                    held.insert(codes.at(key));
            f.fake->keys.down = held;
            w1().Timer2->fire();
        }
        f.fake->keys.down.clear();
        QTEST(Module1.TheText, "text");
        QTEST(w1().Answer->text(), "answer");
        QTEST(w1().MissedPhrases->ListCount(), "missed");
        QTEST(Module1.MyRight, "right");
        QTEST(caption(w1().PauseContinue), "caption");
        QTEST(w1().DisablePause->mode() == Timer::ModeSingle, "guard");
        if (run == QLatin1String("idle"))
            QCOMPARE(w2().FlashTimer->mode(), Timer::ModeOff);
    }

    // Actions a later launch asks for (`recallo --next`, ...) press what the
    // arrow key or button would, under the same rules.
    void panelActions_data() {
        QTest::addColumn<QString>("run");      // "idle", "auto" (its first card shown) or "manual"
        QTest::addColumn<QString>("actions");  // option names, comma-separated
        QTest::addColumn<QString>("text");     // the card on screen afterwards
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("missed");
        QTest::addColumn<QString>("caption");  // of Pause/Continue
        QTest::addColumn<bool>("running");
        // When idle, every action but start does nothing.
        for (const char* action : {"next", "show-answer", "incorrect", "pause", "stop"})
            QTest::addRow("idle: %s does nothing", action) << "idle" << action << ""
                                                           << "" << 0 << "Pause" << false;
        // The idle rows use manual mode, so start begins a manual run and Start's own Next shows
        // A.
        QTest::newRow("idle: start starts a manual run at its first card") << "idle"
                                                                           << "start"
                                                                           << "A"
                                                                           << "" << 0 << "Pause" << true;
        QTest::newRow("manual: next, twice") << "manual"
                                             << "next,next"
                                             << "C"
                                             << "" << 0 << "Pause" << true;
        QTest::newRow("manual: show-answer") << "manual"
                                             << "show-answer"
                                             << "A"
                                             << "a" << 0 << "Pause" << true;
        // Incorrect given twice on the same card counts once, as with the button.
        QTest::newRow("manual: incorrect, twice, counts once") << "manual"
                                                               << "incorrect,incorrect"
                                                               << "A"
                                                               << "" << 1 << "Pause" << true;
        // Pause in a manual run does nothing, as the disabled button and the down arrow do.
        QTest::newRow("manual: pause does nothing") << "manual"
                                                    << "pause"
                                                    << "A"
                                                    << "" << 0 << "Pause" << true;
        QTest::newRow("manual: start again does nothing") << "manual"
                                                          << "start"
                                                          << "A"
                                                          << "" << 0 << "Pause" << true;
        QTest::newRow("manual: stop") << "manual"
                                      << "stop"
                                      << "A"
                                      << "" << 0 << "Pause" << false;
        QTest::newRow("automatic: next does nothing, Next is disabled") << "auto"
                                                                        << "next"
                                                                        << "A"
                                                                        << "" << 0 << "Pause" << true;
        QTest::newRow("automatic: pause") << "auto"
                                          << "pause"
                                          << "A"
                                          << "" << 0 << "Continue" << true;
        // Two pause actions together toggle only once: the second meets the DisablePause guard
        // armed by the first.
        QTest::newRow("automatic: pause twice at once toggles once, as the down arrow")
            << "auto"
            << "pause,pause"
            << "A"
            << "" << 0 << "Continue" << true;
    }
    void panelActions() {
        QFETCH(QString, run);
        QFETCH(QString, actions);
        // Idle and manual rows run in manual mode; only the "auto" rows are automatic.
        useMode("Text", "StepThrough", run != QLatin1String("auto"));
        if (run != QLatin1String("idle"))
            w1().MyRun->click();
        if (run == QLatin1String("auto"))
            w2().FlashTimer->fire();
        for (const QString& name : actions.split(u',')) {
            // An option name that panelActionFromName does not know gives no action and fails the
            // row with that name.
            const std::optional<PanelAction> action = panelActionFromName(name);
            QVERIFY2(action, qPrintable(name));
            App().panelAction(*action);
        }
        QTEST(Module1.TheText, "text");
        QTEST(w1().Answer->text(), "answer");
        QTEST(w1().MissedPhrases->ListCount(), "missed");
        QTEST(caption(w1().PauseContinue), "caption");
        QTEST(w1().runInProgress(), "running");
        // A run the row left going is stopped.
        if (w1().runInProgress())
            w1().MyRun->click();
    }

    // The pause action waits out the same guard as the down arrow.
    void pauseActionAfterTheGuardContinues() {
        useMode("Text", "StepThrough", false);
        w1().MyRun->click();
        App().panelAction(PanelAction::Pause);
        QCOMPARE(caption(w1().PauseContinue), QStringLiteral("Continue"));
        // Firing DisablePause by hand ends the guard, so the second action is accepted and the run
        // continues.
        w1().DisablePause->fire();
        App().panelAction(PanelAction::Pause);
        QCOMPARE(caption(w1().PauseContinue), QStringLiteral("Pause"));
        QCOMPARE(w2().FlashTimer->mode(), Timer::ModeMultiple);
    }

    // Idle, the poll neither wakes the program nor reads the keyboard; in a
    // run it reads the keyboard once per poll, whatever keys it tests.
    void keyPollReadsTheKeyboardOnceAndOnlyInRuns() {
        useMode("Text", "StepThrough", true);
        Timer* poll = w1().Timer2;
        // Timer2 always keeps its repeating 50 ms setting; only whether it is running changes with
        // the run. Firing it by hand while idle reads no keys.
        const auto designed = [poll] { return poll->mode() == Timer::ModeMultiple && poll->period() == 50; };
        QVERIFY(designed());
        QVERIFY(!poll->isRunning());
        f.fake->keys.reads = 0;
        poll->fire();
        QCOMPARE(f.fake->keys.reads, 0);

        w1().MyRun->click();
        QVERIFY(designed());
        QVERIFY(poll->isRunning());
        // Each poll of the run reads the keyboard exactly once, so after three polls the count of
        // reads is 3.
        f.fake->keys.down = {VirtualKey::Down};  // tests every key, presses none
        for (int i = 1; i <= 3; ++i) {
            poll->fire();
            QCOMPARE(f.fake->keys.reads, i);
        }
        f.fake->keys.down.clear();

        w1().MyRun->click();
        QVERIFY(designed());
        QVERIFY(!poll->isRunning());
        // After Stop, the poll no longer reads the keyboard, and the count stays at 3.
        poll->fire();
        QCOMPARE(f.fake->keys.reads, 3);
    }

    // ---- Scramble and Sort ----

    void scrambleThenSortGivesPhraseOrder() {
        QList<QStringList> rows;
        // Twenty-six rows from "Zx" down to "Ax", in reverse order, so that Sort has every row to
        // move.
        for (char c = 'Z'; c >= 'A'; --c)
            rows << QStringList{QString(QLatin1Char(c)) + "x", QString(QLatin1Char(c))};
        f.setPhrases(rows);
        Module1.PictureTextMode = CardKind::Text;
        // Scramble reads "Scrambled" in italics and takes the italics off Sort.
        w1().Scramble->click();
        QCOMPARE(caption(w1().Scramble), QStringLiteral("Scrambled"));
        QVERIFY(w1().Scramble->font().italic());
        QVERIFY(!w1().Sort->font().italic());
        const QStringList first = f.flashList();
        QCOMPARE(first.size(), 26);
        w1().Scramble->click();
        QStringList second = f.flashList();
        if (second == first) {  // a tie of two random orders is possible, if rare
            w1().Scramble->click();
            second = f.flashList();
        }
        QVERIFY(second != first);

        // Sort puts the flash list back in alphabetical order of its phrase column. It reads
        // "Sorted" in italics and puts Scramble's caption back.
        w1().Sort->click();
        QCOMPARE(caption(w1().Sort), QStringLiteral("Sorted"));
        QCOMPARE(caption(w1().Scramble), QStringLiteral("Scramble"));
        QVERIFY(w1().Sort->font().italic());
        QVERIFY(!w1().Scramble->font().italic());
        QStringList sorted = first;
        sorted.sort();
        QCOMPARE(f.flashList(), sorted);

        // A step-through run then shows the phrases alphabetically.
        useMode("Text", "StepThrough", true);
        // A manual step-through run begins with the first sorted phrase, and each Next brings the
        // one after it.
        w1().MyRun->click();
        QStringList shown{Module1.TheText};
        for (int i = 0; i < 3; ++i) {
            w1().NextFlash->click();
            shown << Module1.TheText;
        }
        QCOMPARE(shown, (QStringList{"Ax", "Bx", "Cx", "Dx"}));
    }

    void pictureShuffleGivesEveryOrderTheSameChance() {
        Module1.PictureTextMode = CardKind::Picture;
        // Four names are listed but NumPictures is 3, so only the first three may be shuffled;
        // "stale.jpg" must stay at index 3 in every round.
        Module1.Pictures = QStringList{"a.jpg", "b.jpg", "c.jpg", "stale.jpg"};
        Module1.NumPictures = 3;
        // The seed makes pictureShuffle draw the same sequence each time. Comparing Module1.R's
        // engine before and after shows that this shuffle leaves it alone.
        w1().pictureShuffle.seed(20261213);  // the same draw every time the test runs
        const std::mt19937 before = Module1.R.engine();
        std::map<QString, int> counts;
        constexpr int rounds = 6000;
        for (int i = 0; i < rounds; ++i) {
            w1().Scramble->click();
            counts[Module1.Pictures.mid(0, 3).join(u',')]++;
            QCOMPARE(Module1.Pictures[3], QStringLiteral("stale.jpg"));
        }
        QVERIFY(Module1.R.engine() == before);  // the run's generator is not drawn from
        // Three pictures have 3! = 6 orders, and all of them must come up.
        QCOMPARE(counts.size(), size_t(6));
        double chiSquare = 0;
        for (const auto& [order, n] : counts)
            chiSquare += (n - rounds / 6.0) * (n - rounds / 6.0) / (rounds / 6.0);
        QVERIFY2(chiSquare < 25, qPrintable(QString::number(chiSquare)));  // 5 degrees of freedom, p < 0.001
    }

    void pictureScrambleThenSortRestoresFolderOrder() {
        f.setPictures({"Apple.jpg", "Birch.jpg", "Cedar.jpg", "Daisy.jpg", "Elm.jpg"});
        // Reads the folder, so Pictures holds the five files in the folder's order.
        App().getListOfImageFiles();
        QCOMPARE(Module1.NumPictures, 5);
        const QStringList folderOrder = Module1.Pictures.mid(0, 5);
        Module1.PictureTextMode = CardKind::Picture;
        w1().Scramble->click();
        w1().Sort->click();
        QCOMPARE(Module1.Pictures.mid(0, 5), folderOrder);
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(QDir(f.picturesFolder()).filePath("Fir.jpg"), "JPG"));
        // After a new file is saved in the folder, Scramble and Sort pick it up: NumPictures
        // becomes 6 and the list holds "Fir.jpg".
        w1().Scramble->click();
        w1().Sort->click();
        QCOMPARE(Module1.NumPictures, 6);
        QVERIFY(Module1.Pictures.contains(QStringLiteral("Fir.jpg")));
    }

    void timer4EnablesNext() {
        useMode("Text", "StepThrough", true);
        // Timer4 has a 5000 ms period. A manual run arms it once, and firing it enables Next
        // again.
        QCOMPARE(w1().Timer4->period(), 5000);
        w1().MyRun->click();
        QCOMPARE(w1().Timer4->mode(), Timer::ModeSingle);
        w1().NextFlash->setEnabled(false);
        w1().Timer4->fire();
        QVERIFY(w1().NextFlash->isEnabled());
    }

    // ---- First use ----

    // The Control Panel counts the cards in play, and while they are the
    // sample list says where to make them one's own.
    void cardsInPlay_data() {
        QTest::addColumn<QString>("cards");  // "samples", "samples less one", "one", or "three"
        QTest::addColumn<int>("pictures");   // picture cards chosen in Setup: how many; -1 text cards
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("hint");
        // The full sample list of 30 cards shows the hint. With one row removed, 29 cards, the
        // hint is gone, so it shows only while the sample list is complete.
        QTest::newRow("the sample list") << "samples" << -1 << "30 cards" << true;
        QTest::newRow("the sample list less one") << "samples less one" << -1 << "29 cards" << false;
        QTest::newRow("one phrase") << "one" << -1 << "1 card" << false;
        QTest::newRow("own phrases") << "three" << -1 << "3 cards" << false;
        // Once pictures are chosen the count is of pictures, even while the sample list waits, and
        // there is no hint. A count of one is singular: "1 card", "1 picture".
        QTest::newRow("pictures while the samples wait") << "samples" << 2 << "2 pictures" << false;
        QTest::newRow("one picture") << "three" << 1 << "1 picture" << false;
    }
    void cardsInPlay() {
        QFETCH(QString, cards);
        QFETCH(int, pictures);
        QFETCH(QString, count);
        QFETCH(bool, hint);
        Maintenance& table = implicitInstance<Maintenance>();
        if (cards.startsWith("samples")) {
            // The menu action fills the table with the sample list, and CopyToListBox puts it in
            // the flash list.
            table.UseDefaultList_Action();
            if (cards.endsWith("less one"))
                table.Wordwell->RemoveRow(7);
            table.CopyToListBox();
        } else if (cards == "one") {
            f.setPhrases({{"A", "a"}});
        }
        if (pictures >= 0) {
            QStringList names;
            for (int i = 0; i < pictures; ++i)
                names << QString("p%1.jpg").arg(i);
            f.setPictures(names);
            // Pictures are chosen the way a user would: Setup, then Picture, then Done.
            w1().Setup->click();
            w2().Picture->click();
            w2().Win2Close->click();
        }
        QCOMPARE(w1().CardCount->text(), count);
        // isVisibleTo tests the hint against the panel alone, so the answer does not depend on
        // whether the panel itself is on screen.
        QCOMPARE(w1().SampleHint->isVisibleTo(&w1()), hint);
        QCOMPARE(w1().SampleHint->text(),
                 QString("Sample cards: Phrases > Show Phrases to edit or import your own"));
        // Made one's own, the hint goes at once.
        table.Wordwell->AddRow(QStringList{"own", "card"});
        // Copying the table with the user's own row in it is enough to hide the hint, with no
        // restart.
        table.CopyToListBox();
        QVERIFY(!w1().SampleHint->isVisibleTo(&w1()));
    }
};

RECALLO_TEST_MAIN(Window1Test)
#include "test_Window1.moc"
