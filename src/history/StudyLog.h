#pragma once
// The run under way as the score history sees it: which cards went by and
// how they were answered. At the end of a run it appends the run to the
// history (when it scored a card) and saves what it learnt of each card.
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "core/Modes.h"
#include "history/CardMemory.h"

class StudyLog {
public:
    // A run begins. `currentCards` lists the cards its lists hold (phrases
    // by their text, pictures by their file name), asked for at its end.
    void runStarted(CardKind kind, FlashMode mode, CardOrder order,
                    std::function<QStringList()> currentCards);
    bool running() const { return running_; }

    // The card on screen gives way to the next one; `right` when it was
    // counted correct. A run's first call comes with its second card.
    void cardLeft(bool right);
    // The card on screen was marked incorrect.
    void cardMissed();
    // The run paused because the user seemed away: the last `cards` cards
    // counted correct were shown while nobody may have been there. They
    // stay counted until the user says whether they count.
    void holdAwayCards(int cards);
    int awayCards() const { return awayCards_; }
    // The user's answer about the away cards: counted, they stay as they
    // are; left out, they come off the score and teach the memory nothing.
    void settleAwayCards(bool count);
    // The cards missed in this run, which come first in the next pass.
    const QSet<QString>& missedThisRun() const { return missedThisRun_; }
    // The run ends (Stop, or the program quits during it): the card on
    // screen went by unscored; away cards nobody answered for are left out;
    // the run goes into the history when it scored a card, and the card
    // memory is saved. Failures are told the user.
    void finishRun();

    // Reads the data files on a worker thread, so that a large card memory
    // holds up nothing at start-up; what went wrong is told once it is read.
    void startLoading();
    bool loaded() const { return load_ == Load::Done; }
    // The card memory, read from its file on first use (waiting for the
    // worker when it is reading it).
    CardMemory& memory();
    // What the user should hear about the data files (damaged lines
    // skipped, a file that could not be read); empty when all is well.
    QStringList problems();

    // What the data files held, as the reader found them.
    struct Loaded;

    StudyLog();
    ~StudyLog();
    StudyLog(const StudyLog&) = delete;
    StudyLog& operator=(const StudyLog&) = delete;

    // The clock, for tests; the real one when empty.
    std::function<QDateTime()> clock;
    QDateTime now() const { return clock ? clock() : QDateTime::currentDateTime(); }

private:
    QString cardOnScreen() const;
    void load();
    void finishLoading();
    void take(Loaded& loaded);

    bool running_ = false;
    CardKind kind_ = CardKind::None;
    FlashMode mode_ = FlashMode::None;
    CardOrder order_ = CardOrder::None;
    int shown_ = 0;
    static constexpr int UndoKept = 1000;
    // The model of each card before its latest right answers, newest last,
    // so that answers left out can be undone; a miss (the user was there)
    // clears it.
    struct Undo {
        QString card;
        MemoryState memory;
        QString recent;
    };
    QList<Undo> rightSinceInput_;
    int awayCards_ = 0;
    QSet<QString> missedThisRun_;
    std::function<QStringList()> currentCards_;

    enum class Load { NotYet, Reading, Done };
    Load load_ = Load::NotYet;
    std::thread reader_;
    std::atomic<bool> cancel_{false};
    std::unique_ptr<Loaded> read_;
    // Receives the worker's news; gone with the log, and the news with it.
    std::unique_ptr<QObject> news_;
    CardMemory memory_;
    QStringList loadProblems_;
    // False when a file could not be read nor moved aside: nothing is written there.
    bool cardsWritable_ = true;
    bool historyWritable_ = true;
};

StudyLog& studyLog();
// A fresh log (tests: nothing carried over between them).
void resetStudyLog();
