// Names as in docs/GLOSSARY.md.
#include "scheduler/Window2.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QWheelEvent>
#include <algorithm>

#include "core/AppCommands.h"
#include "core/FlashTimes.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "help/Links.h"
#include "help/MenuBars.h"
#include "library/Maintenance.h"
#include "library/PictureFolder.h"
#include "overlay/MyOverlay.h"
#include "overlay/MyOverlayWindowMBS.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Layouts.h"
#include "platform/Platform.h"
#include "prefs/ModeWords.h"
#include "prefs/prefModule.h"

namespace {

// Parented to the window's content, so Qt's object tree deletes the label with the window.
QLabel* label(const QString& text, QWidget* parent, bool isBold = false) {
    return bold(new QLabel(text, parent), isBold);
}

// The readout at the right end of each slider's title row, kept against the right margin.
QLabel* secondsLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setFont(desktopFont(QStringLiteral("Arial"), 0, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// A slider of milliseconds that the keys and the wheel move by whole
// seconds, and Page Up/Down from one mark of its scale to the next. The
// value stays in milliseconds; a value between seconds (from dragging)
// moves to the nearest whole second in the key's direction.
class SecondsSlider final : public QSlider {
public:
    // marks are scale values in milliseconds in ascending order: nextMark scans them forward for
    // the first above the value and backward for the first below it.
    SecondsSlider(std::vector<int> marks, QWidget* parent)
        : QSlider(Qt::Horizontal, parent), marks_(std::move(marks)) {}

protected:
    // Only the arrow and page keys are taken over; any other key, Home and End included, goes to
    // QSlider unchanged and returns without the accept below.
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Right:
            case Qt::Key_Up:
                moveTo(nextSecond(+1));
                break;
            case Qt::Key_Left:
            case Qt::Key_Down:
                moveTo(nextSecond(-1));
                break;
            case Qt::Key_PageUp:
                moveTo(nextMark(+1));
                break;
            case Qt::Key_PageDown:
                moveTo(nextMark(-1));
                break;
            default:
                QSlider::keyPressEvent(event);
                return;
        }
        // Accepted so the key does not also reach the parent window.
        event->accept();
    }
    // One wheel notch is 120 units of angle delta, and the division truncates: a delta of 240
    // moves two seconds, while 60 gives zero notches and moves nothing. Horizontal movement is
    // ignored, but the event is still accepted.
    void wheelEvent(QWheelEvent* event) override {
        const int notches = event->angleDelta().y() / 120;
        for (int i = 0; i < std::abs(notches); ++i)
            moveTo(nextSecond(notches > 0 ? +1 : -1));
        event->accept();
    }

private:
    // Worked through: at 4300, below is 4000, so up gives 5000 and down gives 4000. At 4000, up
    // gives 5000 and down gives 3000. The result may fall outside the range, which moveTo clamps.
    int nextSecond(int direction) const {
        const int v = value();
        const int below = v / 1000 * 1000;
        if (direction > 0)
            return below + 1000;
        return below == v ? v - 1000 : below;
    }
    // With marks {1000, 5000, 10000} and value 5000, up gives 10000 and down gives 1000. Past the
    // last mark up goes to maximum(), and before the first mark down goes to minimum().
    int nextMark(int direction) const {
        if (direction > 0) {
            for (int mark : marks_)
                if (mark > value())
                    return mark;
            return maximum();
        }
        for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark)
            if (*mark < value())
                return *mark;
        return minimum();
    }
    // setValue emits valueChanged only when the value actually changes, so at an end of the range
    // a key press runs no handler.
    void moveTo(int v) { setValue(std::clamp(v, minimum(), maximum())); }

    std::vector<int> marks_;
};

// Radio buttons are auto-exclusive among siblings, so parenting each one to its group box keeps
// the Modes and Selection Mode choices apart.
QRadioButton* radio(const QString& text, QWidget* parent, bool isBold = false) {
    return bold(new QRadioButton(text, parent), isBold);
}

// Editable from the start: its field then follows it in the Tab order,
// where Tab and Shift+Tab take them as one control.
QComboBox* editableBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    return box;
}

// Integer division truncates: 4500 ms shows as "4 sec".
QString secondsText(int ms) { return Window2::tr("%1 sec").arg(ms / 1000); }

// Sets a slider from code and runs its handler once, also when the value
// does not change (Qt then emits nothing) or is brought into range.
void openSlider(QSlider* slider, int value, void (Window2::*handler)(), Window2* window) {
    // Worked through: with a stored 4000 and the slider already at 4000, setValue emits nothing
    // and the handler is called here. With a different value, the connection made in
    // connectHandlers runs the handler, so this must be called after that.
    const int before = slider->value();
    slider->setValue(value);
    if (slider->value() == before)
        (window->*handler)();
}

// A colour component stored as text; missing or non-numeric gives 0.
int colorComponent(const QString& rgb, int n) {
    // For "255,x,300", field 2 reads as 0 and field 3 clamps to 255; a field past the last comma
    // gives 0.
    return std::clamp(leadingNumber(commaField(rgb, n)), 0, 255);
}

// The item of the font size box for a step; the items are in the order of
// the steps.
int fontSizeItem(FontStep step) { return step == FontStep::None ? -1 : int(step) - int(FontStep::Normal); }

// The inverse of fontSizeItem; an index of -1 (no current item, or findText finding no match)
// gives None.
FontStep fontStepOfItem(int item) {
    return item >= 0 && item <= int(FontStep::DownOne) - int(FontStep::Normal)
               ? FontStep(item + int(FontStep::Normal))
               : FontStep::None;
}

// The font size items as the user reads them, in the order of the steps.
const char* const FontSizeItems[] = {QT_TRANSLATE_NOOP("Window2", "Normal"),
                                     QT_TRANSLATE_NOOP("Window2", "Up One"),
                                     QT_TRANSLATE_NOOP("Window2", "Down One")};

// QT_TRANSLATE_NOOP only marks the source strings; tr() here returns the translated item text.
// None gives an empty string.
QString shownFontSize(FontStep step) {
    const int item = fontSizeItem(step);
    return item >= 0 ? Window2::tr(FontSizeItems[item]) : QString();
}

// Marked for translation only; reportNoPhrases translates it when it shows.
const char* const NoPhrasesMessage = QT_TRANSLATE_NOOP(
    "Window2",
    "There are no phrases loaded.  I will open the Phrase Maintenance window so that you can add phrases.");

}  // namespace

// Every control is made with content() as its parent, and each radio button with its group box, so
// the window owns them all. The four timers are created with ModeOff; Event_Open and the slider
// handlers set their periods later. The order of the four calls matters: connectHandlers must
// follow setDesignValues, or setting the designed values would run handlers and write into Module1
// and prefModule.
Window2::Window2()
    : RecalloWindow(tr("Recallo Setup"), QSize(335, 440), false),
      Slider1(new SecondsSlider({1000, 5000, 10000}, content())),
      StaticText1(label(tr("1 sec"), content())),
      Medium(label(tr("5 sec"), content())),
      High(label(tr("10 sec"), content())),
      StaticText2(label(tr("On-Screen Time"), content(), true)),
      Kagi1(new PushButton(tr("Support &Wrenfield"), content())),
      Time(secondsLabel(tr("1 sec"), content())),
      Slider2(new SecondsSlider({3000, 10000, 20000, 30000}, content())),
      StaticText3(label(tr("Period Between Displays"), content(), true)),
      StaticText4(label(tr("10 sec"), content())),
      StaticText5(label(tr("3 sec"), content())),
      StaticText6(label(tr("30 sec"), content())),
      StaticText10(label(tr("20 sec"), content())),
      Separator1(new QFrame(content())),
      Time1(secondsLabel(tr("10 sec"), content())),
      FlashTimer(new Timer(this, Timer::ModeOff, 35000)),
      FlashTime(new Timer(this, Timer::ModeOff, 35)),
      PictureFlashTimer(new Timer(this, Timer::ModeOff, 35000)),
      PictureFlashTime(new Timer(this, Timer::ModeOff, 35)),
      StaticText11(label(tr("Choose Mode:"), content(), true)),
      Mode(bold(new QGroupBox(tr("Modes"), content()))),
      Text(radio(tr("&Text"), Mode)),
      Picture(radio(tr("P&icture"), Mode)),
      TextColor(new PushButton(tr("Set Text C&olor"), content())),
      MyText(new QFrame(content())),
      MyBold(new QCheckBox(tr("&Bold"), content())),
      StaticText14(label(tr("Font Size"), content(), true)),
      FontSize(editableBox(content())),
      GroupBox1(bold(new QGroupBox(tr("Selection Mode"), content()))),
      UseRandom(radio(tr("Use &Random"), GroupBox1, true)),
      StepThrough(radio(tr("&Step Through"), GroupBox1, true)),
      WeakCardsFirst(radio(tr("Wea&k Cards First"), GroupBox1, true)),
      PauseWhenAway(new QCheckBox(tr("Pause when I am &away for"), content())),
      AwayMinutes(new QSpinBox(content())),
      AwayMinutesLabel(label(tr("minutes"), content())),
      HoldForFullScreen(new QCheckBox(tr("Ho&ld cards while a full-screen window is active"), content())),
      ShowTrayIcon(new QCheckBox(tr("Show tra&y icon"), content())),
      Win2Close(new PushButton(tr("&Done"), content())),
      ComboBox1(new QComboBox(content())) {
    setMenuBar(makeMenuBar1(this));
    setDesignValues();
    layOut();
    connectHandlers();
}

// The controls' ranges and values as designed.
void Window2::setDesignValues() {
    // SecondsSlider handles the arrow and page keys itself, so these steps matter only for clicks
    // in the groove and for keys it passes on. The value is set before any handler is connected.
    Slider1->setRange(OnscreenTimeMin, OnscreenTimeMax);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(1);
    Slider1->setTracking(true);
    Slider1->setValue(DefaultOnscreenTime);
    Slider2->setRange(PeriodBetweenFlashesMin, PeriodBetweenFlashesMax);
    Slider2->setSingleStep(1);
    Slider2->setPageStep(20);
    Slider2->setTracking(true);
    Slider2->setValue(DefaultPeriodBetweenFlashes);
    Medium->setAlignment(Qt::AlignCenter);
    High->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticText4->setAlignment(Qt::AlignCenter);
    StaticText10->setAlignment(Qt::AlignCenter);
    StaticText6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    // Only the designed state; Event_Open checks the kind and order that Module1 holds.
    Text->setChecked(true);
    MyText->setFrameShape(QFrame::Box);
    MyText->setLineWidth(1);
    MyText->setAutoFillBackground(true);
    MyBold->setChecked(true);
    // NoInsert keeps typed text from adding items, so the items stay in step order and
    // fontStepOfItem and fontSizeItem stay true.
    FontSize->setEditable(true);
    FontSize->setInsertPolicy(QComboBox::NoInsert);
    // Added in step order, so each item's index is what fontSizeItem gives for that step.
    for (FontStep step : {FontStep::Normal, FontStep::UpOne, FontStep::DownOne})
        FontSize->addItem(shownFontSize(step));
    UseRandom->setChecked(true);
    PauseWhenAway->setChecked(true);
    AwayMinutes->setRange(AwayMinutesMin, AwayMinutesMax);
    AwayMinutes->setValue(DefaultAwayMinutes);
    AwayMinutesLabel->setBuddy(AwayMinutes);
    HoldForFullScreen->setChecked(true);
    ShowTrayIcon->setChecked(true);
    // Enter in the window presses Done.
    Win2Close->setDefault(true);
    Win2Close->setCancel(true);  // no close box: Escape is the way back too
}

// The designed arrangement, and names for screen readers.
void Window2::layOut() {
    // The designed arrangement, in pixels at the desktop's default font.
    atLeast(StaticText2, 200, 20);
    atLeast(StaticText3, 210, 20);
    atLeast(Time, 90, 20);
    atLeast(Time1, 90, 20);
    fixedWidth(Slider1, 305, 22)->setMaximumWidth(QWIDGETSIZE_MAX);
    fixedWidth(Slider2, 305, 22)->setMaximumWidth(QWIDGETSIZE_MAX);
    for (QLabel* scale : {StaticText1, Medium, High, StaticText4, StaticText5, StaticText6, StaticText10})
        atLeast(scale, 60, 16);
    // Each label sits where its value falls between the end labels: "5 sec" at (5−1)/(10−1) = 4/9
    // of the first scale.
    auto* scale1 = new ScaleLayout;
    scale1->addLabel(StaticText1, 0);
    scale1->addLabel(Medium, 4.0 / 9);
    scale1->addLabel(High, 1);
    // Between 3 and 30 seconds: "10 sec" at (10−3)/27 = 7/27 and "20 sec" at (20−3)/27 = 17/27.
    auto* scale2 = new ScaleLayout;
    scale2->addLabel(StaticText5, 0);
    scale2->addLabel(StaticText4, 7.0 / 27);
    scale2->addLabel(StaticText10, 17.0 / 27);
    scale2->addLabel(StaticText6, 1);
    atLeast(Separator1, 305, 4);
    atLeast(StaticText11, 150, 20);
    atLeast(Mode, 140, 76);
    atLeast(Text, 120, 22);
    atLeast(Picture, 120, 22);
    atLeast(TextColor, 122, 30);
    MyText->setFixedSize(20, 20);
    atLeast(MyBold, 140, 22);
    atLeast(StaticText14, 90, 24);
    atLeast(FontSize, 140, 26);
    atLeast(GroupBox1, 305, 60);
    atLeast(UseRandom, 140, 22);
    atLeast(StepThrough, 140, 22);
    atLeast(WeakCardsFirst, 140, 22);
    atLeast(Kagi1, 170, 30);
    atLeast(Win2Close, 90, 30);
    auto* kinds = new QVBoxLayout(Mode);
    kinds->setContentsMargins(9, 0, 4, 4);  // the frame adds 3
    kinds->setSpacing(2);
    kinds->addWidget(Text);
    kinds->addWidget(Picture);
    auto* order = new QGridLayout(GroupBox1);
    // The first row where the two choices always were; the third below.
    order->setContentsMargins(9, 6, 0, 4);
    order->setHorizontalSpacing(3);
    order->setVerticalSpacing(2);
    order->addWidget(UseRandom, 0, 0);
    order->addWidget(StepThrough, 0, 1);
    // The third choice spans both columns, left-aligned; the empty column 2 takes the spare width,
    // so the first two columns keep their natural size.
    order->addWidget(WeakCardsFirst, 1, 0, 1, 2, Qt::AlignLeft);
    order->setColumnStretch(2, 1);
    StaticText14->setBuddy(FontSize);
    StaticText2->setBuddy(Slider1);
    StaticText3->setBuddy(Slider2);

    // The gap(15) at both ends of every row gives the window's side margins; the sliders and the
    // separator grow across their rows, which is why their maximum width was lifted above.
    setLayoutOf(content(),
                column()
                    .gap(10)
                    .add(row().gap(15).add(StaticText2).stretch().add(Time).gap(15))
                    .gap(4)
                    .add(row().gap(15).grow(Slider1).gap(15))
                    .add(row().gap(15).add(scale1).gap(15))
                    .gap(8)
                    .add(row().gap(15).grow(Separator1).gap(15))
                    .gap(6)
                    .add(row().gap(15).add(StaticText3).stretch().add(Time1).gap(15))
                    .gap(4)
                    .add(row().gap(15).grow(Slider2).gap(15))
                    .add(row().gap(15).add(scale2).gap(15))
                    .gap(12)
                    .add(row().gap(15).add(StaticText11).stretch())
                    .gap(2)
                    .add(row()
                             .gap(15)
                             .add(Mode, Qt::AlignTop)
                             .gap(15)
                             .add(column()
                                      .gap(2)
                                      .add(row().add(TextColor).gap(8).add(MyText, Qt::AlignVCenter))
                                      .gap(12)
                                      .add(row().gap(2).add(MyBold).stretch())
                                      .stretch())
                             .stretch()
                             .gap(15))
                    .gap(14)
                    .add(row().gap(15).add(StaticText14).gap(5).add(FontSize).stretch())
                    .gap(12)
                    .add(row().gap(15).grow(GroupBox1).gap(15))
                    .gap(12)
                    .add(row()
                             .gap(15)
                             .add(PauseWhenAway)
                             .gap(4)
                             .add(AwayMinutes)
                             .gap(4)
                             .add(AwayMinutesLabel)
                             .stretch())
                    .gap(4)
                    .add(row().gap(15).add(HoldForFullScreen).stretch())
                    .gap(4)
                    .add(row().gap(15).add(ShowTrayIcon).stretch())
                    .gap(16)
                    .add(row().gap(15).add(Kagi1).stretch().add(Win2Close).gap(15))
                    .gap(14)
                    .stretch());

    // Outside the layout, far beyond the right edge however wide the window
    // grows: never seen.
    ComboBox1->setGeometry(4000, 10, 40, 22);
    ComboBox1->setFocusPolicy(Qt::ClickFocus);  // out of the Tab order; code gives it the focus
    // MyText is white until Event_Open's showColor paints the chosen colour; the Window role shows
    // because autofill was turned on in setDesignValues.
    QPalette sample = MyText->palette();
    sample.setColor(QPalette::Window, Qt::white);
    sample.setColor(QPalette::WindowText, Qt::black);
    MyText->setPalette(sample);

    // As they are seen, top to bottom and left to right.
    tabChain({Slider1, Slider2, Text, Picture, TextColor, MyBold, FontSize, UseRandom, StepThrough,
              WeakCardsFirst, PauseWhenAway, AwayMinutes, HoldForFullScreen, ShowTrayIcon, Kagi1, Win2Close});

    // Names for screen readers where a control shows no text of its own.
    Slider1->setAccessibleName(tr("On-Screen Time"));
    Slider2->setAccessibleName(tr("Period Between Displays"));
    MyText->setAccessibleName(tr("Text Color"));
    FontSize->setAccessibleName(tr("Font Size"));
    // Given the same name as the visible box because the focus moves to it after each font size
    // choice in FontSize_Change.
    ComboBox1->setAccessibleName(tr("Font Size"));
}

// Connected after the design values, so that only later changes run handlers.
void Window2::connectHandlers() {
    // With tracking on, valueChanged fires while dragging, so the readouts, times and timers
    // follow the thumb live.
    connect(Slider1, &QSlider::valueChanged, this, &Window2::Slider1_ValueChanged);
    connect(Slider2, &QSlider::valueChanged, this, &Window2::Slider2_ValueChanged);
    connectChosen(Text, this, &Window2::Text_Action);
    connectChosen(Picture, this, &Window2::Picture_Action);
    connect(MyBold, &QCheckBox::toggled, this, &Window2::MyBold_Action);
    connect(FontSize, &QComboBox::currentIndexChanged, this, &Window2::FontSize_Change);
    connect(TextColor, &QPushButton::clicked, this, &Window2::TextColor_Action);
    connectChosen(UseRandom, this, &Window2::UseRandom_Action);
    connectChosen(StepThrough, this, &Window2::StepThrough_Action);
    connectChosen(WeakCardsFirst, this, &Window2::WeakCardsFirst_Action);
    connect(Win2Close, &QPushButton::clicked, this, &Window2::Win2Close_Action);
    connect(PauseWhenAway, &QCheckBox::toggled, this, &Window2::PauseWhenAway_Action);
    // Also fires when Event_Open sets the stored value, which then writes the same value back.
    connect(AwayMinutes, &QSpinBox::valueChanged, this, &Window2::AwayMinutes_ValueChanged);
    connect(HoldForFullScreen, &QCheckBox::toggled, this, &Window2::HoldForFullScreen_Action);
    connect(ShowTrayIcon, &QCheckBox::toggled, this, &Window2::ShowTrayIcon_Action);
    connect(Kagi1, &QPushButton::clicked, this, &Window2::Kagi1_Action);
    // The timers take plain callbacks rather than signals; each one runs only while its timer is
    // on.
    FlashTimer->Action = [this] { FlashTimer_Action(); };
    FlashTime->Action = [this] { FlashTime_Action(); };
    PictureFlashTimer->Action = [this] { PictureFlashTimer_Action(); };
    PictureFlashTime->Action = [this] { PictureFlashTime_Action(); };
}

// ---- Opening ----

void Window2::controlsOpen() {
    // Slider1 must open first: it may push Slider2 and the stored period, which Slider1_Open puts
    // back before Slider2 opens with it.
    Slider1_Open();
    Slider2_Open();
    FontSize_Open();
}

void Window2::Slider1_Open() {
    // Slider1's rule pushes the period up against Slider2's design value;
    // the stored period is what Slider2 opens with, so it survives that.
    const int storedPeriod = Module1.PeriodBetweenFlashes;
    // For example, a stored on-screen time of 9000 with Slider2 still at its design value makes
    // Slider1's handler raise Slider2, and Slider2's handler overwrites
    // Module1.PeriodBetweenFlashes; the next line restores it.
    openSlider(Slider1, Module1.OnscreenTime, &Window2::Slider1_ValueChanged, this);
    Module1.PeriodBetweenFlashes = storedPeriod;
    runPanel().onscreenTimeChanged(Slider1->value());
}

void Window2::Slider2_Open() {
    // If the stored period is shorter than the on-screen time plus the gap, Slider2's handler
    // raises it and stores the raised value.
    openSlider(Slider2, Module1.PeriodBetweenFlashes, &Window2::Slider2_ValueChanged, this);
}

void Window2::FontSize_Open() {
    // A stored word that means nothing leaves the box at its current item.
    if (const int item = fontSizeItem(fontStepFromStoredWord(prefModule.MyFontSize)); item >= 0)
        FontSize->setCurrentIndex(item);
}

// Timer periods follow the sliders, which controlsOpen has already set from the stored times.
void Window2::Event_Open() {
    FlashTime->setPeriod(Slider1->value());
    PictureFlashTime->setPeriod(Slider1->value());
    FlashTimer->setPeriod(Slider2->value());
    PictureFlashTimer->setPeriod(Slider2->value());

    if (Module1.PictureTextMode == CardKind::Picture)
        Picture->setChecked(true);
    else
        Text->setChecked(true);
    // Any order other than Random and WeakFirst, None included, shows Step Through.
    if (Module1.RandomSeqMode == CardOrder::Random)
        UseRandom->setChecked(true);
    else if (Module1.RandomSeqMode == CardOrder::WeakFirst)
        WeakCardsFirst->setChecked(true);
    else
        StepThrough->setChecked(true);
    // Only text cards need phrases; a Picture choice does not check here.
    if (Text->isChecked())
        checkPhrasesForText();

    const QString& rgb = prefModule.RGBcolor;
    // A missing or malformed RGBcolor gives 0 for that component, so an empty value gives black.
    Module1.myColor = QColor(colorComponent(rgb, 1), colorComponent(rgb, 2), colorComponent(rgb, 3));
    showColor();

    MyBold->setChecked(prefModule.MyFontBold);

    // An unknown stored size leaves both the shown text and Module1.TextScale as they were.
    if (const FontStep step = fontStepFromStoredWord(prefModule.MyFontSize); step != FontStep::None) {
        FontSize->setEditText(shownFontSize(step));
        Module1.TextScale = step;
    }

    PauseWhenAway->setChecked(prefModule.PauseWhenAway);
    AwayMinutes->setValue(prefModule.AwayMinutes);
    // The same rule as PauseWhenAway_Action: the minutes can be edited only while pausing is on.
    AwayMinutes->setEnabled(prefModule.PauseWhenAway);
    HoldForFullScreen->setChecked(prefModule.HoldForFullScreen);
    ShowTrayIcon->setChecked(prefModule.ShowTrayIcon);
    update();
}

// ---- The two times ----

void Window2::Slider1_ValueChanged() {
    // The period stays at least two seconds longer than the on-screen time.
    if (!(Slider1->value() + MinimumGapBetweenCards < Slider2->value()))
        Slider2->setValue(Slider1->value() + MinimumGapBetweenCards);
    // If the period had to rise, Slider2's handler has already run from inside the setValue above,
    // so its readout, timers and stored period already follow.
    Time->setText(secondsText(Slider1->value()));
    Module1.OnscreenTime = Slider1->value();
    FlashTime->setPeriod(Slider1->value());
    PictureFlashTime->setPeriod(Slider1->value());
    runPanel().onscreenTimeChanged(Slider1->value());
}

void Window2::Slider2_ValueChanged() {
    if (Slider2->value() < Slider1->value() + MinimumGapBetweenCards)
        Slider2->setValue(Slider1->value() + MinimumGapBetweenCards);  // snaps back; runs this handler again
    // After a snap-back, the inner call has already done these steps; the outer call then repeats
    // them with the same value.
    Time1->setText(secondsText(Slider2->value()));
    FlashTimer->setPeriod(Slider2->value());
    Module1.PeriodBetweenFlashes = Slider2->value();
    PictureFlashTimer->setPeriod(Slider2->value());
}

// ---- Kind of card ----

bool Window2::phraseTableEmpty() const { return implicitInstance<Maintenance>().Wordwell->ListCount() == 0; }

void Window2::checkPhrasesForText() {
    // A large phrase file may still be loading: its rows are counted once they are there.
    implicitInstance<Maintenance>().whenTableReady(this, [this] {
        // Tested again when the table is ready, since the user may have chosen Picture in the
        // meantime.
        if (Text->isChecked() && phraseTableEmpty())
            reportNoPhrases();
    });
}

// The text timer is turned off so no card comes while there are no phrases, and the Maintenance
// window opens to add some.
void Window2::reportNoPhrases() {
    platform().dialogs->msgBox(tr(NoPhrasesMessage));
    FlashTimer->setMode(Timer::ModeOff);
    implicitInstance<Maintenance>().Show();
}

void Window2::Text_Action() {
    checkPhrasesForText();
    // The picture timer stops so the two kinds never flash together.
    PictureFlashTimer->setMode(Timer::ModeOff);
    Module1.PictureTextMode = CardKind::Text;
    // A preview of the current phrase; it stays until something hides it.
    Module1.w->Show();
    Module1.w->drawwindow();
}

void Window2::Picture_Action() {
    // NumPictures is read right after the image list is gathered.
    appCommands::getListOfImageFiles();
    // With no pictures, the radio buttons fall back to Text and PictureTextMode is left unchanged
    // here.
    if (Module1.NumPictures < 1) {
        platform().dialogs->msgBox(noPicturesMessage());
        FlashTimer->setMode(Timer::ModeOff);
        Module1.TheText.clear();
        Module1.w->Hide();
        Text->setChecked(true);
        return;
    }
    // From here Module1.w is hidden and the text timer is off, so only picture cards follow.
    Module1.pictureCardsChosen();
    Module1.w->Hide();
    FlashTimer->setMode(Timer::ModeOff);
    Module1.PictureTextMode = CardKind::Picture;
}

// ---- How text cards look ----

void Window2::MyBold_Action() { prefModule.MyFontBold = MyBold->isChecked(); }

// A typed text that matches no item changes nothing stored. The focus then moves to the unseen
// ComboBox1, off the font size box.
void Window2::FontSize_Change() {
    if (const FontStep step = fontStepOfItem(FontSize->currentIndex()); step != FontStep::None)
        prefModule.MyFontSize = storedWord(step);
    ComboBox1->setFocus();
}

// MatchFixedString compares without regard to case against the translated items, so "up one" finds
// item 1, UpOne; text that matches no item gives None.
FontStep Window2::shownFontStep() const {
    return fontStepOfItem(FontSize->findText(FontSize->currentText(), Qt::MatchFixedString));
}

bool Window2::cardTextBold() const { return MyBold->isChecked(); }

void Window2::showColor() {
    QPalette p = MyText->palette();
    p.setColor(QPalette::Window, Module1.myColor);
    MyText->setPalette(p);
}

// Module1.myColor, the swatch and the stored text are all written, even when the dialog is
// cancelled and the colour is unchanged.
void Window2::TextColor_Action() {
    QColor color = Module1.myColor;
    platform().dialogs->selectColor(color, tr("Select a Color"));  // cancelled: unchanged
    Module1.myColor = color;
    showColor();
    // Stored as decimal "r,g,b", the form colorComponent reads back in Event_Open.
    prefModule.RGBcolor = QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

// ---- Order, Done and the support page ----

void Window2::UseRandom_Action() { Module1.RandomSeqMode = CardOrder::Random; }

void Window2::StepThrough_Action() { Module1.RandomSeqMode = CardOrder::StepThrough; }

void Window2::WeakCardsFirst_Action() { Module1.RandomSeqMode = CardOrder::WeakFirst; }

// The order is stored only when Done is pressed; with no button checked, Mode keeps its previous
// word.
void Window2::Win2Close_Action() {
    if (UseRandom->isChecked())
        prefModule.Mode = wordOf(CardOrder::Random);
    else if (StepThrough->isChecked())
        prefModule.Mode = wordOf(CardOrder::StepThrough);
    else if (WeakCardsFirst->isChecked())
        prefModule.Mode = wordOf(CardOrder::WeakFirst);
    runPanel().setupClosed();
    Visible(false);
    // The preview of a chosen text leaves with the window.
    if (Module1.w)
        Module1.w->Hide();
}

// The window has no close box; a close asked for some other way (a window
// manager's shortcut) is taken as "Done", so the window and its timers live on.
void Window2::closeEvent(QCloseEvent* event) {
    // Ignored so the window is not closed; click() takes the same path as pressing Done, its
    // clicked signal included.
    event->ignore();
    Win2Close->click();
}

// ---- Runs that wait for the user, and the tray icon ----

void Window2::PauseWhenAway_Action() {
    prefModule.PauseWhenAway = PauseWhenAway->isChecked();
    AwayMinutes->setEnabled(PauseWhenAway->isChecked());
}

void Window2::AwayMinutes_ValueChanged() { prefModule.AwayMinutes = AwayMinutes->value(); }

void Window2::HoldForFullScreen_Action() { prefModule.HoldForFullScreen = HoldForFullScreen->isChecked(); }

void Window2::ShowTrayIcon_Action() {
    prefModule.ShowTrayIcon = ShowTrayIcon->isChecked();
    // The setting is stored first, so anything that reads it during this call sees the new value.
    appCommands::trayIconFollowsSetting();
}

void Window2::Kagi1_Action() { openLink(QString::fromLatin1(SupportPageUrl)); }

// ---- The flash scheduler ----

FlashScheduler& flashScheduler() { return implicitInstance<Window2>(); }

// Read from the slider; Module1.OnscreenTime matches it after every Slider1 handler run.
int Window2::onscreenTime() const { return Slider1->value(); }

// The repeating timer that brings the cards of `kind`.
Timer* Window2::flashTimerOf(CardKind kind) const {
    // None has no timer; the callers below then do nothing.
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
        // The first card comes after FirstCardDelay; the first FlashTimer_Action or
        // PictureFlashTimer_Action sets the period back to Slider2's value.
        timer->setPeriod(FirstCardDelay);
        timer->setMode(Timer::ModeMultiple);
    }
}

void Window2::resumeFlashes(CardKind kind) {
    // Keeps whatever period the timer already has, unlike startFlashes.
    if (Timer* timer = flashTimerOf(kind))
        timer->setMode(Timer::ModeMultiple);
}

// A single shot whose period is the on-screen time, set from Slider1.
void Window2::hidePictureAfterOnscreenTime() { PictureFlashTime->setMode(Timer::ModeSingle); }

// Both hide timers are stopped first, so a pending hide cannot fire after the cards are gone;
// either card window may be absent.
void Window2::takeCardsOffScreen() {
    FlashTime->setMode(Timer::ModeOff);
    PictureFlashTime->setMode(Timer::ModeOff);
    if (Module1.w)
        Module1.w->Hide();
    if (Module1.myEasyOverlay)
        Module1.myEasyOverlay->Hide();
}

// The flash timers stop before the window shows, so no card flashes over Setup.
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
    // Armed before showing: FlashTime's period is the on-screen time, and its single shot hides
    // the card.
    FlashTime->setMode(Timer::ModeSingle);
    Module1.w->Show();
    Module1.w->drawwindow();
}

void Window2::flashPictureCard() {
    // The overlay's context is taken into Module1.CT before the overlay shows and repaints.
    Module1.CT = Module1.myEasyOverlay->Context();
    Module1.myEasyOverlay->Show();
    Module1.myEasyOverlay->Refresh();
}

// Next text card: count the one on screen, choose the next, show it.
void Window2::FlashTimer_Action() {
    // Reset at every fire, so the first-card delay ends after one card and any change to Slider2
    // applies from the next card.
    FlashTimer->setPeriod(Slider2->value());
    RunPanel& panel = runPanel();
    // The card that was on screen is scored before the next one is chosen from the current counts.
    panel.scorePreviousCard();
    panel.takeTextCard(Module1.nextAutomaticTextCard(Module1.RandomSeqMode, panel.cardCounts(), Module1.R));
    panel.textCardFlashed();
    // Cleared after the first automatic card.
    Module1.StartFlag = false;
    flashTextCard();
}

// Fired once, the on-screen time after flashTextCard.
void Window2::FlashTime_Action() { Module1.w->Hide(); }

// Next picture card: count the previous one; the canvas's painter chooses
// and draws the picture and arms its hide timer.
void Window2::PictureFlashTimer_Action() {
    // The same period reset as for text cards.
    PictureFlashTimer->setPeriod(Slider2->value());
    RunPanel& panel = runPanel();
    panel.scorePreviousCard();
    // Unlike text cards, no card is chosen here; the overlay's painter does that when it
    // refreshes.
    panel.pictureCardFlashed();
    flashPictureCard();
}

// Fired once after the on-screen time, armed by hidePictureAfterOnscreenTime.
void Window2::PictureFlashTime_Action() { Module1.myEasyOverlay->Hide(); }
