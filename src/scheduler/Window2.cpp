#include "scheduler/Window2.h"

#include <QCloseEvent>
#include <algorithm>

#include "app/App.h"
#include "app/ImplicitInstance.h"
#include "app/Module1.h"
#include "help/MenuBars.h"
#include "library/Maintenance.h"
#include "overlay/MyOverlay.h"
#include "overlay/MyOverlayWindowMBS.h"
#include "platform/Controls.h"
#include "platform/Platform.h"
#include "prefs/ModeWords.h"
#include "prefs/prefModule.h"
#include "scheduler/FlashTimes.h"

namespace {

QLabel* label(const QString& text, QWidget* parent, bool isBold = false) {
    return bold(new QLabel(text, parent), isBold);
}

QLabel* secondsLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setFont(QFont(QStringLiteral("Arial"), -1, QFont::Bold));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QRadioButton* radio(const QString& text, QWidget* parent, bool isBold = false) {
    return bold(new QRadioButton(text, parent), isBold);
}

QString secondsText(int ms) { return QString::number(ms / 1000) + QStringLiteral(" sec"); }

// Sets a slider from code and runs its handler once, also when the value
// does not change (Qt then emits nothing) or is brought into range.
void openSlider(QSlider* slider, int value, void (Window2::*handler)(), Window2* window) {
    const int before = slider->value();
    slider->setValue(value);
    if (slider->value() == before)
        (window->*handler)();
}

// A colour component stored as text; missing or non-numeric gives 0.
int colorComponent(const QString& rgb, int n) {
    return std::clamp(leadingNumber(commaField(rgb, n)), 0, 255);
}

// The item of the font size box for a step; the items are in the order of
// the steps.
int fontSizeItem(FontStep step) { return step == FontStep::None ? -1 : int(step) - int(FontStep::Normal); }

FontStep fontStepOfItem(int item) {
    return item >= 0 && item <= int(FontStep::DownOne) - int(FontStep::Normal)
               ? FontStep(item + int(FontStep::Normal))
               : FontStep::None;
}

const QString NoPhrasesMessage = QStringLiteral(
    "There are no phrases loaded.  I will open the Phrase Maintenance window so that you can add phrases.");
const QString NoPicturesMessage = QStringLiteral(
    "There are no jpg pictures in the Users/~/Documents/RCPictures folder.  To use the Pictures mode, you "
    "must "
    "add jpg pictures to this folder.");

}  // namespace

Window2::Window2()
    : RecalloWindow(QStringLiteral("Recallo Setup"), QSize(335, 440), false),
      Slider1(new QSlider(Qt::Horizontal, content())),
      StaticText1(label(QStringLiteral("1 sec"), content())),
      Medium(label(QStringLiteral("5 sec"), content())),
      High(label(QStringLiteral("10 sec"), content())),
      StaticText2(label(QStringLiteral("On-Screen Time"), content(), true)),
      Kagi1(new PushButton(QStringLiteral("Support Wrenfield"), content())),
      Time(secondsLabel(QStringLiteral("1 sec"), content())),
      Slider2(new QSlider(Qt::Horizontal, content())),
      StaticText3(label(QStringLiteral("Period Between Displays"), content(), true)),
      StaticText4(label(QStringLiteral("10 sec"), content())),
      StaticText5(label(QStringLiteral("3 sec"), content())),
      StaticText6(label(QStringLiteral("30 sec"), content())),
      StaticText10(label(QStringLiteral("20 sec"), content())),
      Separator1(new QFrame(content())),
      Time1(secondsLabel(QStringLiteral("10 sec"), content())),
      FlashTimer(new Timer(this, Timer::ModeOff, 35000)),
      FlashTime(new Timer(this, Timer::ModeOff, 35)),
      PictureFlashTimer(new Timer(this, Timer::ModeOff, 35000)),
      PictureFlashTime(new Timer(this, Timer::ModeOff, 35)),
      StaticText11(label(QStringLiteral("Choose Mode:"), content(), true)),
      Mode(bold(new QGroupBox(QStringLiteral("Modes"), content()))),
      Text(radio(QStringLiteral("Text"), Mode)),
      Picture(radio(QStringLiteral("Picture"), Mode)),
      TextColor(new PushButton(QStringLiteral("Set Text Color"), content())),
      MyText(new QFrame(content())),
      MyBold(new QCheckBox(QStringLiteral("Bold"), content())),
      StaticText14(label(QStringLiteral("Font Size"), content(), true)),
      FontSize(new QComboBox(content())),
      GroupBox1(bold(new QGroupBox(QStringLiteral("Selection Mode"), content()))),
      UseRandom(radio(QStringLiteral("Use Random"), GroupBox1, true)),
      StepThrough(radio(QStringLiteral("Step Through"), GroupBox1, true)),
      Win2Close(new PushButton(QStringLiteral("Done"), content())),
      ComboBox1(new QComboBox(content())) {
    setMenuBar(makeMenuBar1(this));

    // On-screen time.
    StaticText2->setGeometry(15, 10, 200, 20);
    Time->setGeometry(230, 10, 90, 20);
    Slider1->setGeometry(15, 34, 305, 22);
    Slider1->setRange(OnscreenTimeMin, OnscreenTimeMax);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(1);
    Slider1->setTracking(true);
    Slider1->setValue(DefaultOnscreenTime);
    StaticText1->setGeometry(15, 56, 60, 16);
    Medium->setGeometry(15 + 305 * 4 / 9 - 30, 56, 60, 16);
    Medium->setAlignment(Qt::AlignCenter);
    High->setGeometry(260, 56, 60, 16);
    High->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    Separator1->setGeometry(15, 80, 305, 4);

    // Period between displays.
    StaticText3->setGeometry(15, 90, 210, 20);
    Time1->setGeometry(230, 90, 90, 20);
    Slider2->setGeometry(15, 114, 305, 22);
    Slider2->setRange(PeriodBetweenFlashesMin, PeriodBetweenFlashesMax);
    Slider2->setSingleStep(1);
    Slider2->setPageStep(20);
    Slider2->setTracking(true);
    Slider2->setValue(DefaultPeriodBetweenFlashes);
    StaticText5->setGeometry(15, 136, 60, 16);
    StaticText4->setGeometry(15 + 305 * 7 / 27 - 30, 136, 60, 16);
    StaticText4->setAlignment(Qt::AlignCenter);
    StaticText10->setGeometry(15 + 305 * 17 / 27 - 30, 136, 60, 16);
    StaticText10->setAlignment(Qt::AlignCenter);
    StaticText6->setGeometry(260, 136, 60, 16);
    StaticText6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Kind of card and how text cards look.
    StaticText11->setGeometry(15, 164, 150, 20);
    Mode->setGeometry(15, 186, 140, 76);
    Text->setGeometry(12, 24, 120, 22);
    Picture->setGeometry(12, 48, 120, 22);
    Text->setChecked(true);
    TextColor->setGeometry(170, 188, 122, 30);
    MyText->setGeometry(300, 193, 20, 20);
    MyText->setFrameShape(QFrame::Box);
    MyText->setLineWidth(1);
    MyText->setAutoFillBackground(true);
    MyBold->setGeometry(172, 230, 140, 22);
    MyBold->setChecked(true);
    StaticText14->setGeometry(15, 276, 90, 24);
    FontSize->setGeometry(110, 276, 140, 26);
    FontSize->setEditable(true);
    FontSize->setInsertPolicy(QComboBox::NoInsert);
    for (FontStep step : {FontStep::Normal, FontStep::UpOne, FontStep::DownOne})
        FontSize->addItem(shownText(step));

    // Order of the cards.
    GroupBox1->setGeometry(15, 314, 305, 60);
    UseRandom->setGeometry(12, 26, 140, 22);
    StepThrough->setGeometry(155, 26, 140, 22);
    UseRandom->setChecked(true);

    Kagi1->setGeometry(15, 396, 170, 30);
    Win2Close->setGeometry(230, 396, 90, 30);
    Win2Close->setDefault(true);
    ComboBox1->setGeometry(400, 10, 40, 22);    // beyond the right edge
    ComboBox1->setFocusPolicy(Qt::ClickFocus);  // out of the Tab order; code gives it the focus
    QPalette sample = MyText->palette();
    sample.setColor(QPalette::Window, Qt::white);
    sample.setColor(QPalette::WindowText, Qt::black);
    MyText->setPalette(sample);

    connect(Slider1, &QSlider::valueChanged, this, &Window2::Slider1_ValueChanged);
    connect(Slider2, &QSlider::valueChanged, this, &Window2::Slider2_ValueChanged);
    connect(Text, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Text_Action();
    });
    connect(Picture, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Picture_Action();
    });
    connect(MyBold, &QCheckBox::toggled, this, &Window2::MyBold_Action);
    connect(FontSize, &QComboBox::currentIndexChanged, this, &Window2::FontSize_Change);
    connect(TextColor, &QPushButton::clicked, this, &Window2::TextColor_Action);
    connect(UseRandom, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            UseRandom_Action();
    });
    connect(StepThrough, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            StepThrough_Action();
    });
    connect(Win2Close, &QPushButton::clicked, this, &Window2::Win2Close_Action);
    connect(Kagi1, &QPushButton::clicked, this, &Window2::Kagi1_Action);
    FlashTimer->Action = [this] { FlashTimer_Action(); };
    FlashTime->Action = [this] { FlashTime_Action(); };
    PictureFlashTimer->Action = [this] { PictureFlashTimer_Action(); };
    PictureFlashTime->Action = [this] { PictureFlashTime_Action(); };
}

// ---- Opening ----

void Window2::controlsOpen() {
    Slider1_Open();
    Slider2_Open();
    FontSize_Open();
}

void Window2::Slider1_Open() {
    // Slider1's rule pushes the period up against Slider2's design value;
    // the stored period is what Slider2 opens with, so it survives that.
    const int storedPeriod = Module1.PeriodBetweenFlashes;
    openSlider(Slider1, Module1.OnscreenTime, &Window2::Slider1_ValueChanged, this);
    Module1.PeriodBetweenFlashes = storedPeriod;
    runPanel().onscreenTimeChanged(Slider1->value());
}

void Window2::Slider2_Open() {
    openSlider(Slider2, Module1.PeriodBetweenFlashes, &Window2::Slider2_ValueChanged, this);
}

void Window2::FontSize_Open() {
    if (const int item = fontSizeItem(fontStepFromStoredWord(prefModule.MyFontSize)); item >= 0)
        FontSize->setCurrentIndex(item);
}

void Window2::Event_Open() {
    FlashTime->setPeriod(Slider1->value());
    PictureFlashTime->setPeriod(Slider1->value());
    FlashTimer->setPeriod(Slider2->value());
    PictureFlashTimer->setPeriod(Slider2->value());

    if (Module1.PictureTextMode == CardKind::Picture)
        Picture->setChecked(true);
    else
        Text->setChecked(true);
    if (Module1.RandomSeqMode == CardOrder::Random)
        UseRandom->setChecked(true);
    else
        StepThrough->setChecked(true);
    if (Text->isChecked() && phraseTableEmpty())
        reportNoPhrases();

    const QString& rgb = prefModule.RGBcolor;
    Module1.myColor = QColor(colorComponent(rgb, 1), colorComponent(rgb, 2), colorComponent(rgb, 3));
    showColor();

    MyBold->setChecked(prefModule.MyFontBold);

    if (const FontStep step = fontStepFromStoredWord(prefModule.MyFontSize); step != FontStep::None) {
        FontSize->setEditText(shownText(step));
        Module1.TextScale = step;
    }
    update();
}

// ---- The two times ----

void Window2::Slider1_ValueChanged() {
    // The period stays at least two seconds longer than the on-screen time.
    if (!(Slider1->value() + MinimumGapBetweenCards < Slider2->value()))
        Slider2->setValue(Slider1->value() + MinimumGapBetweenCards);
    Time->setText(secondsText(Slider1->value()));
    Module1.OnscreenTime = Slider1->value();
    FlashTime->setPeriod(Slider1->value());
    PictureFlashTime->setPeriod(Slider1->value());
    runPanel().onscreenTimeChanged(Slider1->value());
}

void Window2::Slider2_ValueChanged() {
    if (Slider2->value() < Slider1->value() + MinimumGapBetweenCards)
        Slider2->setValue(Slider1->value() + MinimumGapBetweenCards);  // snaps back; runs this handler again
    Time1->setText(secondsText(Slider2->value()));
    FlashTimer->setPeriod(Slider2->value());
    Module1.PeriodBetweenFlashes = Slider2->value();
    PictureFlashTimer->setPeriod(Slider2->value());
}

// ---- Kind of card ----

bool Window2::phraseTableEmpty() const { return implicitInstance<Maintenance>().Wordwell->ListCount() == 0; }

void Window2::reportNoPhrases() {
    platform().dialogs->msgBox(NoPhrasesMessage);
    FlashTimer->setMode(Timer::ModeOff);
    implicitInstance<Maintenance>().Show();
}

void Window2::Text_Action() {
    if (phraseTableEmpty())
        reportNoPhrases();
    PictureFlashTimer->setMode(Timer::ModeOff);
    Module1.PictureTextMode = CardKind::Text;
    // A preview of the current phrase; it stays until something hides it.
    Module1.w->Show();
    Module1.w->drawwindow();
}

void Window2::Picture_Action() {
    App().getListOfImageFiles();
    if (Module1.NumPictures < 1) {
        platform().dialogs->msgBox(NoPicturesMessage);
        FlashTimer->setMode(Timer::ModeOff);
        Module1.TheText.clear();
        Module1.w->Hide();
        Text->setChecked(true);
        return;
    }
    Module1.pictureCardsChosen();
    Module1.w->Hide();
    FlashTimer->setMode(Timer::ModeOff);
    Module1.PictureTextMode = CardKind::Picture;
}

// ---- How text cards look ----

void Window2::MyBold_Action() { prefModule.MyFontBold = MyBold->isChecked(); }

void Window2::FontSize_Change() {
    if (const FontStep step = fontStepOfItem(FontSize->currentIndex()); step != FontStep::None)
        prefModule.MyFontSize = storedWord(step);
    ComboBox1->setFocus();
}

void Window2::showColor() {
    QPalette p = MyText->palette();
    p.setColor(QPalette::Window, Module1.myColor);
    MyText->setPalette(p);
}

void Window2::TextColor_Action() {
    QColor color = Module1.myColor;
    platform().dialogs->selectColor(color, QStringLiteral("Select a Color"));  // cancelled: unchanged
    Module1.myColor = color;
    showColor();
    prefModule.RGBcolor = QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

// ---- Order, Done and the support page ----

void Window2::UseRandom_Action() { Module1.RandomSeqMode = CardOrder::Random; }

void Window2::StepThrough_Action() { Module1.RandomSeqMode = CardOrder::StepThrough; }

void Window2::Win2Close_Action() {
    if (UseRandom->isChecked())
        prefModule.Mode = wordOf(CardOrder::Random);
    else if (StepThrough->isChecked())
        prefModule.Mode = wordOf(CardOrder::StepThrough);
    runPanel().setupClosed();
    Visible(false);
    // The preview of a chosen text leaves with the window.
    if (Module1.w)
        Module1.w->Hide();
}

// The window has no close box; a close asked for some other way (a window
// manager's shortcut) is taken as "Done", so the window and its timers live on.
void Window2::closeEvent(QCloseEvent* event) {
    event->ignore();
    Win2Close->click();
}

void Window2::Kagi1_Action() { platform().desktop->openUrl(QString::fromLatin1(SupportPageUrl)); }

// ---- The flash scheduler ----

FlashScheduler& flashScheduler() { return implicitInstance<Window2>(); }

int Window2::onscreenTime() const { return Slider1->value(); }

// The repeating timer that brings the cards of `kind`.
Timer* Window2::flashTimerOf(CardKind kind) const {
    switch (kind) {
        case CardKind::Text:
            return FlashTimer;
        case CardKind::Picture:
            return PictureFlashTimer;
        case CardKind::None:
            break;
    }
    return nullptr;
}

void Window2::startFlashes(CardKind kind) {
    if (Timer* timer = flashTimerOf(kind)) {
        timer->setPeriod(FirstCardDelay);
        timer->setMode(Timer::ModeMultiple);
    }
}

void Window2::resumeFlashes(CardKind kind) {
    if (Timer* timer = flashTimerOf(kind))
        timer->setMode(Timer::ModeMultiple);
}

void Window2::hidePictureAfterOnscreenTime() { PictureFlashTime->setMode(Timer::ModeSingle); }

void Window2::openSetup(int left, int top) {
    stopFlashTimers();
    Top(top);
    Left(left);
    Visible(true);
}

void Window2::stopFlashTimers() {
    FlashTimer->setMode(Timer::ModeOff);
    PictureFlashTimer->setMode(Timer::ModeOff);
}

void Window2::flashTextCard() {
    FlashTime->setMode(Timer::ModeSingle);
    Module1.w->Show();
    Module1.w->drawwindow();
}

void Window2::flashPictureCard() {
    Module1.CT = Module1.myEasyOverlay->Context();
    Module1.myEasyOverlay->Show();
    Module1.myEasyOverlay->Refresh();
}

// Next text card: count the one on screen, choose the next, show it.
void Window2::FlashTimer_Action() {
    FlashTimer->setPeriod(Slider2->value());
    RunPanel& panel = runPanel();
    panel.scorePreviousCard();
    panel.takeTextCard(Module1.nextAutomaticTextCard(Module1.RandomSeqMode, panel.cardCounts(), Module1.R));
    panel.textCardFlashed();
    Module1.StartFlag = false;
    flashTextCard();
}

void Window2::FlashTime_Action() { Module1.w->Hide(); }

// Next picture card: count the previous one; the canvas's painter chooses
// and draws the picture and arms its hide timer.
void Window2::PictureFlashTimer_Action() {
    PictureFlashTimer->setPeriod(Slider2->value());
    RunPanel& panel = runPanel();
    panel.scorePreviousCard();
    panel.pictureCardFlashed();
    flashPictureCard();
}

void Window2::PictureFlashTime_Action() { Module1.myEasyOverlay->Hide(); }
