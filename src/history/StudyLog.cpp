/*
 * Follows a run card by card and keeps the data files behind it. One StudyLog lives in a
 * process-wide unique_ptr reached through studyLog(); a run calls runStarted, then cardLeft and
 * cardMissed as cards go by, holdAwayCards and settleAwayCards around a pause, and finishRun at
 * its end. Each card event updates the card memory at once, while an undo list of the latest right
 * answers lets away cards be taken back. The files are read either on a worker thread from
 * startLoading or on first use through load(); both end in take(), which moves what was read into
 * the log. finishRun appends the history line and rewrites the card memory file unless a read
 * found them unwritable.
 */
#include "history/StudyLog.h"

#include <sys/resource.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <utility>

#include "core/Module1.h"
#include "history/DataFile.h"
#include "platform/Platform.h"

namespace {

// Made on the first call; resetStudyLog replaces it, and destroying the old log joins its reader
// thread first.
std::unique_ptr<StudyLog>& instance() {
    static std::unique_ptr<StudyLog> log = std::make_unique<StudyLog>();
    return log;
}

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

StudyLog& studyLog() { return *instance(); }

void resetStudyLog() { instance() = std::make_unique<StudyLog>(); }

// Resets only the per-run state; the card memory and what was loaded carry over from run to run.
void StudyLog::runStarted(CardKind kind, FlashMode mode, CardOrder order,
                          std::function<QStringList()> currentCards) {
    running_ = true;
    kind_ = kind;
    mode_ = mode;
    order_ = order;
    shown_ = 0;
    rightSinceInput_.clear();
    awayCards_ = 0;
    missedThisRun_.clear();
    currentCards_ = std::move(currentCards);
}

// Pictures are known by Module1.S and every other kind by Module1.TheText, matching the names
// currentCards gives.
QString StudyLog::cardOnScreen() const { return kind_ == CardKind::Picture ? Module1.S : Module1.TheText; }

void StudyLog::cardLeft(bool right) {
    if (!running_ || kind_ == CardKind::None)
        return;
    // Every card that goes by counts as shown and seen, right or not; only a right answer is also
    // recorded as answered here.
    ++shown_;
    const QString card = cardOnScreen();
    const QDateTime when = now();
    CardMemory& cards = memory();
    cards.seen(kind_, card, when);
    if (!right)
        return;
    // The model before the answer is saved so that settleAwayCards can put it back; a card with no
    // entry yet saves a default CardStats.
    const CardStats before = cards.find(kind_, card).value_or(CardStats{});
    rightSinceInput_.append({card, before.memory, before.recent});
    // Only the answers since the last input can be left out, and the
    // longest absence is half an hour of cards.
    if (rightSinceInput_.size() > UndoKept)
        rightSinceInput_.removeFirst();
    // Recorded after the snapshot, so the snapshot holds the model from before this answer.
    cards.answered(kind_, card, true, when);
}

void StudyLog::cardMissed() {
    if (!running_ || kind_ == CardKind::None)
        return;
    // A miss shows the user was there, so none of the earlier right answers can be left out any
    // more.
    rightSinceInput_.clear();
    const QString card = cardOnScreen();
    missedThisRun_.insert(card);
    memory().answered(kind_, card, false, now());
}

void StudyLog::holdAwayCards(int cards) {
    // Negative counts add nothing, and no more can be held than there are right answers to undo: 5
    // held with 3 in the list gives 3.
    awayCards_ = std::min<int>(awayCards_ + std::max(cards, 0), int(rightSinceInput_.size()));
}

void StudyLog::settleAwayCards(bool count) {
    // The held count is cleared whether or not the cards count.
    const int cards = std::exchange(awayCards_, 0);
    if (count || cards == 0)
        return;
    // Newest first, so that a card shown twice gets its earliest model back.
    for (int i = 0; i < cards && !rightSinceInput_.isEmpty(); ++i) {
        const Undo undo = rightSinceInput_.takeLast();
        memory().restoreModel(kind_, undo.card, undo.memory, undo.recent);
    }
    // The score loses the same number that was held, even if the undo list ran out first.
    Module1.uncountCorrect(cards);
}

void StudyLog::finishRun() {
    if (!running_)
        return;
    // A card still on screen was seen, but nobody answered it.
    if (!Module1.FirstQFlag)
        cardLeft(false);
    // Nobody said the away cards were seen.
    settleAwayCards(false);
    running_ = false;
    const QDateTime end = now();
    // Without a data folder nothing is kept.
    if (platform().folders->dataFolder().isEmpty())
        return;
    // A file that could not be read is not written to (the user was told).
    load();
    // A run that scored nothing right or wrong leaves no line in the history.
    if (Module1.MyRight + Module1.MyWrong > 0 && historyWritable_) {
        const RunRecord run{end,    kind_,           mode_,           order_,
                            shown_, Module1.MyRight, Module1.MyWrong, Module1.MyScore};
        const QString path = historyFilePath();
        if (const FileStatus appended = appendRun(path, run); !appended)
            platform().dialogs->msgBox(
                QCoreApplication::translate("StudyLog",
                                            "This run could not be added to your score history in “%1”: %2")
                    .arg(shownPath(path), appended.error()));
    }
    // The memory file is rewritten only when the run had a kind, showed a card, and the file was
    // readable or moved aside.
    if (kind_ == CardKind::None || shown_ == 0 || !cardsWritable_)
        return;
    // Cards no longer in the lists fade out; with no lists to go by, none do.
    if (const QStringList current = currentCards_ ? currentCards_() : QStringList(); !current.isEmpty())
        memory().forgetGone(kind_, QSet<QString>(current.begin(), current.end()), end);
    const QString path = cardMemoryFilePath();
    // The data folder may not exist yet on the first save.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const FileStatus written = writeTextFile(path, memory().fileBytes()); !written)
        platform().dialogs->msgBox(
            QCoreApplication::translate("StudyLog",
                                        "What Recallo learnt of your cards could not be saved in “%1”: %2")
                .arg(shownPath(path), written.error()));
}

// What the data files held, read on the worker thread.
struct StudyLog::Loaded {
    CardMemory memory;
    QStringList problems;
    bool cardsWritable = true;
    bool historyWritable = true;
};

namespace {

// What the user is told of a data file that could not be read: `unreadable`
// names the file and the reason.
QString unreadableProblem(const QString& unreadable, const DataFileRead& read) {
    if (!read.movedTo.isEmpty())
        return unreadable + u' ' +
               QCoreApplication::translate("StudyLog",
                                           "Recallo moved it to “%1”, where it stays as it was, and "
                                           "starts a new file.")
                   .arg(shownPath(read.movedTo));
    return unreadable + u' ' +
           QCoreApplication::translate("StudyLog",
                                       "Recallo leaves it as it is and writes nothing to it until it "
                                       "can be read.");
}

// An unreadable file leaves the memory empty and takes the writable flag from the read. The cancel
// check after reading lets the destructor stop the worker before a long parse.
void readCardMemory(const QString& path, StudyLog::Loaded& into, const std::atomic<bool>& cancel) {
    const DataFileRead file = readDataFile(path, DefaultMaxTextFileBytes, &cancel);
    if (!file.unreadable.isEmpty()) {
        into.cardsWritable = file.writable;
        into.problems << unreadableProblem(
            QCoreApplication::translate("StudyLog", "Your card statistics in “%1” could not be read: %2.")
                .arg(shownPath(path), file.unreadable),
            file);
        return;
    }
    if (cancel)
        return;
    const DataRead<CardEntry> read = CardMemory::parse(file.text.text);
    for (const CardEntry& entry : read.entries)
        into.memory.add(entry);
    // Lines that were not UTF-8 count as damaged with the lines that did not parse.
    const int damaged = read.damagedLines + file.text.badLines;
    if (damaged == 0)
        return;
    // The next save writes the good lines only: the file as it is now stays
    // beside it.
    QString problem =
        QCoreApplication::translate("StudyLog",
                                    "Your card statistics in “%1” have damaged lines; "
                                    "Recallo skipped them and kept the rest (lines skipped: %2).")
            .arg(shownPath(path))
            .arg(damaged);
    const QString copy = keepDataFileCopy(path, QStringLiteral("damaged"));
    if (!copy.isEmpty())
        problem += u' ' + QCoreApplication::translate("StudyLog", "The file as it was is kept in “%1”.")
                              .arg(shownPath(copy));
    else
        into.cardsWritable = false;
    into.problems << problem;
}

// Parses the history only to count damaged lines; its runs are thrown away, since the Statistics
// window reads the file itself. Damaged lines leave it writable, because appendRun never rewrites
// earlier lines.
void readScoreHistory(const QString& path, StudyLog::Loaded& into, const std::atomic<bool>& cancel) {
    const DataFileRead file = readDataFile(path, DefaultMaxTextFileBytes, &cancel);
    if (!file.unreadable.isEmpty()) {
        into.historyWritable = file.writable;
        into.problems << unreadableProblem(
            QCoreApplication::translate("StudyLog", "Your score history in “%1” could not be read: %2.")
                .arg(shownPath(path), file.unreadable),
            file);
        return;
    }
    if (cancel)
        return;
    // Runs are only ever added after what is there: damaged lines stay in the file.
    const int damaged = parseHistory(file.text.text).damagedLines + file.text.badLines;
    if (damaged > 0)
        into.problems << QCoreApplication::translate(
                             "StudyLog",
                             "Your score history in “%1” has damaged lines; "
                             "Recallo skipped them and kept the other runs (lines skipped: %2).")
                             .arg(shownPath(path))
                             .arg(damaged);
}

}  // namespace

StudyLog::StudyLog() = default;

StudyLog::~StudyLog() {
    // The worker is told to stop and joined before any member it uses is destroyed.
    cancel_ = true;
    if (reader_.joinable())
        reader_.join();
}

void StudyLog::startLoading() {
    // Loading starts at most once; later calls, and calls after load() already read the files, do
    // nothing.
    if (load_ != Load::NotYet)
        return;
    load_ = Load::Reading;
    // Paths and folders come from the GUI thread's platform.
    const QString cards = cardMemoryFilePath();
    const QString history = historyFilePath();
    read_ = std::make_unique<Loaded>();
    news_ = std::make_unique<QObject>();
    reader_ = std::thread([this, cards, history, into = read_.get(), news = news_.get()] {
        // Behind the windows on a busy machine: nothing waits for it.
        ::setpriority(PRIO_PROCESS, pid_t(::gettid()), 10);
        readCardMemory(cards, *into, cancel_);
        readScoreHistory(history, *into, cancel_);
        // Queued to the thread that owns news, the GUI thread. Problems are shown there even when
        // load() already finished the read, since finishLoading then returns at once.
        QMetaObject::invokeMethod(
            news,
            [this] {
                finishLoading();
                for (const QString& problem : std::as_const(loadProblems_))
                    platform().dialogs->msgBox(problem);
            },
            Qt::QueuedConnection);
    });
}

void StudyLog::finishLoading() {
    if (load_ != Load::Reading)
        return;
    // Blocks until the worker is done; the worker's last step is only to queue the news, so the
    // wait is short once it has read the files.
    reader_.join();
    take(*read_);
    read_.reset();
}

void StudyLog::take(Loaded& loaded) {
    memory_ = std::move(loaded.memory);
    loadProblems_ = std::move(loaded.problems);
    cardsWritable_ = loaded.cardsWritable;
    historyWritable_ = loaded.historyWritable;
    // Done from here on, so neither load() nor finishLoading reads again.
    load_ = Load::Done;
}

void StudyLog::load() {
    // While the worker reads, the caller waits for it rather than reading the files a second time.
    if (load_ == Load::Reading) {
        finishLoading();
        return;
    }
    if (load_ == Load::Done)
        return;
    Loaded loaded;
    // Read on the calling thread with nothing shown to the user; problems() returns what was
    // found.
    readCardMemory(cardMemoryFilePath(), loaded, cancel_);
    readScoreHistory(historyFilePath(), loaded, cancel_);
    take(loaded);
}

CardMemory& StudyLog::memory() {
    // Every use of the memory makes sure the files have been read.
    load();
    return memory_;
}

QStringList StudyLog::problems() {
    load();
    return loadProblems_;
}
