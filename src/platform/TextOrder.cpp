#include "platform/TextOrder.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <numeric>
#include <thread>

namespace {

// Below this size a sort does not pay for checking the ASCII keys.
constexpr size_t AsciiKeysFrom = 2000;

int sign(int x) { return (x > 0) - (x < 0); }

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}

QLocale collationLocale(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QCollator makeCollator(const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    collator.setIgnorePunctuation(false);
    return collator;
}

}  // namespace

TextOrder::TextOrder(const QLocale& locale) : collator_(makeCollator(collationLocale(locale))) {

    // Rank the ASCII characters as the collator orders them on their own.
    // A character that the collator ignores leaves a text equal to itself
    // without it (an empty text cannot show that: it sorts before all).
    std::vector<char16_t> ranked;
    for (char16_t c = 0; c < 128; ++c) {
        const char16_t withIt[] = {u'a', c};
        if (collator_.compare(QStringView(withIt, 2), u"a") != 0)
            ranked.push_back(c);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [this](char16_t a, char16_t b) {
        return collator_.compare(QStringView(&a, 1), QStringView(&b, 1)) < 0;
    });
    std::uint8_t rank = 0;
    for (size_t i = 0; i < ranked.size(); ++i) {
        if (i == 0 || collator_.compare(QStringView(&ranked[i - 1], 1), QStringView(&ranked[i], 1)) != 0)
            ++rank;
        rank_[ranked[i]] = rank;
    }
}

const TextOrder& TextOrder::standard() {
    static const TextOrder order;
    return order;
}

int TextOrder::compare(QStringView a, QStringView b) const {
    if (asciiKeys_ == AsciiCheck::Usable && asciiKeysAllowed_ && isAscii(a) && isAscii(b))
        return compareAscii(a, b);
    return collatorCompare(a, b);
}

int TextOrder::collatorCompare(QStringView a, QStringView b) const {
    // The collator puts an empty text before every other, even one of only
    // ignored characters, which its sort keys call equal; the keys decide.
    if (a.isEmpty() || b.isEmpty())
        return sign(collator_.sortKey(a.toString()).compare(collator_.sortKey(b.toString())));
    return sign(collator_.compare(a, b));
}

int TextOrder::compareAscii(QStringView a, QStringView b) const {
    const qsizetype na = a.size();
    const qsizetype nb = b.size();
    // Neighbours in a sorted table often share a long start.
    qsizetype i = 0;
    while (i < na && i < nb && a[i] == b[i])
        ++i;
    qsizetype j = i;
    for (;;) {
        while (i < na && rank_[a[i].unicode()] == 0)
            ++i;
        while (j < nb && rank_[b[j].unicode()] == 0)
            ++j;
        if (i == na || j == nb)
            return (i < na) - (j < nb);
        const int d = int(rank_[a[i].unicode()]) - int(rank_[b[j].unicode()]);
        if (d != 0)
            return sign(d);
        ++i;
        ++j;
    }
}

bool TextOrder::asciiKeysUsable() const {
    if (!asciiKeysAllowed_)
        return false;
    if (asciiKeys_ == AsciiCheck::Unchecked)
        asciiKeys_ = checkAsciiKeys() ? AsciiCheck::Usable : AsciiCheck::Unusable;
    return asciiKeys_ == AsciiCheck::Usable;
}

// The ranks give the collator's order as long as the locale has no rules
// for runs of ASCII characters (contractions such as Danish "aa" or Czech
// "ch"). Every such rule shows on texts of two or three characters, so the
// ranks are used only when they order all of these exactly as the collator.
bool TextOrder::checkAsciiKeys() const {
    std::vector<QString> probes;
    probes.reserve(128 + 127 * 127 + 26 * 26 * 26);
    for (char16_t c = 0; c < 128; ++c)
        probes.emplace_back(QChar(c));
    for (char16_t a = 1; a < 128; ++a)
        for (char16_t b = 1; b < 128; ++b)
            probes.push_back(QString(QChar(a)) + QChar(b));
    for (char16_t a = u'a'; a <= u'z'; ++a)
        for (char16_t b = u'a'; b <= u'z'; ++b)
            for (char16_t c = u'a'; c <= u'z'; ++c)
                probes.push_back(QString(QChar(a)) + QChar(b) + QChar(c));
    std::stable_sort(probes.begin(), probes.end(),
                     [this](const QString& a, const QString& b) { return compareAscii(a, b) < 0; });
    for (size_t i = 1; i < probes.size(); ++i) {
        if (collatorCompare(probes[i - 1], probes[i]) != compareAscii(probes[i - 1], probes[i]))
            return false;
    }
    return true;
}

namespace {

// A text's place in an ASCII sort: the ranks of its first sixteen counting
// characters packed into two numbers (zeros after the end, below every
// rank, so a shorter text comes first), and where the rest of its ranks are.
struct AsciiSortEntry {
    std::uint64_t head[2];
    std::uint32_t row;
    std::uint32_t length;  // ranks in all
    size_t rest;           // start of its ranks in the buffer
};

}  // namespace

std::vector<int> TextOrder::stableSortOrder(const std::vector<QStringView>& texts, bool ascending) const {
    const size_t n = texts.size();
    if (n < 2)
        return {};
    const int dir = ascending ? 1 : -1;
    const bool asciiKeys = n >= AsciiKeysFrom && asciiKeysUsable();
    // Tables are mostly saved sorted: look before sorting.
    bool sorted = true;
    for (size_t i = 1; i < n && sorted; ++i)
        sorted =
            dir * (asciiKeys ? compare(texts[i - 1], texts[i]) : collatorCompare(texts[i - 1], texts[i])) <=
            0;
    if (sorted)
        return {};

    // ASCII texts sort on their cheap keys, the others on the collator's;
    // the two runs are then merged.
    std::vector<int> ascii;
    std::vector<int> other;
    for (size_t i = 0; i < n; ++i)
        (asciiKeys && isAscii(texts[i]) ? ascii : other).push_back(int(i));
    sortAscii(texts, ascii, dir);
    sortWithCollatorKeys(texts, other, dir);
    if (other.empty())
        return ascii;
    if (ascii.empty())
        return other;
    std::vector<int> order;
    order.reserve(n);
    std::merge(ascii.begin(), ascii.end(), other.begin(), other.end(), std::back_inserter(order),
               [&](int a, int b) {
                   const int c = dir * collatorCompare(texts[size_t(a)], texts[size_t(b)]);
                   return c != 0 ? c < 0 : a < b;
               });
    return order;
}

// Sorts `rows` (ascending) of plain-ASCII texts by their ranks; equal texts
// keep the order of their rows.
void TextOrder::sortAscii(const std::vector<QStringView>& texts, std::vector<int>& rows, int dir) const {
    size_t total = 0;
    for (int r : rows)
        total += size_t(texts[size_t(r)].size());
    std::vector<std::uint8_t> ranks(total);
    std::vector<AsciiSortEntry> entries(rows.size());
    size_t used = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        AsciiSortEntry& e = entries[i];
        e.row = std::uint32_t(rows[i]);
        e.rest = used;
        e.head[0] = e.head[1] = 0;
        std::uint32_t length = 0;
        for (QChar c : texts[size_t(rows[i])]) {
            const std::uint8_t r = rank_[c.unicode()];
            if (r == 0)
                continue;
            if (length < 16)
                e.head[length / 8] |= std::uint64_t(r) << (8 * (7 - length % 8));
            ranks[used++] = r;
            ++length;
        }
        e.length = length;
    }
    const auto compare = [&ranks](const AsciiSortEntry& a, const AsciiSortEntry& b) {
        if (a.head[0] != b.head[0])
            return a.head[0] < b.head[0] ? -1 : 1;
        if (a.head[1] != b.head[1])
            return a.head[1] < b.head[1] ? -1 : 1;
        if (a.length > 16 && b.length > 16) {
            const size_t common = std::min(a.length, b.length) - 16;
            if (const int c = std::memcmp(&ranks[a.rest + 16], &ranks[b.rest + 16], common))
                return sign(c);
        }
        return (a.length > b.length) - (a.length < b.length);
    };
    std::sort(entries.begin(), entries.end(), [&](const AsciiSortEntry& a, const AsciiSortEntry& b) {
        const int c = dir * compare(a, b);
        return c != 0 ? c < 0 : a.row < b.row;
    });
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = int(entries[i].row);
}

namespace {

// Below this many rows a second thread does not pay for itself.
constexpr size_t SharedKeysFrom = 10000;

// One share of a sort on collator keys: its rows in order, and their keys.
struct KeyedRows {
    std::vector<int> rows;
    std::vector<QCollatorSortKey> keys;
};

KeyedRows sortOnKeys(const QCollator& collator, const std::vector<QStringView>& texts, const int* rows,
                     size_t count, int dir) {
    std::vector<QCollatorSortKey> keys;
    keys.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const QStringView text = texts[size_t(rows[i])];
        keys.push_back(collator.sortKey(QString::fromRawData(text.data(), text.size())));
    }
    std::vector<int> slots(count);
    std::iota(slots.begin(), slots.end(), 0);
    std::sort(slots.begin(), slots.end(), [&](int a, int b) {
        const int c = dir * keys[size_t(a)].compare(keys[size_t(b)]);
        return c != 0 ? c < 0 : a < b;
    });
    KeyedRows sorted;
    sorted.rows.reserve(count);
    sorted.keys.reserve(count);
    for (int s : slots) {
        sorted.rows.push_back(rows[s]);
        sorted.keys.push_back(std::move(keys[size_t(s)]));
    }
    return sorted;
}

}  // namespace

// ICU's sort keys are most of a large sort's time, so a large sort makes
// them in two shares at once, each with a collator of its own (a collator
// is not to be shared between threads), and merges the two.
void TextOrder::sortWithCollatorKeys(const std::vector<QStringView>& texts, std::vector<int>& rows,
                                     int dir) const {
    if (rows.size() < 2)
        return;
    if (rows.size() < SharedKeysFrom || std::thread::hardware_concurrency() < 2) {
        rows = sortOnKeys(collator_, texts, rows.data(), rows.size(), dir).rows;
        return;
    }
    const size_t half = rows.size() / 2;
    KeyedRows second;
    std::promise<void> secondSorted;
    std::promise<void> merged;
    // Each thread frees the keys it made, the two at once.
    std::thread helper([&, collator = makeCollator(collator_.locale()), done = merged.get_future()] {
        second = sortOnKeys(collator, texts, rows.data() + half, rows.size() - half, dir);
        secondSorted.set_value();
        done.wait();
        second = {};
    });
    KeyedRows first = sortOnKeys(collator_, texts, rows.data(), half, dir);
    secondSorted.get_future().wait();
    // Rows of the first share come before equal rows of the second.
    size_t a = 0;
    size_t b = 0;
    size_t out = 0;
    while (a < first.rows.size() && b < second.rows.size()) {
        if (dir * second.keys[b].compare(first.keys[a]) < 0)
            rows[out++] = second.rows[b++];
        else
            rows[out++] = first.rows[a++];
    }
    while (a < first.rows.size())
        rows[out++] = first.rows[a++];
    while (b < second.rows.size())
        rows[out++] = second.rows[b++];
    merged.set_value();
    first = {};
    helper.join();
}
