/*
 * Keeps statistics for each card, in one table per card kind. The statistics are counts, the last
 * time seen, a recall-model state and a string of recent letters. seen() counts a showing;
 * answered() first encodes the model's prediction as a letter, then updates the model.
 * predictedRecall, calibration and mostMissed read these tables, and weakFirstOrder turns the
 * predictions into a study order. fileBytes writes the tables as tab-separated lines sorted by
 * card. parse reads them back, including the older box-based layout.
 */
#include "history/CardMemory.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/TextFiles.h"
#include "prefs/ModeWords.h"

namespace {

// The columns of the file, by the names its header line gives them.
const QStringList& columns() {
    // The order of these names must match the Column enum, because cardLine indexes the fields by
    // that enum.
    static const QStringList names{
        QStringLiteral("cards"),       QStringLiteral("card"),      QStringLiteral("shown"),
        QStringLiteral("missed"),      QStringLiteral("stability"), QStringLiteral("difficulty"),
        QStringLiteral("last review"), QStringLiteral("last seen"), QStringLiteral("recent")};
    return names;
}
enum Column { Kind, Card, Shown, Missed, Stability, Difficulty, LastReview, LastSeen, Recent };

QString header() { return columns().join(u'\t'); }

// The file of earlier versions: a Leitner box (1 to 5) instead of the model.
QString boxHeader() { return QStringLiteral("cards\tcard\tshown\tmissed\tbox\tlast seen"); }

// Phrases may hold TABs and line ends (cells edited in place).
QString escaped(QStringView text) {
    // Each special character becomes a backslash pair. For example, "a<TAB>b" becomes "a\tb", so a
    // card can never split a line or a field. unescaped reverses this.
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
            case u'\\':
                out += QStringLiteral("\\\\");
                break;
            case u'\t':
                out += QStringLiteral("\\t");
                break;
            case u'\n':
                out += QStringLiteral("\\n");
                break;
            case u'\r':
                out += QStringLiteral("\\r");
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<QString> unescaped(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            out += text[i];
            continue;
        }
        // A backslash at the end of the text, or followed by any letter other than \, t, n or r,
        // makes the cell damaged.
        if (++i >= text.size())
            return std::nullopt;
        switch (text[i].unicode()) {
            case u'\\':
                out += u'\\';
                break;
            case u't':
                out += u'\t';
                break;
            case u'n':
                out += u'\n';
                break;
            case u'r':
                out += u'\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Accepts a value only within [low, high], both ends included. Empty or non-numeric text is
// rejected.
std::optional<int> number(QStringView text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<double> decimal(QStringView text, double low, double high) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    // The condition is written as a negated conjunction so that NaN is also rejected, since every
    // comparison with NaN is false.
    if (!ok || !(value >= low && value <= high))
        return std::nullopt;
    return value;
}

// Drops the milliseconds. For example, 12:00:05.750 becomes 12:00:05, which matches what
// dataFileTime keeps.
QDateTime toTheSecond(const QDateTime& when) { return when.addMSecs(-when.time().msec()); }

// An empty string is valid. Otherwise the string may hold at most RecentKept letters, each one A–J
// (answered right) or a–j (missed). The offset from A or a is the tenth of the predicted recall.
bool recentIsValid(QStringView recent) {
    if (recent.size() > CardMemory::RecentKept)
        return false;
    return std::all_of(recent.begin(), recent.end(),
                       [](QChar c) { return (c >= u'A' && c <= u'J') || (c >= u'a' && c <= u'j'); });
}

// A card of the boxed file as the model would roughly know it: a box
// stands for the right answers in a row since the last miss.
MemoryState fromBox(int box, int shown, int missed, const QDateTime& lastSeen) {
    MemoryState state;
    // A card that was never shown, or has no time it was last seen, keeps the default state, which
    // has no model.
    if (shown == 0 || !lastSeen.isValid())
        return state;
    static constexpr std::array<double, 5> boxDays{0, 2.3, 5, 10, 20};
    // Box 1 starts from the model's initial stability, which depends on whether the card was ever
    // missed. Boxes 2 to 5 take 2.3, 5, 10 and 20 from boxDays[box - 1].
    state.stability = box == 1 ? RecallModel::initialStability(missed == 0) : boxDays[size_t(box - 1)];
    const double easy = RecallModel::initialDifficulty(true);
    const double hard = RecallModel::initialDifficulty(false);
    // The difficulty is placed between easy and hard by the miss ratio, capped at 1. For example,
    // 3 misses in 10 showings give easy + 0.3 × (hard − easy).
    state.difficulty = easy + (hard - easy) * std::min(1.0, double(missed) / shown);
    state.lastReview = lastSeen;
    return state;
}

// One line of the boxed file; nothing when it is damaged.
std::optional<CardEntry> boxLine(const QList<QStringView>& f) {
    if (f.size() != 6)
        return std::nullopt;
    CardEntry entry;
    entry.kind = cardKindFromWord(f[0].toString());
    const std::optional<QString> card = unescaped(f[1]);
    const auto shown = number(f[2], 0, std::numeric_limits<int>::max());
    const auto missed = number(f[3], 0, std::numeric_limits<int>::max());
    const auto box = number(f[4], 1, 5);
    entry.stats.lastSeen = parseDataFileTime(f[5]);
    // An empty last-seen cell is allowed and leaves the time invalid. A non-empty cell that does
    // not parse marks the line as damaged.
    if (entry.kind == CardKind::None || !card || !shown || !missed || !box ||
        (!f[5].isEmpty() && !entry.stats.lastSeen.isValid()))
        return std::nullopt;
    entry.card = *card;
    entry.stats.shown = *shown;
    entry.stats.missed = *missed;
    entry.stats.memory = fromBox(*box, *shown, *missed, entry.stats.lastSeen);
    return entry;
}

// One line of the file; nothing when it is damaged.
std::optional<CardEntry> cardLine(const QList<QStringView>& f) {
    // Columns a later version adds after these are left to it.
    if (f.size() < columns().size())
        return std::nullopt;
    CardEntry entry;
    entry.kind = cardKindFromWord(f[Kind].toString());
    const std::optional<QString> card = unescaped(f[Card]);
    const auto shown = number(f[Shown], 0, std::numeric_limits<int>::max());
    const auto missed = number(f[Missed], 0, std::numeric_limits<int>::max());
    entry.stats.lastSeen = parseDataFileTime(f[LastSeen]);
    if (entry.kind == CardKind::None || !card || !shown || !missed ||
        (!f[LastSeen].isEmpty() && !entry.stats.lastSeen.isValid()) || !recentIsValid(f[Recent]))
        return std::nullopt;
    // A card never scored has no model: all three cells empty.
    const bool unscored = f[Stability].isEmpty() && f[Difficulty].isEmpty() && f[LastReview].isEmpty();
    // The model cells must be either all empty or all valid. Stability must lie within the model's
    // range and difficulty within 1 to 10. A partial set rejects the line.
    if (!unscored) {
        const auto stability = decimal(f[Stability], RecallModel::MinStability, RecallModel::MaxStability);
        const auto difficulty = decimal(f[Difficulty], 1, 10);
        const QDateTime review = parseDataFileTime(f[LastReview]);
        if (!stability || !difficulty || !review.isValid())
            return std::nullopt;
        entry.stats.memory = {*stability, *difficulty, review};
    }
    entry.card = *card;
    entry.stats.shown = *shown;
    entry.stats.missed = *missed;
    entry.stats.recent = f[Recent].toString();
    return entry;
}

}  // namespace

// Returns a copy of the statistics, or nothing if the card has no entry in that kind's table.
std::optional<CardStats> CardMemory::find(CardKind kind, const QString& card) const {
    const auto& hash = cards(kind);
    const auto it = hash.constFind(card);
    if (it == hash.constEnd())
        return std::nullopt;
    return *it;
}

void CardMemory::seen(CardKind kind, const QString& card, const QDateTime& when) {
    // operator[] creates a default entry for an unknown card, so the first seen() leaves the card
    // at shown 1.
    CardStats& stats = cards(kind)[card];
    ++stats.shown;
    // To the second, as the file keeps it.
    stats.lastSeen = toTheSecond(when);
}

// The shown count is not changed here; seen() does that. The prediction is taken from the model as
// it was before this answer.
void CardMemory::answered(CardKind kind, const QString& card, bool right, const QDateTime& when) {
    CardStats& stats = cards(kind)[card];
    const QDateTime at = toTheSecond(when);
    if (!right)
        ++stats.missed;
    if (stats.memory.known()) {
        const double predicted = RecallModel::recallAt(stats.memory, at);
        // A predicted recall of 0.73 gives tenth 7, so the letter is H when right and h when
        // missed. A prediction of 1.0 would give 10 and is clamped to 9, the letter J or j.
        const int tenth = std::clamp(int(predicted * 10), 0, 9);
        stats.recent += QChar((right ? u'A' : u'a') + tenth);
        // The oldest letters are cut from the front, keeping the last RecentKept.
        if (stats.recent.size() > RecentKept)
            stats.recent.remove(0, stats.recent.size() - RecentKept);
    }
    stats.memory = RecallModel::afterExposure(stats.memory, at, right);
}

void CardMemory::restoreModel(CardKind kind, const QString& card, const MemoryState& memory,
                              const QString& recent) {
    const auto it = cards(kind).find(card);
    // Only cards already in the table are restored. Unknown cards are ignored and no entry is
    // created for them.
    if (it == cards(kind).end())
        return;
    it->memory = memory;
    it->recent = recent;
}

std::optional<double> CardMemory::predictedRecall(CardKind kind, const QString& card,
                                                  const QDateTime& now) const {
    const auto it = cards(kind).constFind(card);
    if (it == cards(kind).constEnd() || !it->memory.known())
        return std::nullopt;
    return RecallModel::recallAt(it->memory, now);
}

// Collects the recall of every card in both kinds that has a model, in the tables' iteration
// order.
QList<double> CardMemory::predictedRecalls(const QDateTime& when) const {
    QList<double> all;
    for (CardKind kind : {CardKind::Text, CardKind::Picture})
        for (const CardStats& stats : cards(kind))
            if (stats.memory.known())
                all.append(RecallModel::recallAt(stats.memory, when));
    return all;
}

// Bin i counts the answers whose predicted recall fell in the tenth i, and how many of those
// answers were right. Bin 7 covers predictions from 0.7 up to 0.8. This relies on recent holding
// only the letters A–J and a–j.
std::array<CalibrationBin, 10> CardMemory::calibration() const {
    std::array<CalibrationBin, 10> bins{};
    for (CardKind kind : {CardKind::Text, CardKind::Picture})
        for (const CardStats& stats : cards(kind))
            for (QChar c : stats.recent) {
                const bool right = c.isUpper();
                CalibrationBin& bin = bins[size_t(c.unicode() - (right ? u'A' : u'a'))];
                ++bin.exposures;
                bin.right += right ? 1 : 0;
            }
    return bins;
}

// A card is dropped only if it is absent from current and was either never seen or last seen
// before the cutoff. Any card in current is kept, however old it is.
void CardMemory::forgetGone(CardKind kind, const QSet<QString>& current, const QDateTime& now) {
    const QDateTime cutoff = now.addDays(-ForgetGoneAfterDays);
    auto& hash = cards(kind);
    for (auto it = hash.begin(); it != hash.end();) {
        if (!current.contains(it.key()) && (!it->lastSeen.isValid() || it->lastSeen < cutoff))
            it = hash.erase(it);
        else
            ++it;
    }
}

// Only cards missed at least once are listed. They are ordered by most misses, then by the latest
// time seen, then by card text. A count larger than the list returns the whole list.
QList<CardEntry> CardMemory::mostMissed(int count) const {
    QList<CardEntry> all;
    for (CardKind kind : {CardKind::Text, CardKind::Picture})
        for (auto it = cards(kind).constBegin(); it != cards(kind).constEnd(); ++it)
            if (it->missed > 0)
                all.append({kind, it.key(), *it});
    const auto before = [](const CardEntry& a, const CardEntry& b) {
        if (a.stats.missed != b.stats.missed)
            return a.stats.missed > b.stats.missed;
        if (a.stats.lastSeen != b.stats.lastSeen)
            return a.stats.lastSeen > b.stats.lastSeen;
        return a.card < b.card;
    };
    const qsizetype n = std::min<qsizetype>(count, all.size());
    // Only the first n entries are sorted; the rest are cut off just below.
    std::partial_sort(all.begin(), all.begin() + n, all.end(), before);
    all.resize(n);
    return all;
}

void CardMemory::add(const CardEntry& entry) { cards(entry.kind)[entry.card] = entry.stats; }

QByteArray CardMemory::fileBytes() const {
    // Made on the GUI thread when a run ends: one pass over each table, no
    // lookups, no list per line.
    QByteArray out;
    // Reserves a rough size of 64 bytes per card plus the header, so the buffer seldom grows.
    out.reserve(qsizetype(size()) * 64 + 128);
    appendUtf8(out, header());
    out += '\n';
    const auto field = [&out](QStringView text) {
        out += '\t';
        appendUtf8(out, text);
    };
    // The shortest representation reads back to the same double, so writing and reading a file
    // does not change the model.
    const auto number = [&out](double value) {
        out += '\t';
        out += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    };
    for (CardKind kind : {CardKind::Text, CardKind::Picture}) {
        const QHash<QString, CardStats>& table = cards(kind);
        // Sorted, so that the file changes only where the cards changed.
        struct Entry {
            QStringView card;
            const CardStats* stats;
        };
        // The stored card views and pointers refer into the table, which is not modified while the
        // line is written.
        std::vector<Entry> sorted;
        sorted.reserve(size_t(table.size()));
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            sorted.push_back({it.key(), &it.value()});
        std::sort(sorted.begin(), sorted.end(),
                  [](const Entry& a, const Entry& b) { return a.card < b.card; });
        const QString word = wordOf(kind);
        for (const Entry& entry : sorted) {
            const CardStats& s = *entry.stats;
            const bool known = s.memory.known();
            appendUtf8(out, word);
            field(escaped(entry.card));
            out += '\t';
            out += QByteArray::number(s.shown);
            out += '\t';
            out += QByteArray::number(s.missed);
            if (known) {
                number(s.memory.stability);
                number(s.memory.difficulty);
                field(dataFileTime(s.memory.lastReview));
            } else {
                // No model is written as three empty cells, which cardLine reads back as an
                // unscored card.
                out += "\t\t\t";
            }
            // An invalid last-seen time is written as an empty cell, which both line parsers
            // accept.
            if (s.lastSeen.isValid())
                field(dataFileTime(s.lastSeen));
            else
                out += '\t';
            field(s.recent);
            out += '\n';
        }
    }
    return out;
}

DataRead<CardEntry> CardMemory::parse(QStringView text) {
    DataRead<CardEntry> read;
    const QString head = header();
    const QString oldHead = boxHeader();
    // A file of earlier versions is read as it is and written anew.
    bool boxed = false;
    // Each header line chooses the layout for the lines that follow. Lines that come before any
    // header are read in the current layout. Empty lines are skipped without being counted. A
    // damaged line is counted and does not stop the reading.
    forEachTextLine(text, [&](QStringView line) {
        if (line.isEmpty())
            return;
        if (line == head || line == oldHead) {
            boxed = line == oldHead;
            return;
        }
        const QList<QStringView> fields = line.split(u'\t');
        if (const std::optional<CardEntry> entry = boxed ? boxLine(fields) : cardLine(fields))
            read.entries.append(*entry);
        else
            ++read.damagedLines;
    });
    return read;
}

// Returns every index of cards exactly once. Cards in missedFirst come first, in random order.
// Cards with a model follow, from the weakest predicted recall upward. After each NewAfterKnown
// cards that have a model, one card without a model is inserted. With NewAfterKnown at 3, known
// cards k1 to k5 and fresh cards f1 and f2 give k1 k2 k3 f1 k4 k5 f2.
std::vector<int> weakFirstOrder(const QStringList& cards, CardKind kind, const CardMemory& memory,
                                const QDateTime& now, const QSet<QString>& missedFirst,
                                std::mt19937& engine) {
    std::vector<int> missed;
    std::vector<std::pair<double, int>> known;
    std::vector<int> fresh;
    for (int i = 0; i < cards.size(); ++i) {
        if (missedFirst.contains(cards[i]))
            missed.push_back(i);
        else if (const std::optional<double> recall = memory.predictedRecall(kind, cards[i], now))
            known.emplace_back(*recall, i);
        else
            fresh.push_back(i);
    }
    // Shuffled first, then sorted stably: equal recalls stay in random order.
    std::shuffle(missed.begin(), missed.end(), engine);
    std::shuffle(fresh.begin(), fresh.end(), engine);
    std::shuffle(known.begin(), known.end(), engine);
    std::stable_sort(known.begin(), known.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    // The missed cards start the order. The loop below appends the known and fresh cards after
    // them.
    std::vector<int> order = std::move(missed);
    order.reserve(size_t(cards.size()));
    size_t k = 0;
    size_t n = 0;
    while (k < known.size() || n < fresh.size()) {
        for (int i = 0; i < NewAfterKnown && k < known.size(); ++i)
            order.push_back(known[k++].second);
        // Once the known cards run out, each pass of the loop adds one fresh card, so any
        // remaining fresh cards follow one after another.
        if (n < fresh.size())
            order.push_back(fresh[n++]);
    }
    return order;
}
