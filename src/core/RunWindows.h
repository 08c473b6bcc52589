#pragma once
#include "core/RunState.h"

class QWidget;

// The two windows of a run and what each asks of the other. The Control
// Panel starts, pauses and steps the run; the Setup window's timers flash the
// cards of an automatic run. Each side is declared here and implemented by
// its window, so neither window includes the other.

// What the flash timers and the picture canvas ask of the Control Panel.
class RunPanel {
public:
    // How many cards the flash list, the missed list and the picture list hold.
    virtual CardCounts cardCounts() const = 0;
    // Makes `card` of the flash list or the missed list the card on screen
    // (Module1.TheText and TheAnswer).
    virtual void takeTextCard(CardRef card) = 0;
    // Counts the card on screen correct when scoring is on, a card has been
    // shown and it was not marked incorrect; shows the new count.
    virtual void scorePreviousCard() = 0;
    // A text card of an automatic run came: it can be marked incorrect at once.
    virtual void textCardFlashed() = 0;
    // A picture card came: it can be marked incorrect shortly after.
    virtual void pictureCardFlashed() = 0;
    // "Next" waits this long after a card of a manual run.
    virtual void onscreenTimeChanged(int ms) = 0;
    // Setup's "Done": the Control Panel takes over again.
    virtual void setupClosed() = 0;
    // The picture file a missed picture card replays.
    virtual QString missedPictureFile(int row) const = 0;

protected:
    ~RunPanel() = default;
};

// What the Control Panel and the card painters ask of the Setup window.
class FlashScheduler {
public:
    // The on-screen time the Setup window shows, in ms.
    virtual int onscreenTime() const = 0;
    // The font size step the Setup window shows; None for typed text that is
    // no item.
    virtual FontStep shownFontStep() const = 0;
    // Whether text cards are drawn bold (the Setup window's check box).
    virtual bool cardTextBold() const = 0;
    // Tells the user there are no phrases and opens Phrase Maintenance.
    virtual void reportNoPhrases() = 0;
    // An automatic run of `kind` cards begins: the first card comes at once.
    virtual void startFlashes(CardKind kind) = 0;
    // The repeating timer of `kind` runs again at its period.
    virtual void resumeFlashes(CardKind kind) = 0;
    // No new card comes.
    virtual void stopFlashTimers() = 0;
    // Shows the card on screen now and hides it after the on-screen time.
    virtual void flashTextCard() = 0;
    virtual void flashPictureCard() = 0;
    // The card on screen goes at once, and its hide timer with it.
    virtual void takeCardsOffScreen() = 0;
    // Arms the picture card's hide timer by itself.
    virtual void hidePictureAfterOnscreenTime() = 0;
    // Opens the Setup window with its top-left corner at `left`, `top`.
    virtual void openSetup(int left, int top) = 0;

protected:
    ~FlashScheduler() = default;
};

// The Control Panel and the Setup window, made on first use.
RunPanel& runPanel();
FlashScheduler& flashScheduler();
// The Control Panel's window while it is open; null otherwise (nothing is made).
const QWidget* controlPanelWindow();
