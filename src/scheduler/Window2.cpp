#include "scheduler/Window2.h"
#include "help/MenuBars.h"

Window2::Window2()
    : RecalloWindow(QStringLiteral("Recallo Setup"), QSize(335, 440), false),
      Slider1(new QSlider(Qt::Horizontal, content())),
      Slider2(new QSlider(Qt::Horizontal, content())),
      FlashTimer(new Timer(this, Timer::ModeOff, 35000)),
      FlashTime(new Timer(this, Timer::ModeOff, 35)),
      PictureFlashTimer(new Timer(this, Timer::ModeOff, 35000)),
      PictureFlashTime(new Timer(this, Timer::ModeOff, 35)),
      Text(new QRadioButton(QStringLiteral("Text"), content())),
      Picture(new QRadioButton(QStringLiteral("Picture"), content())),
      MyBold(new QCheckBox(QStringLiteral("Bold"), content())),
      FontSize(new QComboBox(content())) {
    setMenuBar(makeMenuBar1(this));
    Slider1->setRange(1000, 10000);
    Slider1->setValue(5000);
    Slider2->setRange(3000, 30000);
    Slider2->setValue(10000);
    Text->setChecked(true);
    MyBold->setChecked(true);
    FontSize->setEditable(true);
    FontSize->addItems({QStringLiteral("Normal"), QStringLiteral("Up One"), QStringLiteral("Down One")});
}
