// Names as in docs/GLOSSARY.md.
#include "control_panel/Window1.h"

#include <QLocale>
#include <QPointer>
#include <algorithm>
#include <random>

#include "core/AppCommands.h"
#include "core/FlashTimes.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "help/MenuBars.h"
#include "history/StudyLog.h"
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

// The size the panel first appears at, before its controls are measured:
// as it is laid out in the usual desktop font, with its menu bar. Its
// layout corrects it before the first paint.
constexpr QSize UsualSize(342, 333);

QLineEdit* readOnlyField(QWidget* parent, bool bold, bool bordered) {
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    field->setFrame(bordered);
    field->setAlignment(Qt::AlignCenter);
    field->setFocusPolicy(Qt::NoFocus);
    field->setFont(desktopFont(QStringLiteral("Helvetica Neue"), 0, bold));
    return field;
}

}  // namespace

RunPanel& runPanel() { return implicitInstance<Window1>(); }

const QWidget* controlPanelWindow() { return existingInstance<Window1>(); }

Window1::Window1(Appear appear) : RecalloWindow(QStringLiteral("Recallo"), QSize(331, 311)) {
    if (appear == Appear::BeforeControls) {
        // Where the user left it, before anything is measured.
        Top(prefModule.Window1Top);
        Left(prefModule.Window1Left);
        showBeforeControls(UsualSize);
    }
    makeControls();
    setMenuBar(makeMenuBar1(this));
    layOut();
    setDesignState();
    connectHandlers();
    if (appear == Appear::BeforeControls)
        controlsMade();
}

void Window1::makeControls() {
    MyRun = new PushButton(tr("&Start"), content());
    Setup = new PushButton(tr("Se&tup"), content());
    GroupBox1 = new QGroupBox(tr("Auto/Manual"), content());
    Auto = new QRadioButton(tr("&Automatic"), GroupBox1);
    Manual = new QRadioButton(tr("Ma&nual"), GroupBox1);
    NextFlash = new PushButton(tr("Ne&xt"), content());
    PauseContinue = new PushButton(tr("Pa&use"), content());
    ShowAnswer = new PushButton(tr("Sho&w Answer"), content());
    Answer = readOnlyField(content(), true, false);
    Timer1 = new Timer(this, Timer::ModeOff, 1000);
    Scramble = new PushButton(tr("Scra&mble"), content());
    Sort = new PushButton(tr("S&ort"), content());
    Phrases = new ListBox(3, content());
    KeepScore = new QCheckBox(tr("&Keep Score"), content());
    StaticText1 = bold(new QLabel(tr("Correct"), content()));
    StaticText2 = bold(new QLabel(tr("Incorrect"), content()));
    Correct = readOnlyField(content(), true, true);
    Incorrect = readOnlyField(content(), true, true);
    WrongAnswer = new PushButton(tr("&Incorrect"), content());
    Score = readOnlyField(content(), false, true);
    StaticText3 = bold(new QLabel(tr("Score"), content()));
    MissedPhrases = new ListBox(4, content());
    Timer2 = new Timer(this, Timer::ModeMultiple, 50);
    Timer3 = new Timer(this, Timer::ModeOff, 500);
    Timer4 = new Timer(this, Timer::ModeOff, 1000);
    DisablePause = new Timer(this, Timer::ModeOff, 500);
    RunStatus = new QLabel(content());
    CardCount = new QLabel(content());
    SampleHint = new QLabel(tr("Sample cards: Phrases > Show Phrases to edit or import your own"), content());
}

// The controls' type and the designed arrangement.
void Window1::layOut() {
    bold(GroupBox1);
    bold(KeepScore);
    StaticText3->setAlignment(Qt::AlignCenter);
    QFont scoreFont = Score->font();
    scoreFont.setPointSize(20);
    Score->setFont(scoreFont);

    // The designed arrangement, in pixels at the desktop's default font.
    for (QPushButton* button : {MyRun, Setup, NextFlash, PauseContinue, Scramble, Sort})
        atLeast(button, 95, 30);
    atLeast(ShowAnswer, 195, 30);
    atLeast(WrongAnswer, 150, 30);
    atLeast(KeepScore, 150, 22);
    atLeast(Auto, 100, 22);
    atLeast(Manual, 100, 22);
    atLeast(StaticText1, 75, 24);
    atLeast(StaticText2, 75, 24);
    atLeast(StaticText3, 120, 24);
    fixedWidth(Correct, 70, 24);
    fixedWidth(Incorrect, 70, 24);
    atLeast(Score, 120, 54);
    atLeast(Answer, 311, 26);
    Score->setMaximumWidth(Score->minimumWidth());
    auto* modes = new QVBoxLayout(GroupBox1);
    modes->setContentsMargins(5, 0, 0, 0);  // the frame adds 3
    modes->setSpacing(2);
    modes->addWidget(Auto, 0, Qt::AlignLeft);
    modes->addWidget(Manual, 0, Qt::AlignLeft);
    atLeast(GroupBox1, 112, 74);

    auto* counts = new QGridLayout;
    counts->setContentsMargins(0, 0, 0, 0);
    counts->setHorizontalSpacing(5);
    counts->setVerticalSpacing(6);
    counts->addWidget(StaticText1, 0, 0);
    counts->addWidget(Correct, 0, 1);
    counts->addWidget(StaticText2, 1, 0);
    counts->addWidget(Incorrect, 1, 1);
    StaticText1->setBuddy(Correct);
    StaticText2->setBuddy(Incorrect);

    setLayoutOf(content(),
                column()
                    .gap(4)
                    .add(row()
                             .gap(10)
                             .add(column()
                                      .gap(8)
                                      .add(row().add(MyRun).gap(5).add(Setup))
                                      .gap(6)
                                      .add(row().add(NextFlash).gap(5).add(PauseContinue)))
                             .gap(6)
                             .add(GroupBox1, Qt::AlignTop)
                             .stretch()
                             .gap(5))
                    .gap(6)
                    .add(row().gap(10).add(ShowAnswer).gap(6).grow(RunStatus).gap(10))
                    .gap(4)
                    .add(row().gap(10).grow(Answer).gap(10))
                    .gap(6)
                    .add(row().gap(10).add(Scramble).gap(5).add(Sort).gap(6).grow(CardCount).gap(10))
                    .gap(10)
                    .add(row().gap(15).add(KeepScore).stretch())
                    .gap(6)
                    .add(row()
                             .gap(15)
                             .add(column().add(counts).gap(4).add(WrongAnswer))
                             .gap(30)
                             .add(column().add(Score).gap(4).add(StaticText3).stretch())
                             .stretch())
                    .gap(5)
                    .add(row().gap(10).grow(SampleHint).gap(10))
                    .stretch());
}

// What the user never sees, names for screen readers, and the state as designed.
void Window1::setDesignState() {
    // The two lists hold the cards of a run; the user never sees them.
    Phrases->hide();
    MissedPhrases->hide();
    MissedPhrases->setColumnHidden(PictureFileColumn, true);

    // Names for screen readers where a control shows no text of its own.
    Correct->setAccessibleName(tr("Correct"));
    Incorrect->setAccessibleName(tr("Incorrect"));
    Score->setAccessibleName(tr("Score"));
    Answer->setAccessibleName(tr("Answer"));

    // Two short lines beside "Show Answer", in a smaller type.
    RunStatus->setWordWrap(true);
    RunStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    RunStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QFont statusFont = RunStatus->font();
    if (statusFont.pointSizeF() > 0)
        statusFont.setPointSizeF(statusFont.pointSizeF() * 0.85);
    RunStatus->setFont(statusFont);
    CardCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CardCount->setFont(statusFont);
    // Under the score, only on first use; the window grows by its lines.
    SampleHint->setWordWrap(true);
    SampleHint->setFont(statusFont);
    SampleHint->setContentsMargins(0, 0, 0, 6);
    SampleHint->hide();

    MyRun->setDefault(true);
    NextFlash->setEnabled(false);
    PauseContinue->setEnabled(false);
    ShowAnswer->setEnabled(false);
    WrongAnswer->setEnabled(false);
    Auto->setChecked(true);
}

// Connected after the design state, so that only later changes run handlers.
void Window1::connectHandlers() {
    connect(MyRun, &QPushButton::clicked, this, &Window1::MyRun_Action);
    // The count follows the flash list as it loads and is rebuilt.
    for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(Phrases->listModel(), changed, this, &Window1::showCardsInPlay);
    connect(Phrases->listModel(), &QAbstractItemModel::modelReset, this, &Window1::showCardsInPlay);
    connect(Setup, &QPushButton::clicked, this, &Window1::Setup_Action);
    connectChosen(Auto, this, &Window1::Auto_Action);
    connectChosen(Manual, this, &Window1::Manual_Action);
    connect(NextFlash, &QPushButton::clicked, this, &Window1::NextFlash_Action);
    connect(PauseContinue, &QPushButton::clicked, this, &Window1::PauseContinue_Action);
    connect(ShowAnswer, &QPushButton::clicked, this, &Window1::ShowAnswer_Action);
    connect(WrongAnswer, &QPushButton::clicked, this, &Window1::WrongAnswer_Action);
    connect(KeepScore, &QCheckBox::toggled, this, &Window1::KeepScore_Action);
    connect(Scramble, &QPushButton::clicked, this, &Window1::Scramble_Action);
    connect(Sort, &QPushButton::clicked, this, &Window1::Sort_Action);
    Timer1->Action = [this] { Timer1_Action(); };
    Timer2->Action = [this] { Timer2_Action(); };
    keyPollFollowsRun();
    Timer3->Action = [this] { Timer3_Action(); };
    Timer4->Action = [this] { Timer4_Action(); };
    DisablePause->Action = [this] { DisablePause_Action(); };
}

bool Window1::runInProgress() const { return MyRun->text() == tr("&Stop"); }

void Window1::controlsOpen() {
    Auto_Open();
    Manual_Open();
    NextFlash_Open();
    KeepScore_Open();
}

void Window1::Auto_Open() { Auto->setChecked(Module1.AutoManualMode == FlashMode::Auto); }

void Window1::Manual_Open() {
    if (Module1.AutoManualMode == FlashMode::Manual)
        Manual->setChecked(true);
    else if (Manual->isChecked())
        Manual->setChecked(false);
}

// The on-screen time as the Setup window will show it: the panel is made
// before the Setup window.
void Window1::NextFlash_Open() {
    Timer4->setPeriod(std::clamp(Module1.OnscreenTime, OnscreenTimeMin, OnscreenTimeMax) / 2);
}

void Window1::KeepScore_Open() { KeepScore->setChecked(prefModule.MyKeepScore); }

void Window1::Event_Open() {
    Top(prefModule.Window1Top);
    Left(prefModule.Window1Left);
    if (prefModule.MyKeepScore)
        KeepScore->setChecked(true);
    showCardsInPlay();
}

void Window1::showCardsInPlay() {
    const bool pictures = Module1.PictureTextMode == CardKind::Picture;
    const int count = pictures ? Module1.NumPictures : Phrases->ListCount();
    const QString number = QLocale().toString(count);
    if (pictures)
        CardCount->setText(count == 1 ? tr("1 picture") : tr("%1 pictures").arg(number));
    else
        CardCount->setText(count == 1 ? tr("1 card") : tr("%1 cards").arg(number));
    SampleHint->setVisible(!pictures && count > 0 && phraseTableIsSample());
}

void Window1::Event_Close() { appCommands::quitApplication(); }

void Window1::Event_Moved() {
    prefModule.Window1Top = Top();
    prefModule.Window1Left = Left();
}

// Typed keys have no effect here; the arrow keys are read by the key poll.
bool Window1::Event_KeyDown(QKeyEvent*) { return true; }

// ---- Start, Stop and Setup ----

void Window1::MyRun_Action() {
    if (MyRun->text() == tr("&Start"))
        startRun();
    else
        stopRun();
}

void Window1::startRun() {
    const bool text = Module1.PictureTextMode == CardKind::Text;
    const bool picture = Module1.PictureTextMode == CardKind::Picture;
    // A text run needs cards; without any it would read rows that do not exist.
    if (text && Phrases->ListCount() == 0) {
        flashScheduler().reportNoPhrases();
        return;
    }

    MyRun->setText(tr("&Stop"));
    keyPollFollowsRun();
    setScoreControlsEnabled(KeepScore->isChecked());
    WrongAnswer->setEnabled(KeepScore->isChecked());
    ShowAnswer->setEnabled(true);
    KeepScore->setEnabled(false);
    Correct->clear();
    Incorrect->clear();
    Score->clear();
    MissedPhrases->DeleteAllRows();
    countedCardsShownAt_.clear();
    Module1.startRun(Module1.PictureTextMode, cardCounts());
    Module1.RankWeakCards = [this](CardList list, Random& random) {
        const CardKind kind = list == CardList::Pictures ? CardKind::Picture : CardKind::Text;
        StudyLog& log = studyLog();
        return weakFirstOrder(cardNames(kind), kind, log.memory(), log.now(), log.missedThisRun(),
                              random.engine());
    };
    studyLog().runStarted(Module1.PictureTextMode, Manual->isChecked() ? FlashMode::Manual : FlashMode::Auto,
                          Module1.RandomSeqMode,
                          [panel = QPointer<Window1>(this), kind = Module1.PictureTextMode] {
                              return panel ? panel->cardNames(kind) : QStringList();
                          });

    const bool manual = Manual->isChecked();
    const bool automatic = Auto->isChecked();
    NextFlash->setEnabled(manual);
    NextFlash->setDefault(manual);
    GroupBox1->setEnabled(false);
    MyRun->setDefault(false);
    PauseContinue->setText(tr("Pa&use"));
    // Only one button looks like the default: Next in a manual run.
    PauseContinue->setDefault(!manual);
    PauseContinue->setEnabled(automatic);
    Setup->setEnabled(false);
    Sort->setEnabled(false);
    Scramble->setEnabled(false);

    showHold(RunHold::None);
    if (automatic)
        flashScheduler().startFlashes(Module1.PictureTextMode);
    else if (manual && (text || picture))
        NextFlash->click();
    Q_EMIT runChanged();
}

void Window1::stopRun() {
    // Away cards nobody answered for come off the score as the run ends.
    studyLog().finishRun();
    showRightCount();
    MyRun->setText(tr("&Start"));
    keyPollFollowsRun();
    Setup->setEnabled(true);
    PauseContinue->setEnabled(false);
    PauseContinue->setDefault(false);
    MyRun->setDefault(true);
    GroupBox1->setEnabled(true);
    NextFlash->setDefault(false);
    NextFlash->setEnabled(false);
    ShowAnswer->setEnabled(false);
    Sort->setEnabled(true);
    Scramble->setEnabled(true);
    KeepScore->setEnabled(true);
    WrongAnswer->setEnabled(false);
    flashScheduler().stopFlashTimers();
    Module1.w->Hide();
    // Neither "Next" nor "Pause"/"Continue" may come back to life outside a run.
    Timer4->setMode(Timer::ModeOff);
    DisablePause->setMode(Timer::ModeOff);
    showHold(RunHold::None);
    Q_EMIT runChanged();
}

void Window1::Setup_Action() {
    MyRun->setText(tr("&Start"));
    // Setup belongs to the idle state: no run starts until Done.
    setupOpen_ = true;
    showStartAvailable();
    keyPollFollowsRun();
    showHold(RunHold::None);
    flashScheduler().openSetup(Left(), Top());
    Q_EMIT runChanged();
}

void Window1::setupClosed() {
    setupOpen_ = false;
    showCardsInPlay();  // text or picture cards, as chosen
    showStartAvailable();
    MyRun->setDefault(true);
    Setup->setDefault(false);
    for (QWidget* control :
         std::initializer_list<QWidget*>{GroupBox1, Sort, Scramble, KeepScore, StaticText1, StaticText2,
                                         StaticText3, Correct, Incorrect, Score})
        control->setEnabled(true);
    Show();
    Q_EMIT runChanged();
}

void Window1::onscreenTimeChanged(int ms) { Timer4->setPeriod(ms); }

// ---- Automatic or manual ----

void Window1::Auto_Action() {
    Sort->setEnabled(false);
    Scramble->setEnabled(false);
    Module1.AutoManualMode = FlashMode::Auto;
}

void Window1::Manual_Action() {
    Module1.StartFlag = true;
    if (Module1.PictureTextMode == CardKind::Text) {
        Module1.restartAtFirstRow(implicitInstance<Maintenance>().Wordwell->ListCount() - 1);
        Module1.TheText.clear();
        NextFlash->click();
    } else if (Module1.PictureTextMode == CardKind::Picture) {
        Module1.restartAtFirstRow(Module1.NumPictures);  // Start sets the last position again
        NextFlash->click();
    }
    Sort->setEnabled(true);
    Scramble->setEnabled(true);
    Module1.AutoManualMode = FlashMode::Manual;
    PauseContinue->setEnabled(false);
}

// ---- Next, answers and scoring ----

ListBox* Window1::cardList(CardList list) const {
    return list == CardList::Phrases ? Phrases : MissedPhrases;
}

void Window1::takeTextCard(CardRef card) {
    const ListBox* list = cardList(card.list);
    Module1.TheText = list->Cell(card.row, PhraseColumn);
    Module1.TheAnswer = list->Cell(card.row, AnswerColumn);
}

CardCounts Window1::cardCounts() const {
    return {Phrases->ListCount(), MissedPhrases->ListCount(), Module1.NumPictures};
}

QString Window1::missedPictureFile(int row) const {
    const QString shown = MissedPhrases->Cell(row, PictureFileColumn);
    return shown.isEmpty() ? MissedPhrases->Cell(row, AnswerColumn) + PictureSuffix : shown;
}

void Window1::showScore() { Score->setText(QString::number(Module1.MyScore) + QLatin1Char('%')); }

QStringList Window1::cardNames(CardKind kind) const {
    if (kind == CardKind::Picture)
        return Module1.Pictures.mid(0, std::max(Module1.NumPictures, 0));
    QStringList names;
    names.reserve(Phrases->ListCount());
    for (int r = 0; r < Phrases->ListCount(); ++r)
        names << Phrases->Cell(r, PhraseColumn);
    return names;
}

void Window1::scorePreviousCard() {
    const bool cardOnScreen = !Module1.FirstQFlag;
    const bool counted = Module1.countCardOnScreen(KeepScore->isChecked(), !WrongAnswer->isEnabled());
    if (cardOnScreen)
        studyLog().cardLeft(counted);
    if (!counted)
        return;
    countedCardsShownAt_.push_back(cardShownAt_);
    while (countedCardsShownAt_.front() < cardShownAt_ - std::chrono::minutes(AwayMinutesMax))
        countedCardsShownAt_.pop_front();
    Correct->setText(QString::number(Module1.MyRight));
    showScore();
}

void Window1::textCardFlashed() {
    cardShown();
    if (KeepScore->isChecked())
        WrongAnswer->setEnabled(true);
}

void Window1::pictureCardFlashed() {
    cardShown();
    if (KeepScore->isChecked() && !WrongAnswer->isEnabled())
        Timer3->setMode(Timer::ModeSingle);
}

void Window1::NextFlash_Action() {
    Module1.w->Hide();
    // The card on screen is counted before the next one takes its place;
    // its mark is read before it is cleared for the new card.
    scorePreviousCard();
    FlashScheduler& flashes = flashScheduler();
    if (Module1.PictureTextMode == CardKind::Text) {
        if (const auto card = Module1.nextManualTextCard(Module1.RandomSeqMode, cardCounts(), Module1.R)) {
            takeTextCard(*card);
            flashes.flashTextCard();
        }
    } else if (Module1.PictureTextMode == CardKind::Picture) {
        Module1.nextManualPictureCard();
        flashes.flashPictureCard();
    }
    cardShown();
    WrongAnswer->setEnabled(true);
    Timer4->setMode(Timer::ModeSingle);
}

void Window1::Timer4_Action() { NextFlash->setEnabled(true); }

void Window1::ShowAnswer_Action() {
    if (Module1.TheAnswer.size() > AnswerLengthLimit)
        Module1.TheAnswer = Module1.TheAnswer.left(AnswerLengthLimit);
    Answer->setText(Module1.TheAnswer);
    Timer1->setMode(Timer::ModeSingle);
}

void Window1::Timer1_Action() {
    Answer->clear();
    update();
}

void Window1::WrongAnswer_Action() {
    QStringList row{Module1.TheText, Module1.TheAnswer,
                    QString::number(Module1.R.InRange(RandomKeyMin, RandomKeyMax))};
    // The answer may have been cut for display: keep the file that was shown.
    if (Module1.PictureTextMode == CardKind::Picture)
        row << Module1.S;
    MissedPhrases->AddRow(row);
    MissedPhrases->SortedColumn(RandomKeyColumn);
    MissedPhrases->SortAscending(true);
    MissedPhrases->Sort();
    Module1.countIncorrect();
    studyLog().cardMissed();
    Incorrect->setText(QString::number(Module1.MyWrong));
    showScore();
    WrongAnswer->setEnabled(false);
}

void Window1::Timer3_Action() { WrongAnswer->setEnabled(true); }

void Window1::setScoreControlsEnabled(bool enabled) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{StaticText1, StaticText2, StaticText3, Correct, Incorrect, Score})
        control->setEnabled(enabled);
}

void Window1::KeepScore_Action() {
    if (KeepScore->isChecked() && KeepScore->isEnabled()) {
        prefModule.MyKeepScore = true;
        if (runInProgress())
            WrongAnswer->setEnabled(true);
        setScoreControlsEnabled(true);
    } else if (!KeepScore->isChecked()) {
        prefModule.MyKeepScore = false;
        WrongAnswer->setEnabled(false);
        setScoreControlsEnabled(false);
    }
    Correct->clear();
    Incorrect->clear();
    Score->clear();
}

// ---- Pause, continue and the arrow keys ----

void Window1::PauseContinue_Action() {
    // The user takes over from a pause the run made by itself.
    showHold(RunHold::None);
    if (PauseContinue->text() == tr("Pa&use"))
        pauseRun();
    else if (PauseContinue->text() == tr("Contin&ue"))
        continueRun();
}

void Window1::pauseRun() {
    PauseContinue->setText(tr("Contin&ue"));
    MyRun->setDefault(false);
    PauseContinue->setDefault(true);
    flashScheduler().stopFlashTimers();
    Q_EMIT runChanged();
}

// One card at once, then the repeating timer again. Text cards come from the
// phrase table itself; nothing is scored and no list is switched.
void Window1::continueRun() {
    askAboutAwayCards();
    PauseContinue->setText(tr("Pa&use"));
    cardShown();
    FlashScheduler& flashes = flashScheduler();
    const CardOrder order = Module1.RandomSeqMode;
    if (Module1.PictureTextMode == CardKind::Text) {
        const ListBox* table = implicitInstance<Maintenance>().Wordwell;
        if (const auto row = Module1.continueTextRow(order, table->ListCount(), Module1.R)) {
            Module1.TheText = table->Cell(*row, PhraseColumn);
            Module1.TheAnswer = table->Cell(*row, AnswerColumn);
            flashes.flashTextCard();
            flashes.resumeFlashes(CardKind::Text);
        }
    } else if (Module1.PictureTextMode == CardKind::Picture && order != CardOrder::None) {
        if (order == CardOrder::Random || order == CardOrder::WeakFirst)
            flashes.hidePictureAfterOnscreenTime();
        flashes.flashPictureCard();
        flashes.resumeFlashes(CardKind::Picture);
    }
    Q_EMIT runChanged();
}

// ---- Runs that wait for the user ----

void Window1::showStartAvailable() {
    if (!runInProgress())
        MyRun->setEnabled(!setupOpen_ && phrasesLoadingPercent_ < 0);
}

void Window1::phrasesLoading(int percent) {
    phrasesLoadingPercent_ = percent;
    showStartAvailable();
    if (heldFor_ == RunHold::None)
        showHold(RunHold::None);
    Q_EMIT runChanged();
}

void Window1::phrasesLoaded() {
    phrasesLoadingPercent_ = -1;
    showStartAvailable();
    if (heldFor_ == RunHold::None)
        showHold(RunHold::None);
    Q_EMIT runChanged();
}

void Window1::showHold(RunHold why) {
    heldFor_ = why;
    switch (why) {
        case RunHold::None:
            if (phrasesLoadingPercent_ >= 0)
                RunStatus->setText(tr("Loading phrases… %1%").arg(phrasesLoadingPercent_));
            else
                RunStatus->clear();
            break;
        case RunHold::Away:
            RunStatus->setText(tr("Paused: away"));
            break;
        case RunHold::Locked:
            RunStatus->setText(tr("Paused: locked"));
            break;
        case RunHold::FullScreen:
            RunStatus->setText(tr("Paused: full screen"));
            break;
    }
    PauseContinue->setToolTip(why == RunHold::None ? QString() : RunStatus->text());
}

void Window1::holdRun(RunHold why, RunClock::time_point awaySince) {
    if (why == RunHold::None || !runInProgress())
        return;
    if (Auto->isChecked()) {
        if (PauseContinue->text() == tr("Pa&use"))
            pauseRun();
        else if (heldFor_ == RunHold::None)
            return;  // the user paused it: it waits for the user's Continue
        holdCardsShownSince(awaySince);
    } else if (why != RunHold::FullScreen) {
        return;  // a manual run brings no card by itself
    }
    // Continue shows a new card without counting this one: nobody saw it.
    flashScheduler().takeCardsOffScreen();
    showHold(why);
    Q_EMIT runChanged();
}

// The cards counted since the user left stay counted until the user says
// whether they were seen: whoever knows the deck gives no input either.
void Window1::holdCardsShownSince(RunClock::time_point since) {
    int cards = 0;
    while (!countedCardsShownAt_.empty() && countedCardsShownAt_.back() >= since) {
        countedCardsShownAt_.pop_back();
        ++cards;
    }
    studyLog().holdAwayCards(cards);
}

void Window1::askAboutAwayCards() {
    StudyLog& log = studyLog();
    const int cards = log.awayCards();
    if (cards == 0)
        return;
    MessageDialogOptions question;
    question.title = tr("Cards Shown While Away");
    question.message = cards == 1 ? tr("Count the card shown while you were away as correct?")
                                  : tr("Count the %1 cards shown while you were away as correct?").arg(cards);
    question.icon = MessageDialogOptions::Question;
    question.actionCaption = tr("Count them");
    question.alternateCaption = tr("Leave them out");
    question.alternateVisible = true;
    // Closing the box is no answer: nobody said the cards were seen.
    log.settleAwayCards(platform().dialogs->messageDialog(question) == Dialogs::Button::Action);
    showRightCount();
}

void Window1::showRightCount() {
    if (!KeepScore->isChecked() || Correct->text().isEmpty())
        return;
    Correct->setText(QString::number(Module1.MyRight));
    if (Module1.MyRight + Module1.MyWrong > 0)
        showScore();
    else
        Score->clear();
}

void Window1::releaseRun() {
    if (heldFor_ == RunHold::None)
        return;
    showHold(RunHold::None);
    if (runInProgress() && Auto->isChecked() && PauseContinue->text() == tr("Contin&ue"))
        continueRun();
    Q_EMIT runChanged();
}

void Window1::DisablePause_Action() { PauseContinue->setEnabled(true); }

// The arrow keys, read from the key state whatever window has the focus.
// At most one press per poll; a disabled button ignores it.
void Window1::Timer2_Action() {
    KeyState* keys = platform().keys;
    // Outside a run no key applies: the keyboard is not read at all. Keys
    // pressed in a full-screen window are that window's.
    if (!keys || !runInProgress() || heldFor_ == RunHold::FullScreen) {
        upWasDown_ = false;
        return;
    }
    // One read of the keyboard per poll.
    const unsigned down = keys->arrowKeysDown();
    const auto isDown = [down](int code) { return (down & KeyState::arrowBit(code)) != 0; };
    // A tap lasts a few polls: the up arrow brings one card per press, not
    // one per poll, so no card goes by unseen and is counted.
    const bool upDown = isDown(VirtualKey::Up);
    const bool upPressed = upDown && !upWasDown_;
    upWasDown_ = upDown;
    if (isDown(VirtualKey::Left))
        pressArrowKey(VirtualKey::Left);
    else if (isDown(VirtualKey::Right))
        pressArrowKey(VirtualKey::Right);
    else if (upPressed)
        pressArrowKey(VirtualKey::Up);
    else if (isDown(VirtualKey::Down))
        pressArrowKey(VirtualKey::Down);
}

void Window1::pressArrowKey(int keyCode) {
    if (!runInProgress())
        return;
    switch (keyCode) {
        case VirtualKey::Left:
            ShowAnswer->click();
            break;
        case VirtualKey::Right:
            WrongAnswer->click();
            break;
        case VirtualKey::Up:
            NextFlash->click();
            break;
        case VirtualKey::Down:
            if (!Auto->isChecked())
                break;
            PauseContinue->click();
            // A held key, or a shortcut the desktop repeats, toggles at most
            // twice a second.
            DisablePause->setMode(Timer::ModeSingle);
            PauseContinue->setEnabled(false);
            break;
    }
}

void Window1::panelAction(PanelAction action) {
    switch (action) {
        case PanelAction::Next:
            pressArrowKey(VirtualKey::Up);
            break;
        case PanelAction::ShowAnswer:
            pressArrowKey(VirtualKey::Left);
            break;
        case PanelAction::Incorrect:
            pressArrowKey(VirtualKey::Right);
            break;
        case PanelAction::Pause:
            pressArrowKey(VirtualKey::Down);
            break;
        case PanelAction::Start:
            if (!runInProgress())
                MyRun->click();
            break;
        case PanelAction::Stop:
            if (runInProgress())
                MyRun->click();
            break;
        case PanelAction::Show:
            break;  // the application brings the window to the front
    }
}

// The key poll sleeps while no run is in progress, when it would do nothing.
void Window1::keyPollFollowsRun() { Timer2->setDormant(!runInProgress()); }

// ---- Scramble and Sort ----

void Window1::Scramble_Action() {
    if (Module1.PictureTextMode == CardKind::Picture) {
        // Every order equally likely.
        const auto n = std::clamp<qsizetype>(Module1.NumPictures, 0, Module1.Pictures.size());
        std::shuffle(Module1.Pictures.begin(), Module1.Pictures.begin() + n, pictureShuffle);
    } else if (Module1.PictureTextMode == CardKind::Text) {
        // While a large phrase file loads, the flash list is made once it is there.
        Maintenance& phrases = implicitInstance<Maintenance>();
        phrases.whenTableReady(this, [this, &phrases] {
            phrases.CopyToListBox();
            Phrases->SortedColumn(RandomKeyColumn);
            Phrases->SortAscending(true);
            Phrases->Sort();
        });
    }
    showOrderCaptions(true);
}

void Window1::Sort_Action() {
    if (Module1.PictureTextMode == CardKind::Picture) {
        appCommands::getListOfImageFiles();
    } else if (Module1.PictureTextMode == CardKind::Text) {
        implicitInstance<Maintenance>().whenTableReady(this, [this] {
            Phrases->SortedColumn(PhraseColumn);
            Phrases->SortAscending(true);
            Phrases->Sort();
        });
    }
    showOrderCaptions(false);
}

// The button used last says so, in italic type; the other is upright.
void Window1::showOrderCaptions(bool scrambled) {
    Scramble->setText(scrambled ? tr("Scra&mbled") : tr("Scra&mble"));
    Scramble->setItalic(scrambled);
    Sort->setText(scrambled ? tr("S&ort") : tr("S&orted"));
    Sort->setItalic(!scrambled);
    showCardsInPlay();  // Sort scans the pictures folder again
}
