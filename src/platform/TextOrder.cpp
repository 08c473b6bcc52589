#include "platform/TextOrder.h"

#include <unicode/ucol.h>
#include <unicode/usearch.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>
#include <thread>

#include "platform/TextOrderTables.h"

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

const UChar* utf16(QStringView text) { return reinterpret_cast<const UChar*>(text.utf16()); }

bool ranksKnownFor(const QByteArray& name) {
    UVersionInfo running;
    u_getVersion(running);
    char version[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(running, version);
    if (textOrderTables::icuVersion != version)
        return false;
    const qsizetype cut = name.indexOf('_');
    const std::string_view language(name.constData(), size_t(cut < 0 ? name.size() : cut));
    return std::binary_search(textOrderTables::languages.begin(), textOrderTables::languages.end(), language);
}

}  // namespace

QByteArray TextOrder::collatorName(const QLocale& locale) {
    return collationLocale(locale).bcp47Name().replace('-', '_').toLatin1();
}

// The ranks are the same in every language that the tables list, for every
// name Qt gives a locale of that language, as long as ICU is the one they
// were made from.
bool TextOrder::ranksKnown(const QLocale& locale) { return ranksKnownFor(collatorName(locale)); }

TextOrder::TextOrder(const QLocale& locale) : TextOrder(collatorName(locale), true) {}

std::unique_ptr<TextOrder> TextOrder::workedOut(const QByteArray& name) {
    return std::unique_ptr<TextOrder>(new TextOrder(name, false));
}

TextOrder::TextOrder(const QByteArray& name, bool knownRanks) : collatorName_(name) {
    if (knownRanks && ranksKnownFor(name)) {
        std::copy(textOrderTables::asciiRanks.begin(), textOrderTables::asciiRanks.end(), rank_.begin());
        asciiKeys_ = AsciiCheck::Usable;
        return;
    }
    rankAscii();
}

void TextOrder::openCollator() const {
    UErrorCode status = U_ZERO_ERROR;
    collator_.reset(ucol_open(collatorName_.constData(), &status));
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        collator_.reset(ucol_open("", &status));  // the rules common to all languages
    }
    if (U_FAILURE(status))
        qFatal("No collation rules: %s", u_errorName(status));
    // Accents count, letter case does not; blanks and punctuation sort as
    // characters of their own, numbers by their digits ("10" before "9").
    UCollator* collator = collator_.get();
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    collatorOpened_ = true;
}

const UCollator* TextOrder::collator() const {
    std::call_once(collatorOnce_, [this] { openCollator(); });
    return collator_.get();
}

// Ranks the ASCII characters as the collator orders them on their own.
// A character that the collator ignores leaves a text equal to itself
// without it.
void TextOrder::rankAscii() {
    std::vector<char16_t> ranked;
    for (char16_t c = 0; c < 128; ++c) {
        const char16_t withIt[] = {u'a', c};
        if (collatorCompare(QStringView(withIt, 2), u"a") != 0)
            ranked.push_back(c);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [this](char16_t a, char16_t b) {
        return collatorCompare(QStringView(&a, 1), QStringView(&b, 1)) < 0;
    });
    std::uint8_t rank = 0;
    for (size_t i = 0; i < ranked.size(); ++i) {
        if (i == 0 || collatorCompare(QStringView(&ranked[i - 1], 1), QStringView(&ranked[i], 1)) != 0)
            ++rank;
        rank_[ranked[i]] = rank;
    }
}

TextOrder::~TextOrder() = default;

void TextOrder::CloseCollator::operator()(UCollator* collator) const { ucol_close(collator); }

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
    return int(ucol_strcoll(collator(), utf16(a), int32_t(a.size()), utf16(b), int32_t(b.size())));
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

// Counts the steps of one sort and asks its caller, every few thousand,
// whether it is still wanted; once not, the sort unwinds by throwing
// Stopped, which stableSortOrder catches. Shared by the sort's threads.
class TextOrder::Steps {
public:
    struct Stopped {};
    explicit Steps(const Cancelled& cancelled) : cancelled_(cancelled) {}
    void step() {
        if (!cancelled_ || ++count_ % Every != 0)
            return;
        if (stopped_.load(std::memory_order_relaxed) || cancelled_())
            stop();
    }
    [[noreturn]] void stop() {
        stopped_ = true;
        throw Stopped{};
    }
    bool stopped() const { return stopped_.load(); }

private:
    static constexpr unsigned Every = 4096;
    const Cancelled& cancelled_;
    // Each thread counts on its own; a miscount only moves the next question.
    static thread_local unsigned count_;
    std::atomic<bool> stopped_{false};
};

thread_local unsigned TextOrder::Steps::count_ = 0;

namespace {

// Below this many rows a second thread does not pay for itself.
constexpr size_t SharedKeysFrom = 10000;

// A text's place in a sort on byte keys: the first sixteen bytes of its
// key packed into two numbers (zeros after the end, below every key byte,
// so a key that begins a longer one comes first), and where its key is.
struct PackedKey {
    std::uint64_t head[2];
    std::uint32_t row;
    std::uint32_t length;
    size_t from;
};

// The keys of some rows. Key bytes are never zero.
struct KeyBlock {
    std::vector<PackedKey> keys;
    std::vector<std::uint8_t> bytes;  // every key, one after another

    // The key of `row`: the bytes from `from` to the end.
    void add(std::uint32_t row, size_t from) {
        PackedKey key{{0, 0}, row, std::uint32_t(bytes.size() - from), from};
        for (std::uint32_t i = 0; i < key.length && i < 16; ++i)
            key.head[i / 8] |= std::uint64_t(bytes[from + i]) << (8 * (7 - i % 8));
        keys.push_back(key);
    }
    // Sorts the keys; equal keys keep the order of their rows.
    template <class Steps>
    void sort(int dir, Steps& steps);
    void rowsInto(std::vector<int>& rows) const {
        for (size_t i = 0; i < keys.size(); ++i)
            rows[i] = int(keys[i].row);
    }
};

int compareKeys(const PackedKey& a, const KeyBlock& aBlock, const PackedKey& b, const KeyBlock& bBlock) {
    if (a.head[0] != b.head[0])
        return a.head[0] < b.head[0] ? -1 : 1;
    if (a.head[1] != b.head[1])
        return a.head[1] < b.head[1] ? -1 : 1;
    if (a.length > 16 && b.length > 16) {
        const size_t common = std::min(a.length, b.length) - 16;
        if (const int c = std::memcmp(&aBlock.bytes[a.from + 16], &bBlock.bytes[b.from + 16], common))
            return sign(c);
    }
    return (a.length > b.length) - (a.length < b.length);
}

template <class Steps>
void KeyBlock::sort(int dir, Steps& steps) {
    std::sort(keys.begin(), keys.end(), [&](const PackedKey& a, const PackedKey& b) {
        steps.step();
        const int c = dir * compareKeys(a, *this, b, *this);
        return c != 0 ? c < 0 : a.row < b.row;
    });
}

// The collator's sort keys of `count` rows from `rows`, sorted.
template <class Steps>
KeyBlock sortedCollatorKeys(const UCollator* collator, const std::vector<QStringView>& texts, const int* rows,
                            size_t count, int dir, Steps& steps) {
    KeyBlock block;
    block.keys.reserve(count);
    block.bytes.reserve(count * 32);
    for (size_t i = 0; i < count; ++i) {
        steps.step();
        const QStringView text = texts[size_t(rows[i])];
        const size_t from = block.bytes.size();
        // Room for most keys; ICU says how much a longer one needs.
        size_t room = size_t(text.size()) * 4 + 16;
        for (;;) {
            block.bytes.resize(from + room);
            const int32_t length = ucol_getSortKey(collator, utf16(text), int32_t(text.size()),
                                                   block.bytes.data() + from, int32_t(room));
            if (length > 0 && size_t(length) > room) {
                room = size_t(length);
                continue;
            }
            block.bytes.resize(from + size_t(std::max(length - 1, 0)));  // without its closing zero
            break;
        }
        block.add(std::uint32_t(rows[i]), from);
    }
    block.sort(dir, steps);
    return block;
}

}  // namespace

std::vector<int> TextOrder::stableSortOrder(const std::vector<QStringView>& texts, bool ascending,
                                            const Cancelled& cancelled) const {
    const size_t n = texts.size();
    if (n < 2)
        return {};
    Steps steps(cancelled);
    try {
        return stableSortOrder(texts, ascending, steps);
    } catch (const Steps::Stopped&) {
        return {};
    }
}

std::vector<int> TextOrder::stableSortOrder(const std::vector<QStringView>& texts, bool ascending,
                                            Steps& steps) const {
    const size_t n = texts.size();
    const int dir = ascending ? 1 : -1;
    // Ranks known beforehand cost nothing to use; ranks worked out from the
    // collator are checked first, which pays only on a large sort.
    const bool asciiKeys = (asciiKeys_ == AsciiCheck::Usable || n >= AsciiKeysFrom) && asciiKeysUsable();
    // Tables are mostly saved sorted: look before sorting.
    bool sorted = true;
    for (size_t i = 1; i < n && sorted; ++i, steps.step())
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
    sortAscii(texts, ascii, dir, steps);
    sortWithCollatorKeys(texts, other, dir, steps);
    if (other.empty())
        return ascii;
    if (ascii.empty())
        return other;
    std::vector<int> order;
    order.reserve(n);
    std::merge(ascii.begin(), ascii.end(), other.begin(), other.end(), std::back_inserter(order),
               [&](int a, int b) {
                   steps.step();
                   const int c = dir * collatorCompare(texts[size_t(a)], texts[size_t(b)]);
                   return c != 0 ? c < 0 : a < b;
               });
    return order;
}

// Sorts `rows` (ascending) of plain-ASCII texts by their ranks; equal texts
// keep the order of their rows.
void TextOrder::sortAscii(const std::vector<QStringView>& texts, std::vector<int>& rows, int dir,
                          Steps& steps) const {
    KeyBlock block;
    size_t total = 0;
    for (int r : rows)
        total += size_t(texts[size_t(r)].size());
    block.bytes.reserve(total);
    block.keys.reserve(rows.size());
    for (int r : rows) {
        steps.step();
        const size_t from = block.bytes.size();
        for (QChar c : texts[size_t(r)]) {
            if (const std::uint8_t rank = rank_[c.unicode()])
                block.bytes.push_back(rank);
        }
        block.add(std::uint32_t(r), from);
    }
    block.sort(dir, steps);
    block.rowsInto(rows);
}

// A large sort makes its keys in two halves at once, the second with a
// clone of the collator (a collator is not to be shared between threads),
// and merges the two.
void TextOrder::sortWithCollatorKeys(const std::vector<QStringView>& texts, std::vector<int>& rows, int dir,
                                     Steps& steps) const {
    if (rows.size() < 2)
        return;
    const UCollator* own = collator();
    UErrorCode status = U_ZERO_ERROR;
    const Collator clone(rows.size() >= SharedKeysFrom && std::thread::hardware_concurrency() >= 2
                             ? ucol_clone(own, &status)
                             : nullptr);
    if (!clone || U_FAILURE(status)) {
        sortedCollatorKeys(own, texts, rows.data(), rows.size(), dir, steps).rowsInto(rows);
        return;
    }
    const size_t half = rows.size() / 2;
    KeyBlock second;
    std::thread helper([&] {
        try {
            second =
                sortedCollatorKeys(clone.get(), texts, rows.data() + half, rows.size() - half, dir, steps);
        } catch (const Steps::Stopped&) {
            // The other half sees it at its next step.
        }
    });
    KeyBlock first;
    try {
        first = sortedCollatorKeys(own, texts, rows.data(), half, dir, steps);
    } catch (const Steps::Stopped&) {
        helper.join();
        throw;
    }
    helper.join();
    if (steps.stopped())
        steps.stop();
    // Rows of the first half come before equal rows of the second.
    auto a = first.keys.begin();
    auto b = second.keys.begin();
    auto out = rows.begin();
    while (a != first.keys.end() && b != second.keys.end())
        *out++ = int(dir * compareKeys(*b, second, *a, first) < 0 ? (b++)->row : (a++)->row);
    for (; a != first.keys.end(); ++a)
        *out++ = int(a->row);
    for (; b != second.keys.end(); ++b)
        *out++ = int(b->row);
}

TextSearch::TextSearch(const TextOrder& order, const QString& text) : text_(text), asciiText_(isAscii(text)) {
    if (text.isEmpty())
        return;
    UErrorCode status = U_ZERO_ERROR;
    collator_ = ucol_clone(order.collator(), &status);
    if (U_FAILURE(status) || !collator_)
        qFatal("No collator to search with: %s", u_errorName(status));
    // Base letters only: neither letter case nor accents count.
    ucol_setStrength(collator_, UCOL_PRIMARY);
    static const char16_t blank = u' ';
    search_ =
        usearch_openFromCollator(utf16(text), int32_t(text.size()), reinterpret_cast<const UChar*>(&blank), 1,
                                 collator_, nullptr, &status);
    if (U_FAILURE(status))
        qFatal("No text search: %s", u_errorName(status));
}

TextSearch::~TextSearch() {
    if (search_)
        usearch_close(search_);
    if (collator_)
        ucol_close(collator_);
}

bool TextSearch::foundIn(QStringView in) const {
    if (text_.isEmpty())
        return true;
    if (in.isEmpty())
        return false;
    // Plain ASCII on both sides differs only in letter case: no collator needed.
    if (asciiText_ && isAscii(in))
        return in.contains(QStringView(text_), Qt::CaseInsensitive);
    UErrorCode status = U_ZERO_ERROR;
    usearch_setText(search_, utf16(in), int32_t(in.size()), &status);
    if (U_FAILURE(status))
        return false;
    return usearch_first(search_, &status) != USEARCH_DONE && U_SUCCESS(status);
}
