#pragma once
// What the program remembers of each card over all runs: how often it was
// shown and missed, when it was last seen, and its Leitner box, which
// ranks the cards for the weak-cards-first order.
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <random>
#include <vector>

#include "core/Modes.h"
#include "history/ScoreHistory.h"

struct CardStats {
    int shown = 0;
    int missed = 0;
    // A miss puts the card back in box 1, a right answer moves it one box up.
    int box = 1;
    QDateTime lastSeen;  // invalid: never seen
    bool operator==(const CardStats&) const = default;
};

// A card (a phrase by its text, a picture by its file name) and its stats.
struct CardEntry {
    CardKind kind = CardKind::None;
    QString card;
    CardStats stats;
};

class CardMemory {
public:
    static constexpr int TopBox = 5;
    // Cards that are no longer in the table or the pictures folder are
    // forgotten once they have not been seen for this many days.
    static constexpr int ForgetGoneAfterDays = 30;

    // Nothing for a card never remembered.
    std::optional<CardStats> find(CardKind kind, const QString& card) const;
    void seen(CardKind kind, const QString& card, const QDateTime& when);
    void answered(CardKind kind, const QString& card, bool right);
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

// The positions in `cards` (of `kind`), weakest first: lowest box, then
// most often missed, then seen longest ago (by day; never seen first).
// Cards that rank the same come in a uniformly random order.
std::vector<int> weakFirstOrder(const QStringList& cards, CardKind kind, const CardMemory& memory,
                                std::mt19937& engine);
