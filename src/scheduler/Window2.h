#pragma once
// PLACEHOLDER until the Setup window lands: the controls and timers that
// start-up and the Control Panel use.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>

#include "platform/RecalloWindow.h"
#include "platform/Timer.h"

class Window2 : public RecalloWindow {
    Q_OBJECT
public:
    Window2();

    QSlider* Slider1;
    QSlider* Slider2;
    Timer* FlashTimer;
    Timer* FlashTime;
    Timer* PictureFlashTimer;
    Timer* PictureFlashTime;
    QRadioButton* Text;
    QRadioButton* Picture;
    QCheckBox* MyBold;
    QComboBox* FontSize;
};
