#include "history/StudyLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "core/Module1.h"
#include "platform/Platform.h"

namespace {

std::unique_ptr<StudyLog>& instance() {
    static std::unique_ptr<StudyLog> log = std::make_unique<StudyLog>();
    return log;
}


QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

StudyLog& studyLog() { return *instance(); }

void resetStudyLog() { instance() = std::make_unique<StudyLog>(); }

void StudyLog::runStarted(CardKind kind, FlashMode mode, CardOrder order,
                          std::function<QStringList()> currentCards) {
    running_ = true;
    kind_ = kind;
    mode_ = mode;
    order_ = order;
    shown_ = 0;
    pendingRight_.clear();
    currentCards_ = std::move(currentCards);
}

QString StudyLog::cardOnScreen() const {
    return kind_ == CardKind::Picture ? Module1.S : Module1.TheText;
}

void StudyLog::cardLeft(bool right) {
    if (!running_ || kind_ == CardKind::None)
        return;
    ++shown_;
    const QString card = cardOnScreen();
    memory().seen(kind_, card, now());
    if (right)
        pendingRight_.append(card);
}

void StudyLog::cardMissed() {
    if (!running_ || kind_ == CardKind::None)
        return;
    // In the order they came: a card right, then missed, ends in box 1.
    learnPendingRight();
    memory().answered(kind_, cardOnScreen(), false);
}

void StudyLog::takeBackRight(int cards) {
    pendingRight_.resize(std::max<qsizetype>(pendingRight_.size() - cards, 0));
}

void StudyLog::learnPendingRight() {
    for (const QString& card : std::as_const(pendingRight_))
        memory().answered(kind_, card, true);
    pendingRight_.clear();
}

void StudyLog::finishRun() {
    if (!running_)
        return;
    // A card still on screen was seen, but nobody answered it.
    if (!Module1.FirstQFlag)
        cardLeft(false);
    learnPendingRight();
    running_ = false;
    const QDateTime end = now();
    // Without a data folder nothing is kept.
    if (platform().folders->dataFolder().isEmpty())
        return;
    if (Module1.MyRight + Module1.MyWrong > 0) {
        const RunRecord run{end,    kind_,          mode_,           order_,
                            shown_, Module1.MyRight, Module1.MyWrong, Module1.MyScore};
        const QString path = historyFilePath();
        if (const FileStatus appended = appendRun(path, run); !appended)
            platform().dialogs->msgBox(
                QCoreApplication::translate("StudyLog", "This run could not be added to your score history in “%1”: %2").arg(shownPath(path), appended.error()));
    }
    if (kind_ == CardKind::None || shown_ == 0)
        return;
    // Cards no longer in the lists fade out; with no lists to go by, none do.
    if (const QStringList current = currentCards_ ? currentCards_() : QStringList(); !current.isEmpty())
        memory().forgetGone(kind_, QSet<QString>(current.begin(), current.end()), end);
    const QString path = cardMemoryFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const FileStatus written = writeTextFile(path, memory().fileBytes()); !written)
        platform().dialogs->msgBox(
            QCoreApplication::translate("StudyLog", "What Recallo learnt of your cards could not be saved in “%1”: %2").arg(shownPath(path), written.error()));
}

void StudyLog::load() {
    if (loaded_)
        return;
    loaded_ = true;
    const QString path = cardMemoryFilePath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const FileResult<DecodedText> text = readTextFile(path);
    if (!text) {
        loadProblems_ << QCoreApplication::translate("StudyLog", "Your card statistics in “%1” could not be read: %2").arg(shownPath(path), text.error());
        return;
    }
    const DataRead<CardEntry> read = CardMemory::parse(text->text);
    for (const CardEntry& entry : read.entries)
        memory_.add(entry);
    if (read.damagedLines > 0)
        loadProblems_ << QCoreApplication::translate("StudyLog", "Your card statistics in “%1” have damaged lines; Recallo skipped them and kept "
                            "the rest (lines skipped: %2).")
                             .arg(shownPath(path))
                             .arg(read.damagedLines);
}

CardMemory& StudyLog::memory() {
    load();
    return memory_;
}

QStringList StudyLog::problems() {
    load();
    QStringList found = loadProblems_;
    const QString path = historyFilePath();
    const FileResult<DataRead<RunRecord>> history = readHistory(path);
    if (!history)
        found << QCoreApplication::translate("StudyLog", "Your score history in “%1” could not be read: %2").arg(shownPath(path), history.error());
    else if (history->damagedLines > 0)
        found << QCoreApplication::translate("StudyLog", "Your score history in “%1” has damaged lines; Recallo skipped them and kept the other "
                    "runs (lines skipped: %2).")
                     .arg(shownPath(path))
                     .arg(history->damagedLines);
    return found;
}
