#pragma once
// Names as in docs/GLOSSARY.md.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include "core/Modes.h"
#include "core/RunWindows.h"
#include "platform/RecalloWindow.h"
#include "platform/Timer.h"

// The support page that "Support Wrenfield" opens.
inline constexpr const char* SupportPageUrl = "https://www.example.com/recallo/support";

// The Setup window: the settings of a run, and the four timers that flash
// the cards of an automatic run. It lives hidden for the whole program.
class Window2 : public RecalloWindow, public FlashScheduler {
    Q_OBJECT
public:
    Window2();

    // Tells the user there are no phrases, stops the text timer and opens
    // the Phrase Maintenance window so that phrases can be added.
    void reportNoPhrases() override;
    // The step the font size box shows: its text read as one of its items,
    // in any letter case; None for other typed text.
    FontStep shownFontStep() const override;
    bool cardTextBold() const override;

    QSlider* Slider1;  // on-screen time, ms
    QLabel* StaticText1;
    QLabel* Medium;
    QLabel* High;
    QLabel* StaticText2;
    PushButton* Kagi1;
    QLabel* Time;
    QSlider* Slider2;  // period between displays, ms
    QLabel* StaticText3;
    QLabel* StaticText4;
    QLabel* StaticText5;
    QLabel* StaticText6;
    QLabel* StaticText10;
    QFrame* Separator1;
    QLabel* Time1;
    Timer* FlashTimer;         // repeating, the period: the next text card of an automatic run
    Timer* FlashTime;          // once, the on-screen time: hides the text card
    Timer* PictureFlashTimer;  // repeating, the period: the next picture card
    Timer* PictureFlashTime;   // once, the on-screen time: hides the picture card
    QLabel* StaticText11;
    QGroupBox* Mode;
    QRadioButton* Text;
    QRadioButton* Picture;
    PushButton* TextColor;
    QFrame* MyText;  // colour sample
    QCheckBox* MyBold;
    QLabel* StaticText14;
    QComboBox* FontSize;
    QGroupBox* GroupBox1;
    QRadioButton* UseRandom;
    QRadioButton* StepThrough;
    QRadioButton* WeakCardsFirst;  // the weakest cards first, otherwise like random
    QCheckBox* PauseWhenAway;
    QSpinBox* AwayMinutes;
    QLabel* AwayMinutesLabel;
    QCheckBox* HoldForFullScreen;
    QCheckBox* ShowTrayIcon;
    PushButton* Win2Close;
    QComboBox* ComboBox1;  // out of sight; takes the focus after a font size choice

    int onscreenTime() const override;
    void startFlashes(CardKind kind) override;
    void resumeFlashes(CardKind kind) override;
    // Turns off the two repeating timers: no new card comes.
    void stopFlashTimers() override;
    // Shows the current text card: arms its hide timer, then shows and draws
    // the text overlay.
    void flashTextCard() override;
    // Shows the picture canvas and refreshes it; its painter chooses the picture.
    void flashPictureCard() override;
    void hidePictureAfterOnscreenTime() override;
    void takeCardsOffScreen() override;
    void openSetup(int left, int top) override;

    void Slider1_ValueChanged();
    void Slider2_ValueChanged();
    void Text_Action();
    void Picture_Action();
    void MyBold_Action();
    void FontSize_Change();
    void TextColor_Action();
    void UseRandom_Action();
    void StepThrough_Action();
    void WeakCardsFirst_Action();
    void Win2Close_Action();
    void Kagi1_Action();
    void PauseWhenAway_Action();
    void AwayMinutes_ValueChanged();
    void HoldForFullScreen_Action();
    void ShowTrayIcon_Action();

    void FlashTimer_Action();
    void FlashTime_Action();
    void PictureFlashTimer_Action();
    void PictureFlashTime_Action();

protected:
    void controlsOpen() override;
    void Event_Open() override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The constructor's steps, after the controls are made.
    void setDesignValues();
    void layOut();
    void connectHandlers();
    void Slider1_Open();
    void Slider2_Open();
    void FontSize_Open();
    bool phraseTableEmpty() const;
    // Text cards with an empty table: the user is told and the table shown.
    void checkPhrasesForText();
    Timer* flashTimerOf(CardKind kind) const;
    void showColor();
};
