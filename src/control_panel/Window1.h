#pragma once
// Names as in docs/GLOSSARY.md.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <chrono>
#include <deque>
#include <random>

#include "core/PanelAction.h"
#include "core/RunWindows.h"
#include "platform/ListBox.h"
#include "platform/RecalloWindow.h"
#include "platform/Timer.h"

// Why a run waits by itself for the user to be able to see its cards.
enum class RunHold { None, Away, Locked, FullScreen };
using RunClock = std::chrono::steady_clock;

// The Control Panel: the program's main window.
class Window1 : public RecalloWindow, public RunPanel {
    Q_OBJECT
public:
    // At the program's start the panel is on screen before its controls are
    // made: making them matches fonts, which takes longest. Elsewhere it is
    // made whole and shown later.
    enum class Appear { WhenShown, BeforeControls };
    explicit Window1(Appear appear = Appear::WhenShown);

    PushButton* MyRun = nullptr;
    PushButton* Setup = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* Auto = nullptr;
    QRadioButton* Manual = nullptr;
    PushButton* NextFlash = nullptr;
    PushButton* PauseContinue = nullptr;
    PushButton* ShowAnswer = nullptr;
    QLineEdit* Answer = nullptr;
    Timer* Timer1 = nullptr;  // once, 1 s after "Show Answer": empties the answer field
    PushButton* Scramble = nullptr;
    PushButton* Sort = nullptr;
    ListBox* Phrases = nullptr;  // the flash list, never shown
    QCheckBox* KeepScore = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLineEdit* Correct = nullptr;
    QLineEdit* Incorrect = nullptr;
    PushButton* WrongAnswer = nullptr;
    QLineEdit* Score = nullptr;
    QLabel* StaticText3 = nullptr;
    ListBox* MissedPhrases = nullptr;  // the missed list, never shown
    Timer* Timer2 = nullptr;           // repeating, 50 ms: polls the arrow keys
    Timer* Timer3 = nullptr;           // once, 0.5 s after a picture card: enables "Incorrect"
    Timer* Timer4 = nullptr;           // once, the on-screen time after "Next": enables "Next"
    Timer* DisablePause = nullptr;     // once, 0.5 s after the down arrow: enables "Pause"/"Continue"
    QLabel* RunStatus = nullptr;       // why a run paused by itself; empty otherwise
    QLabel* CardCount = nullptr;       // the cards in play: "30 cards", "120 pictures"
    QLabel* SampleHint = nullptr;      // shown while the cards are the sample list: how to get one's own

    // Shows how many cards are in play, and the hint while they are the samples.
    void showCardsInPlay();

    // A run is in progress exactly while MyRun shows "Stop".
    bool runInProgress() const;

    // The user cannot see cards now: an automatic run pauses (one the user
    // paused stays as it is), the card on screen goes without being counted,
    // and RunStatus says why. Cards counted since `awaySince`, when the user
    // left, stay counted until Continue asks whether they count. A
    // full-screen window also makes the arrow keys wait, in manual runs too.
    void holdRun(RunHold why, RunClock::time_point awaySince = RunClock::time_point::max());
    // The user can see cards again: a run that holdRun paused continues.
    void releaseRun();
    RunHold heldFor() const { return heldFor_; }

    // The phrase file loads on a worker thread: RunStatus shows how far,
    // and Start waits until the flash list is filled.
    void phrasesLoading(int percent);
    void phrasesLoaded();

    CardCounts cardCounts() const override;
    void takeTextCard(CardRef card) override;
    void scorePreviousCard() override;
    void textCardFlashed() override;
    void pictureCardFlashed() override;
    void onscreenTimeChanged(int ms) override;
    void setupClosed() override;
    // The picture file a missed picture card replays. The answer in column 1
    // may have been cut for display; column 3 keeps the name of the file shown.
    QString missedPictureFile(int row) const override;
    // The cards a run of `kind` draws from: phrases by their text in the
    // flash list's order, pictures by their file name.
    QStringList cardNames(CardKind kind) const;

    void MyRun_Action();
    void Setup_Action();
    void Auto_Action();
    void Manual_Action();
    void NextFlash_Action();
    void Timer4_Action();
    void ShowAnswer_Action();
    void Timer1_Action();
    void WrongAnswer_Action();
    void Timer3_Action();
    void KeepScore_Action();
    void PauseContinue_Action();
    void DisablePause_Action();
    void Timer2_Action();
    void Scramble_Action();
    void Sort_Action();

    // One press of an arrow key (VirtualKey), as the key poll makes it:
    // nothing outside a run, and a disabled button ignores it.
    void pressArrowKey(int keyCode);
    // An action a later launch asked for (`recallo --next`): the press of
    // its arrow key, or of Start or Stop when the run is not already so.
    void panelAction(PanelAction action);

Q_SIGNALS:
    // The run started, stopped, paused, continued or was held.
    void runChanged();

protected:
    void controlsOpen() override;
    void Event_Open() override;
    void Event_Close() override;
    void Event_Moved() override;
    bool Event_KeyDown(QKeyEvent* event) override;

private:
    // The constructor's steps.
    void makeControls();
    void layOut();
    void setDesignState();
    void connectHandlers();
    // The list of the Control Panel that holds a run's cards of `list`
    // (the flash list or the missed list).
    ListBox* cardList(CardList list) const;

    void Auto_Open();
    void Manual_Open();
    void KeepScore_Open();
    void NextFlash_Open();

    void startRun();
    void stopRun();
    void pauseRun();
    void continueRun();
    void showScore();
    void setScoreControlsEnabled(bool enabled);
    void showOrderCaptions(bool scrambled);

    void keyPollFollowsRun();
    bool upWasDown_ = false;  // the up arrow at the previous poll
    void showHold(RunHold why);
    RunHold heldFor_ = RunHold::None;
    int phrasesLoadingPercent_ = -1;  // -1: not loading
    bool setupOpen_ = false;
    void showStartAvailable();
    // When the card on screen came, and when each card counted correct came
    // (those of the last half hour, the longest time away).
    void cardShown() { cardShownAt_ = RunClock::now(); }
    void holdCardsShownSince(RunClock::time_point since);
    // Continue after an away pause: asks whether the cards shown meanwhile count.
    void askAboutAwayCards();
    // The correct count and the score again, after cards came off it.
    void showRightCount();
    RunClock::time_point cardShownAt_;
    std::deque<RunClock::time_point> countedCardsShownAt_;

public:
    // Scramble's generator for the picture list; the run's own is left alone.
    std::mt19937 pictureShuffle{std::random_device{}()};
};
