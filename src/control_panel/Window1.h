#pragma once
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/ListBox.h"
#include "platform/RecalloWindow.h"
#include "platform/Timer.h"

// The Control Panel: the program's main window.
class Window1 : public RecalloWindow {
    Q_OBJECT
public:
    Window1();

    PushButton* MyRun;
    PushButton* Setup;
    QGroupBox* GroupBox1;
    QRadioButton* Auto;
    QRadioButton* Manual;
    PushButton* NextFlash;
    PushButton* PauseContinue;
    PushButton* ShowAnswer;
    QLineEdit* Answer;
    Timer* Timer1;
    PushButton* Scramble;
    PushButton* Sort;
    ListBox* Phrases;  // the flash list, never shown
    QCheckBox* KeepScore;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLineEdit* Correct;
    QLineEdit* Incorrect;
    PushButton* WrongAnswer;
    QLineEdit* Score;
    QLabel* StaticText3;
    ListBox* MissedPhrases;  // the missed list, never shown
    Timer* Timer2;
    Timer* Timer3;
    Timer* Timer4;
    Timer* DisablePause;

    // A run is in progress exactly while MyRun shows "Stop".
    bool runInProgress() const;

protected:
    void controlsOpen() override;
    void Event_Open() override;
    void Event_Close() override;
    void Event_Moved() override;
    bool Event_KeyDown(QKeyEvent* event) override;

private:
    void Auto_Open();
    void Manual_Open();
    void KeepScore_Open();
    void NextFlash_Open();
};
