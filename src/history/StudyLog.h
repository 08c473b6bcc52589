#pragma once
// The run under way as the score history sees it: which cards went by and
// how they were answered. At the end of a run it appends the run to the
// history (when it scored a card) and saves what it learnt of each card.
#include <QDateTime>
#include <QStringList>
#include <functional>

#include "core/Modes.h"
#include "history/CardMemory.h"

class StudyLog {
public:
    // A run begins. `currentCards` lists the cards its lists hold (phrases
    // by their text, pictures by their file name), asked for at its end.
    void runStarted(CardKind kind, FlashMode mode, CardOrder order, std::function<QStringList()> currentCards);
    bool running() const { return running_; }

    // The card on screen gives way to the next one; `right` when it was
    // counted correct. A run's first call comes with its second card.
    void cardLeft(bool right);
    // The card on screen was marked incorrect.
    void cardMissed();
    // The last `cards` cards counted correct are taken back off the score
    // (nobody was there to see them): they teach the card memory nothing.
    void takeBackRight(int cards);
    // The run ends (Stop, or the program quits during it): the card on
    // screen went by unscored; the run goes into the history when it scored
    // a card, and the card memory is saved. Failures are told the user.
    void finishRun();

    // The card memory, read from its file on first use.
    CardMemory& memory();
    // What the user should hear about the data files at start-up (damaged
    // lines skipped, a file that cannot be read); empty when all is well.
    QStringList problems();

    // The clock, for tests; the real one when empty.
    std::function<QDateTime()> clock;

private:
    QDateTime now() const { return clock ? clock() : QDateTime::currentDateTime(); }
    QString cardOnScreen() const;
    void load();
    void learnPendingRight();

    bool running_ = false;
    CardKind kind_ = CardKind::None;
    FlashMode mode_ = FlashMode::None;
    CardOrder order_ = CardOrder::None;
    int shown_ = 0;
    // Cards counted correct whose lesson may still be taken back; they go
    // into the memory before the next miss and at the end of the run.
    QStringList pendingRight_;
    std::function<QStringList()> currentCards_;
    bool loaded_ = false;
    CardMemory memory_;
    QStringList loadProblems_;
};

StudyLog& studyLog();
// A fresh log (tests: nothing carried over between them).
void resetStudyLog();
