#pragma once
// Names as in docs/GLOSSARY.md.
#include <QLabel>

#include "platform/RecalloWindow.h"

// The program's name, version and credits, with links to the author and the web site.
class AboutBox : public RecalloWindow {
    Q_OBJECT
public:
    AboutBox();

    QLabel* StaticText1;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QLabel* StaticText2;
    PushButton* PushButton1;
    PushButton* PushButton2;

    void StaticText4_Open();
    void PushButton1_Action();
    void PushButton2_Action();

protected:
    void controlsOpen() override;
    void Event_Open() override;
};
