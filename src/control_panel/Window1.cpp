#include "control_panel/Window1.h"

#include "app/App.h"
#include "app/ImplicitInstance.h"
#include "app/Module1.h"
#include "help/MenuBars.h"
#include "prefs/prefModule.h"
#include "scheduler/Window2.h"

namespace {

QLineEdit* readOnlyField(QWidget* parent, bool bold, bool bordered) {
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    field->setFrame(bordered);
    field->setAlignment(Qt::AlignCenter);
    field->setFocusPolicy(Qt::NoFocus);
    QFont f(QStringLiteral("Helvetica Neue"));
    f.setBold(bold);
    field->setFont(f);
    return field;
}

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

}  // namespace

Window1::Window1()
    : RecalloWindow(QStringLiteral("Recallo"), QSize(331, 311)),
      MyRun(new PushButton(QStringLiteral("Start"), content())),
      Setup(new PushButton(QStringLiteral("Setup"), content())),
      GroupBox1(new QGroupBox(QStringLiteral("Auto/Manual"), content())),
      Auto(new QRadioButton(QStringLiteral("Automatic"), GroupBox1)),
      Manual(new QRadioButton(QStringLiteral("Manual"), GroupBox1)),
      NextFlash(new PushButton(QStringLiteral("Next"), content())),
      PauseContinue(new PushButton(QStringLiteral("Pause"), content())),
      ShowAnswer(new PushButton(QStringLiteral("Show Answer"), content())),
      Answer(readOnlyField(content(), true, false)),
      Timer1(new Timer(this, Timer::ModeOff, 1000)),
      Scramble(new PushButton(QStringLiteral("Scramble"), content())),
      Sort(new PushButton(QStringLiteral("Sort"), content())),
      Phrases(new ListBox(3, content())),
      KeepScore(new QCheckBox(QStringLiteral("Keep Score"), content())),
      StaticText1(boldLabel(QStringLiteral("Correct"), content())),
      StaticText2(boldLabel(QStringLiteral("Incorrect"), content())),
      Correct(readOnlyField(content(), true, true)),
      Incorrect(readOnlyField(content(), true, true)),
      WrongAnswer(new PushButton(QStringLiteral("Incorrect"), content())),
      Score(readOnlyField(content(), false, true)),
      StaticText3(boldLabel(QStringLiteral("Score"), content())),
      MissedPhrases(new ListBox(3, content())),
      Timer2(new Timer(this, Timer::ModeMultiple, 50)),
      Timer3(new Timer(this, Timer::ModeOff, 500)),
      Timer4(new Timer(this, Timer::ModeOff, 1000)),
      DisablePause(new Timer(this, Timer::ModeOff, 500)) {
    setMenuBar(makeMenuBar1(this));
    setFixedSize(sizeHint());

    MyRun->setGeometry(15, 12, 100, 30);
    Setup->setGeometry(125, 12, 90, 30);
    GroupBox1->setGeometry(222, 4, 100, 72);
    QFont groupFont = GroupBox1->font();
    groupFont.setBold(true);
    GroupBox1->setFont(groupFont);
    Auto->setGeometry(8, 22, 88, 22);
    Manual->setGeometry(8, 44, 88, 22);
    NextFlash->setGeometry(15, 48, 100, 30);
    PauseContinue->setGeometry(125, 48, 90, 30);
    ShowAnswer->setGeometry(15, 84, 200, 30);
    Answer->setGeometry(15, 118, 301, 26);
    Scramble->setGeometry(15, 150, 100, 30);
    Sort->setGeometry(125, 150, 90, 30);
    KeepScore->setGeometry(15, 190, 150, 22);
    QFont keepFont = KeepScore->font();
    keepFont.setBold(true);
    KeepScore->setFont(keepFont);
    StaticText1->setGeometry(15, 218, 75, 24);
    Correct->setGeometry(95, 218, 70, 24);
    StaticText2->setGeometry(15, 248, 75, 24);
    Incorrect->setGeometry(95, 248, 70, 24);
    WrongAnswer->setGeometry(15, 276, 150, 30);
    Score->setGeometry(195, 218, 120, 54);
    StaticText3->setGeometry(195, 276, 120, 24);
    StaticText3->setAlignment(Qt::AlignCenter);
    QFont scoreFont = Score->font();
    scoreFont.setPointSize(20);
    Score->setFont(scoreFont);
    // The two lists hold the cards of a run; the user never sees them.
    Phrases->hide();
    MissedPhrases->hide();

    MyRun->setDefault(true);
    NextFlash->setEnabled(false);
    PauseContinue->setEnabled(false);
    ShowAnswer->setEnabled(false);
    WrongAnswer->setEnabled(false);
    Auto->setChecked(true);
}

bool Window1::runInProgress() const { return MyRun->text() == QLatin1String("Stop"); }

void Window1::controlsOpen() {
    Auto_Open();
    Manual_Open();
    NextFlash_Open();
    KeepScore_Open();
}

void Window1::Auto_Open() { Auto->setChecked(sameText(Module1.AutoManualMode, QStringLiteral("Auto"))); }

void Window1::Manual_Open() {
    if (sameText(Module1.AutoManualMode, QStringLiteral("Manual")))
        Manual->setChecked(true);
    else if (Manual->isChecked())
        Manual->setChecked(false);
}

void Window1::NextFlash_Open() {
    Timer4->setPeriod(implicitInstance<Window2>().Slider1->value() / 2);
}

void Window1::KeepScore_Open() {
    KeepScore->setChecked(sameText(prefModule.MyKeepScore, QStringLiteral("True")));
}

void Window1::Event_Open() {
    Top(prefModule.Window1Top);
    Left(prefModule.Window1Left);
    if (sameText(prefModule.MyKeepScore, QStringLiteral("True")))
        KeepScore->setChecked(true);
}

void Window1::Event_Close() { App().quitApplication(); }

void Window1::Event_Moved() {
    prefModule.Window1Top = Top();
    prefModule.Window1Left = Left();
}

// Typed keys have no effect here; the arrow keys are read by the key poll.
bool Window1::Event_KeyDown(QKeyEvent*) { return true; }
