#include "app/App.h"
#include "app/RunTray.h"
#include "app/RunWaitsForUser.h"
#include "control_panel/RunFixture.h"
#include "history/ScoreHistory.h"
#include "history/StudyLog.h"
#include "prefs/ModeWords.h"
#include "support/TestMain.h"

// An automatic run waits while the user is away, the screen is locked or a
// full-screen window is active; cards nobody could see are not counted. The
// tray icon's menu works the run as the Control Panel's buttons do.
class RunWaitsForUserTest : public QObject {
    Q_OBJECT

    RunFixture f;

    Window1& w1() { return f.panel(); }
    Window2& w2() { return f.setup(); }
    FakePresence& user() { return f.fake->presence; }
    FakeTrayIcon& tray() { return f.fake->tray; }
    Timer* poll() { return w1().findChild<RunWaitsForUser*>()->Poll; }

    static constexpr qint64 Minute = 60 * 1000;
    RunClock::time_point mark;

    void startAutomaticRun(bool manual = false) {
        Module1.PictureTextMode = CardKind::Text;
        Module1.RandomSeqMode = CardOrder::StepThrough;
        (manual ? w1().Manual : w1().Auto)->setChecked(true);
        w1().KeepScore->setChecked(true);
        w1().MyRun->click();
    }

    // One period goes by: the flash timer fires when it is running.
    void tick() {
        Timer* t = w2().FlashTimer;
        if (t->mode() == Timer::ModeMultiple && !t->isDormant())
            t->fire();
    }

    // Runs the words of `script`, one step each.
    void play(const QString& script) {
        for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
            if (step == u"tick")
                tick();
            else if (step == u"hide")
                w2().FlashTime->fire();  // the on-screen time is over
            else if (step == u"poll")
                poll()->fire();
            else if (step == u"mark")  // the user's last input
                mark = RunClock::now();
            else if (step == u"leave")  // the run learns the user left at the mark
                w1().holdRun(RunHold::Away, mark);
            else if (step.startsWith(u"idle"))  // idle<minutes>; idle-1: the desktop does not tell
                user().idle = step == u"idle-1" ? -1 : step.mid(4).toInt() * Minute;
            else if (step == u"back")
                user().idle = 0;
            else if (step == u"lock" || step == u"unlock")
                user().locked = step == u"lock";
            else if (step == u"fs" || step == u"nofs")
                user().fullScreen = step == u"fs";
            else if (step == u"count" || step == u"omit")  // the answer to come about the away cards
                f.fake->dialogs.dialogAnswers.push_back(step == u"count" ? Dialogs::Button::Action
                                                                         : Dialogs::Button::Alternate);
            else if (step == u"press")  // Pause or Continue, by the user
                w1().PauseContinue->click();
            else if (step == u"wrong")
                w1().WrongAnswer->click();
            else if (step == u"right-arrow") {
                f.fake->keys.down = {VirtualKey::Right};
                w1().Timer2->fire();
                f.fake->keys.down.clear();
            } else
                QFAIL(qPrintable("no step " + step));
        }
    }

private Q_SLOTS:
    void init() {
        f.start();
        f.setPhrases({{"A", "a"}, {"B", "b"}, {"C", "c"}});
    }
    void cleanup() { f.finish(); }

    // Each script starts an automatic step-through run of A, B, C with
    // scoring on; "tick tick" shows A, then B and counts A.
    void holds_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("pauseCaption");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("cardsCome");  // the flash timer runs
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("incorrect");

        const QString away = "Paused: away";
        const QString locked = "Paused: locked";
        const QString fullScreen = "Paused: full screen";
        // clang-format off
        // Away: the user left 3 minutes ago, before any card of the run; A
        // stays counted until the user says whether it was seen. B, the card
        // on screen when the run pauses, never counts.
        QTest::newRow("away during a card")       << "tick tick idle3 poll"      << "Continue" << away << false << "1" << "";
        QTest::newRow("away between cards")       << "tick tick hide idle3 poll" << "Continue" << away << false << "1" << "";
        QTest::newRow("no card comes while away") << "tick tick idle3 poll tick tick idle5 poll"
                                                  << "Continue" << away << false << "1" << "";
        // Back: Continue shows C at once; the next card counts C, not B. A
        // counts as the user says.
        QTest::newRow("back after the threshold")  << "tick tick idle3 poll back poll tick" << "Pause" << "" << true << "2" << "";
        QTest::newRow("back, A left out")          << "tick tick idle3 poll omit back poll tick" << "Pause" << "" << true << "1" << "";
        QTest::newRow("back before the threshold") << "tick tick idle2 poll back poll tick" << "Pause" << "" << true << "2" << "";
        QTest::newRow("just under the threshold")  << "tick idle2 poll tick"                << "Pause" << "" << true << "1" << "";
        // Locked or full screen: the card on screen goes uncounted; A, seen
        // before, stays counted.
        QTest::newRow("locked")            << "tick tick lock poll"                 << "Continue" << locked << false << "1" << "";
        QTest::newRow("unlocked")          << "tick tick lock poll unlock poll tick" << "Pause"    << ""     << true  << "2" << "";
        QTest::newRow("locked while away") << "tick tick idle3 poll lock poll"      << "Continue" << locked << false << "1" << "";
        QTest::newRow("full screen")       << "tick tick fs poll"                   << "Continue" << fullScreen << false << "1" << "";
        QTest::newRow("full screen ignores the arrow keys")
                                           << "tick tick fs poll right-arrow"       << "Continue" << fullScreen << false << "1" << "";
        QTest::newRow("full screen off")   << "tick tick fs poll nofs poll tick"    << "Pause"    << "" << true << "2" << "";
        QTest::newRow("away, then back in a full-screen window")
                                           << "tick tick idle3 poll back fs poll"   << "Continue" << fullScreen << false << "1" << "";
        // The user's own Continue always works, and the run is not paused
        // again for the same absence.
        QTest::newRow("manual Continue while away")
            << "tick tick idle3 poll press poll tick"             << "Pause"    << ""   << true  << "2" << "";
        QTest::newRow("away again after coming back")
            << "tick tick idle3 poll omit press back poll idle3 poll"  << "Continue" << away << false << "0" << "";
        QTest::newRow("manual Continue in a full-screen window")
            << "tick tick fs poll press poll"                     << "Pause"    << ""   << true  << "1" << "";
        // A run the user paused waits for the user's Continue.
        QTest::newRow("paused by the user, away and back")
            << "tick tick press idle3 poll back poll"             << "Continue" << ""   << false << "1" << "";
        QTest::newRow("paused by the user, full screen")
            << "tick tick press fs poll nofs poll"                << "Continue" << ""   << false << "1" << "";
        // A card marked incorrect stays counted.
        QTest::newRow("marked, then away")  << "tick tick wrong idle3 poll"  << "Continue" << away << false << "1" << "1";
        QTest::newRow("desktop that does not tell the idle time")
                                            << "tick tick idle-1 poll tick"  << "Pause"    << ""   << true  << "2" << "";
        // clang-format on
    }
    void holds() {
        QFETCH(QString, script);
        QFETCH(QString, pauseCaption);
        QFETCH(QString, status);
        QFETCH(bool, cardsCome);
        QFETCH(QString, correct);
        QFETCH(QString, incorrect);

        startAutomaticRun();
        play(script);
        QCOMPARE(caption(w1().PauseContinue), pauseCaption);
        QVERIFY(w1().PauseContinue->isEnabled());
        QCOMPARE(w1().RunStatus->text(), status);
        QCOMPARE(caption(w1().MyRun), QStringLiteral("Stop"));
        QCOMPARE(w2().FlashTimer->mode() == Timer::ModeMultiple, cardsCome);
        QCOMPARE(w1().Correct->text(), correct);
        QCOMPARE(w1().Incorrect->text(), incorrect);
        if (!status.isEmpty()) {
            // The reason fits beside "Show Answer".
            const QRect room = w1().RunStatus->contentsRect();
            const QRect need =
                QFontMetrics(w1().RunStatus->font()).boundingRect(room, Qt::TextWordWrap, status);
            QVERIFY2(room.contains(need), qPrintable(QStringLiteral("%1×%2 in %3×%4")
                                                         .arg(need.width())
                                                         .arg(need.height())
                                                         .arg(room.width())
                                                         .arg(room.height())));
            // The card went at once, and its hide timer with it.
            QVERIFY(!Module1.w->Visible());
            QCOMPARE(w2().FlashTime->mode(), Timer::ModeOff);
        }
    }

    // Cards that came after the user's last input stay counted while the
    // run is paused; Continue asks whether they count, and the score, the
    // history and the card memory follow the answer. Those before the
    // input count in any case.
    void cardsShownAfterTheUserLeft_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("heldRight");  // counted when the run pauses
        QTest::addColumn<int>("awayCards");  // shown since the mark and counted
        QTest::addColumn<QString>("incorrect");
        // clang-format off
        QTest::newRow("left during the second card, counted")  << "tick mark tick tick leave"       << "count" << 2 << 1 << "";
        QTest::newRow("left during the second card, left out") << "tick mark tick tick leave"       << "omit"  << 2 << 1 << "";
        QTest::newRow("left during the third card")            << "tick tick mark tick leave"       << "omit"  << 2 << 0 << "";
        QTest::newRow("left before the first card, counted")   << "mark tick tick tick leave"       << "count" << 2 << 2 << "";
        QTest::newRow("left before the first card, left out")  << "mark tick tick tick leave"       << "omit"  << 2 << 2 << "";
        QTest::newRow("a card marked incorrect stays")         << "tick mark tick wrong tick leave" << "omit"  << 1 << 0 << "1";
        QTest::newRow("left, and the user paused")             << "tick mark tick tick press leave" << "omit"  << 2 << 0 << "";
        // clang-format on
    }
    void cardsShownAfterTheUserLeft() {
        QFETCH(QString, script);
        QFETCH(QString, answer);
        QFETCH(int, heldRight);
        QFETCH(int, awayCards);
        QFETCH(QString, incorrect);
        startAutomaticRun();
        play(script);
        // The pause changes no score: nobody has answered yet.
        QCOMPARE(w1().Correct->text(), QString::number(heldRight));
        QCOMPARE(w1().Incorrect->text(), incorrect);
        const int wrong = incorrect.toInt();
        QCOMPARE(w1().Score->text(), QStringLiteral("%1%").arg(100 * heldRight / (heldRight + wrong)));
        QVERIFY(f.fake->dialogs.dialogs.isEmpty());

        play(answer + " press");
        const int right = answer == u"count" ? heldRight : heldRight - awayCards;
        if (awayCards == 0) {
            QVERIFY(f.fake->dialogs.dialogs.isEmpty());
        } else {
            QCOMPARE(f.fake->dialogs.dialogs.size(), 1);
            const MessageDialogOptions& asked = f.fake->dialogs.dialogs[0];
            QCOMPARE(asked.message,
                     awayCards == 1
                         ? QStringLiteral("Count the card shown while you were away as correct?")
                         : QStringLiteral("Count the %1 cards shown while you were away as correct?")
                               .arg(awayCards));
            QCOMPARE((QStringList{asked.actionCaption, asked.alternateCaption}),
                     (QStringList{"Count them", "Leave them out"}));
        }
        QCOMPARE(w1().Correct->text(), QString::number(right));
        QCOMPARE(w1().Score->text(),
                 right + wrong > 0 ? QStringLiteral("%1%").arg(100 * right / (right + wrong)) : QString());
        // The card memory learnt from the cards that count: A, B and C were
        // each shown once, and only the answers that count scored a card.
        int scored = 0;
        for (const QString card : {"A", "B", "C"})
            if (const auto stats = studyLog().memory().find(CardKind::Text, card))
                scored += stats->memory.known() ? 1 : 0;
        QCOMPARE(scored, right + wrong);

        // The next card counts as ever once the run goes on, and the history
        // line says what the user said.
        play("tick");
        QCOMPARE(w1().Correct->text(), QString::number(right + 1));
        w1().MyRun->click();
        const auto read = readHistory(historyFilePath());
        QVERIFY(read && read->entries.size() == 1);
        QCOMPARE(read->entries[0].correct, right + 1);
    }

    // Nobody answers when the run stops or the program quits during the
    // pause: the cards shown while away are left out of the history.
    void stoppingDuringAnAwayPauseLeavesTheCardsOut_data() {
        QTest::addColumn<bool>("quit");
        QTest::newRow("Stop") << false;
        QTest::newRow("the program quits") << true;
    }
    void stoppingDuringAnAwayPauseLeavesTheCardsOut() {
        QFETCH(bool, quit);
        startAutomaticRun();
        play("tick mark tick tick tick leave");
        QCOMPARE(w1().Correct->text(), QStringLiteral("3"));
        if (quit)
            App().quitApplication(App::QuitBy::NoPerson);
        else
            w1().MyRun->click();
        QVERIFY(f.fake->dialogs.dialogs.isEmpty());
        if (!quit)
            QCOMPARE(w1().Correct->text(), QStringLiteral("1"));
        const auto read = readHistory(historyFilePath());
        QVERIFY(read && read->entries.size() == 1);
        QCOMPARE(read->entries[0].correct, 1);
        QCOMPARE(read->entries[0].percent, 100);
        QVERIFY(!studyLog().memory().find(CardKind::Text, "B")->memory.known());
        QVERIFY(studyLog().memory().find(CardKind::Text, "A")->memory.known());
    }

    // The settings decide what holds a run, and how long away is.
    void settings_data() {
        QTest::addColumn<bool>("pauseWhenAway");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("holdForFullScreen");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("status");

        QTest::newRow("one minute") << true << 1 << true << "tick idle1 poll"
                                    << "Paused: away";
        QTest::newRow("thirty minutes, after 29") << true << 30 << true << "tick idle29 poll"
                                                  << "";
        QTest::newRow("away off") << false << 3 << true << "tick idle10 poll"
                                  << "";
        QTest::newRow("away off, locked") << false << 3 << true << "tick lock poll"
                                          << "";
        QTest::newRow("full screen off") << true << 3 << false << "tick fs poll"
                                         << "";
    }
    void settings() {
        QFETCH(bool, pauseWhenAway);
        QFETCH(int, minutes);
        QFETCH(bool, holdForFullScreen);
        QFETCH(QString, script);
        QFETCH(QString, status);

        w2().PauseWhenAway->setChecked(pauseWhenAway);
        w2().AwayMinutes->setValue(minutes);
        w2().HoldForFullScreen->setChecked(holdForFullScreen);
        startAutomaticRun();
        play(script);
        QCOMPARE(w1().RunStatus->text(), status);
        QCOMPARE(caption(w1().PauseContinue),
                 status.isEmpty() ? QStringLiteral("Pause") : QStringLiteral("Continue"));
    }

    // A manual run brings no card by itself, so being away changes nothing;
    // a full-screen window makes the arrow keys wait.
    void manualRuns() {
        startAutomaticRun(true);
        play("idle5 lock poll");
        QCOMPARE(w1().RunStatus->text(), QString());
        play("unlock back fs poll right-arrow");
        QCOMPARE(w1().RunStatus->text(), QStringLiteral("Paused: full screen"));
        QCOMPARE(w1().Incorrect->text(), QString());
        QVERIFY(!w1().PauseContinue->isEnabled());
        play("nofs poll right-arrow");
        QCOMPARE(w1().RunStatus->text(), QString());
        QCOMPARE(w1().Incorrect->text(), QStringLiteral("1"));
    }

    // Stop ends a hold; the next run starts afresh, also when the user is
    // still in a full-screen window (a run started from the tray).
    void stopAndStartAgain() {
        startAutomaticRun();
        play("tick idle3 poll");
        w1().MyRun->click();
        QCOMPARE(w1().RunStatus->text(), QString());
        QVERIFY(poll()->isDormant());
        user().idle = 0;
        user().fullScreen = true;
        w1().MyRun->click();
        QVERIFY(!poll()->isDormant());
        play("poll");
        QCOMPARE(w1().RunStatus->text(), QStringLiteral("Paused: full screen"));
        QCOMPARE(caption(w1().PauseContinue), QStringLiteral("Continue"));
    }

    // While a message box is open the run waits for it; being away then
    // changes nothing until it closes.
    void boxOpen() {
        startAutomaticRun();
        play("tick idle3");
        f.fake->dialogs.onMessage = [this](const QString&) { poll()->fire(); };
        f.fake->dialogs.msgBox(QStringLiteral("a message"));
        QCOMPARE(caption(w1().PauseContinue), QStringLiteral("Pause"));
        play("poll");
        QCOMPARE(w1().RunStatus->text(), QStringLiteral("Paused: away"));
    }

    // ---- The tray icon ----

    void trayMenuWorksTheRun() {
        f.restart();
        QVERIFY(tray().visible);
        QVERIFY(tray().item("Start") && tray().item("Start")->enabled);
        QVERIFY(tray().item("Pause") && !tray().item("Pause")->enabled);
        QVERIFY(tray().item("Show Control Panel") && tray().item("Quit"));
        QCOMPARE(tray().toolTip, QStringLiteral("Recallo: stopped"));

        Module1.PictureTextMode = CardKind::Text;
        Module1.RandomSeqMode = CardOrder::StepThrough;
        w1().Auto->setChecked(true);
        w1().KeepScore->setChecked(true);
        QVERIFY(tray().choose("Start"));
        QCOMPARE(caption(w1().MyRun), QStringLiteral("Stop"));
        QVERIFY(!tray().item("Start"));
        QVERIFY(tray().item("Pause")->enabled);
        QCOMPARE(tray().toolTip, QStringLiteral("Recallo: running"));

        play("tick tick tick wrong");
        QCOMPARE(tray().toolTip, QStringLiteral("Recallo: running\nScore 66% (2 correct, 1 incorrect)"));

        QVERIFY(tray().choose("Pause"));
        QCOMPARE(caption(w1().PauseContinue), QStringLiteral("Continue"));
        QVERIFY(tray().toolTip.startsWith(QStringLiteral("Recallo: paused\n")));
        QVERIFY(tray().choose("Continue"));
        QCOMPARE(caption(w1().PauseContinue), QStringLiteral("Pause"));

        play("idle3 poll");
        QVERIFY(tray().toolTip.startsWith(QStringLiteral("Recallo: Paused: away\n")));

        // The pause guard after the down arrow disables the item as the button.
        w1().PauseContinue->setEnabled(false);
        QVERIFY(!tray().choose("Continue"));
        QCOMPARE(caption(w1().PauseContinue), QStringLiteral("Continue"));

        QVERIFY(tray().choose("Stop"));
        QCOMPARE(caption(w1().MyRun), QStringLiteral("Start"));
        QVERIFY(tray().item("Start")->enabled);

        w1().hide();
        QVERIFY(tray().choose("Show Control Panel"));
        QVERIFY(w1().isVisible());
    }

    void trayIconFollowsItsSetting_data() {
        QTest::addColumn<bool>("setting");
        QTest::newRow("icon wanted") << true;
        QTest::newRow("icon not wanted") << false;
    }
    void trayIconFollowsItsSetting() {
        QFETCH(bool, setting);
        prefModule.ShowTrayIcon = setting;
        QVERIFY(prefModule.savePrefs());
        discardProgramWindows();
        tray().items.clear();
        f.start();
        QCOMPARE(tray().visible, setting);
        QCOMPARE(tray().items.isEmpty(), !setting);
        // Changed in Setup, it takes effect at once.
        w2().ShowTrayIcon->setChecked(!setting);
        QCOMPARE(prefModule.ShowTrayIcon, !setting);
        QCOMPARE(tray().visible, !setting);
    }

    // While a large phrase file loads, the tray says so and offers no Start.
    void trayTellsOfALoadingPhraseFile() {
        f.restart();
        w1().phrasesLoading(40);
        QCOMPARE(tray().toolTip, QStringLiteral("Recallo: Loading phrases… 40%"));
        QVERIFY(!tray().item("Start")->enabled);
        w1().phrasesLoaded();
        QCOMPARE(tray().toolTip, QStringLiteral("Recallo: stopped"));
        QVERIFY(tray().item("Start")->enabled);
    }
};

RECALLO_TEST_MAIN(RunWaitsForUserTest)
#include "test_runWaitsForUser.moc"
