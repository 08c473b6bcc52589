#pragma once
// What the program remembers of each card over all runs: how often it was
// shown and missed, when it was last seen, and a memory model of it that
// predicts the chance of recalling it now, which ranks the cards for the
// weak-cards-first order.
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <random>
#include <vector>

#include "core/Modes.h"
#include "history/RecallModel.h"
#include "history/ScoreHistory.h"

struct CardStats {
    int shown = 0;
    int missed = 0;
    MemoryState memory;  // from the scored exposures
    QDateTime lastSeen;  // invalid: never seen
    // The last scored exposures of a card the model knew, oldest first, to
    // check its predictions: a letter per exposure, A to J for right, a to
    // j for missed, by the tenth the predicted recall was in.
    QString recent;
    bool operator==(const CardStats&) const = default;
};

// Predictions against outcomes: scored exposures by the tenth of
// predicted recall they were in.
struct CalibrationBin {
    int exposures = 0;
    int right = 0;
};

// A card (a phrase by its text, a picture by its file name) and its stats.
struct CardEntry {
    CardKind kind = CardKind::None;
    QString card;
    CardStats stats;
};

class CardMemory {
public:
    // How many scored exposures of each card are kept for the calibration.
    static constexpr int RecentKept = 16;
    // Cards that are no longer in the table or the pictures folder are
    // forgotten once they have not been seen for this many days.
    static constexpr int ForgetGoneAfterDays = 30;

    // Nothing for a card never remembered.
    std::optional<CardStats> find(CardKind kind, const QString& card) const;
    void seen(CardKind kind, const QString& card, const QDateTime& when);
    // A scored exposure at `when`: the model learns from it.
    void answered(CardKind kind, const QString& card, bool right, const QDateTime& when);
    // Puts back the model of a card as it was (an answer that did not count).
    void restoreModel(CardKind kind, const QString& card, const MemoryState& memory, const QString& recent);
    // The chance of recalling the card at `now`; nothing for a card never scored.
    std::optional<double> predictedRecall(CardKind kind, const QString& card, const QDateTime& now) const;
    // The predicted recall at `when` of every card ever scored.
    QList<double> predictedRecalls(const QDateTime& when) const;
    // The kept exposures of all cards, in ten bins of predicted recall.
    std::array<CalibrationBin, 10> calibration() const;
    // Cards of `kind` that are not in `current` and were last seen before
    // `now` less ForgetGoneAfterDays are dropped.
    void forgetGone(CardKind kind, const QSet<QString>& current, const QDateTime& now);

    // The `count` cards missed most often (ties: most recently seen first).
    QList<CardEntry> mostMissed(int count) const;
    int size() const { return int(text_.size() + pictures_.size()); }
    bool isEmpty() const { return size() == 0; }

    // The file's lines, header first, and back; damaged lines are skipped
    // and counted.
    QByteArray fileBytes() const;
    static DataRead<CardEntry> parse(QStringView text);
    void add(const CardEntry& entry);

private:
    QHash<QString, CardStats>& cards(CardKind kind) { return kind == CardKind::Picture ? pictures_ : text_; }
    const QHash<QString, CardStats>& cards(CardKind kind) const {
        return kind == CardKind::Picture ? pictures_ : text_;
    }
    QHash<QString, CardStats> text_;
    QHash<QString, CardStats> pictures_;
};

// The positions in `cards` (of `kind`), weakest first: the cards in
// `missedFirst` (missed in the run under way), then the cards by their
// predicted recall at `now`, lowest first, with one card never scored after
// every NewAfterKnown of them. Missed cards, new cards and cards of equal
// recall come in a uniformly random order.
inline constexpr int NewAfterKnown = 3;
std::vector<int> weakFirstOrder(const QStringList& cards, CardKind kind, const CardMemory& memory,
                                const QDateTime& now, const QSet<QString>& missedFirst, std::mt19937& engine);
