#include "history/CardMemory.h"

#include <algorithm>
#include <numeric>

#include "platform/TextFiles.h"
#include "prefs/ModeWords.h"

namespace {

constexpr int CardFields = 6;

QString header() { return QStringLiteral("cards\tcard\tshown\tmissed\tbox\tlast seen"); }

// Phrases may hold TABs and line ends (cells edited in place).
QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
            case u'\\': out += QStringLiteral("\\\\"); break;
            case u'\t': out += QStringLiteral("\\t"); break;
            case u'\n': out += QStringLiteral("\\n"); break;
            case u'\r': out += QStringLiteral("\\r"); break;
            default: out += c;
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
        if (++i >= text.size())
            return std::nullopt;
        switch (text[i].unicode()) {
            case u'\\': out += u'\\'; break;
            case u't': out += u'\t'; break;
            case u'n': out += u'\n'; break;
            case u'r': out += u'\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

std::optional<int> number(QStringView text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<CardStats> CardMemory::find(CardKind kind, const QString& card) const {
    const auto& hash = cards(kind);
    const auto it = hash.constFind(card);
    if (it == hash.constEnd())
        return std::nullopt;
    return *it;
}

void CardMemory::seen(CardKind kind, const QString& card, const QDateTime& when) {
    CardStats& stats = cards(kind)[card];
    ++stats.shown;
    // To the second, as the file keeps it.
    stats.lastSeen = when.addMSecs(-when.time().msec());
}

void CardMemory::answered(CardKind kind, const QString& card, bool right) {
    CardStats& stats = cards(kind)[card];
    if (right) {
        stats.box = std::min(stats.box + 1, TopBox);
    } else {
        ++stats.missed;
        stats.box = 1;
    }
}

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
    std::partial_sort(all.begin(), all.begin() + n, all.end(), before);
    all.resize(n);
    return all;
}

void CardMemory::add(const CardEntry& entry) { cards(entry.kind)[entry.card] = entry.stats; }

QByteArray CardMemory::fileBytes() const {
    QByteArray out;
    appendUtf8(out, header());
    out += '\n';
    for (CardKind kind : {CardKind::Text, CardKind::Picture}) {
        // Sorted, so that the file changes only where the cards changed.
        QStringList names = cards(kind).keys();
        names.sort();
        for (const QString& name : names) {
            const CardStats& s = cards(kind)[name];
            appendUtf8(out, QStringList{wordOf(kind), escaped(name), QString::number(s.shown),
                                        QString::number(s.missed), QString::number(s.box),
                                        s.lastSeen.isValid() ? dataFileTime(s.lastSeen) : QString()}
                                .join(u'\t'));
            out += '\n';
        }
    }
    return out;
}

DataRead<CardEntry> CardMemory::parse(QStringView text) {
    DataRead<CardEntry> read;
    const QString head = header();
    forEachTextLine(text, [&](QStringView line) {
        if (line.isEmpty() || line == head)
            return;
        const QList<QStringView> f = line.split(u'\t');
        CardEntry entry;
        std::optional<QString> card;
        std::optional<int> shown, missed, box;
        // Columns a later version adds after these are left to it.
        if (f.size() >= CardFields) {
            entry.kind = cardKindFromWord(f[0].toString());
            card = unescaped(f[1]);
            shown = number(f[2], 0, std::numeric_limits<int>::max());
            missed = number(f[3], 0, std::numeric_limits<int>::max());
            box = number(f[4], 1, TopBox);
            entry.stats.lastSeen = parseDataFileTime(f[5]);
        }
        if (entry.kind == CardKind::None || !card || !shown || !missed || !box ||
            (!f[5].isEmpty() && !entry.stats.lastSeen.isValid())) {
            ++read.damagedLines;
            return;
        }
        entry.card = *card;
        entry.stats.shown = *shown;
        entry.stats.missed = *missed;
        entry.stats.box = *box;
        read.entries.append(entry);
    });
    return read;
}

std::vector<int> weakFirstOrder(const QStringList& cards, CardKind kind, const CardMemory& memory,
                                std::mt19937& engine) {
    struct Rank {
        int box;
        int missed;
        qint64 day;  // of the last sighting; never seen ranks first
    };
    std::vector<Rank> ranks;
    ranks.reserve(size_t(cards.size()));
    for (const QString& card : cards) {
        const CardStats stats = memory.find(kind, card).value_or(CardStats{});
        ranks.push_back({stats.box, stats.missed,
                         stats.lastSeen.isValid() ? stats.lastSeen.toLocalTime().date().toJulianDay()
                                                  : std::numeric_limits<qint64>::min()});
    }
    std::vector<int> order(ranks.size());
    std::iota(order.begin(), order.end(), 0);
    // Shuffled first, then sorted stably: equal ranks stay in random order.
    std::shuffle(order.begin(), order.end(), engine);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Rank& x = ranks[size_t(a)];
        const Rank& y = ranks[size_t(b)];
        if (x.box != y.box)
            return x.box < y.box;
        if (x.missed != y.missed)
            return x.missed > y.missed;
        return x.day < y.day;
    });
    return order;
}
