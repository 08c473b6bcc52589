#pragma once
// Names as in docs/GLOSSARY.md.
#include <QLabel>

#include "platform/RecalloWindow.h"

// Shows the running version and starts the update check.
class selfTest : public RecalloWindow {
    Q_OBJECT
public:
    selfTest();

    QLabel* StaticText1;
    QLabel* StaticText2;
    PushButton* PushButton1;

    void StaticText2_Open();
    void PushButton1_Action();

protected:
    void controlsOpen() override;
    void Event_Open() override;
};
