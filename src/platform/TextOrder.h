#pragma once
#include <QByteArray>
#include <QLocale>
#include <QStringView>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct UCollator;
struct UStringSearch;

// The order of text sorts: alphabetical as a person expects, letter case
// ignored, accented letters beside their base letters, by the rules of the
// given locale (English for the plain C locale, which has no such rules).
// The collator behind it is opened the first time a text needs it: in most
// languages the ranks of the ASCII characters are known beforehand
// (TextOrderTables.h), and a table of plain ASCII is sorted without it.
class TextOrder {
public:
    explicit TextOrder(const QLocale& locale = QLocale());
    ~TextOrder();
    TextOrder(const TextOrder&) = delete;
    TextOrder& operator=(const TextOrder&) = delete;
    // The order of the list boxes' sorts.
    static const TextOrder& standard();

    // The name of the ICU collation rules that the order of `locale` follows.
    static QByteArray collatorName(const QLocale& locale);
    // Whether the order of `locale` takes its ASCII ranks from the tables
    // made for the running ICU, and so opens no collator to make them.
    static bool ranksKnown(const QLocale& locale);
    // An order by the ICU rules `name` ("" for the rules common to all
    // languages) that works its ranks out from its collator, as the tables
    // are made.
    static std::unique_ptr<TextOrder> workedOut(const QByteArray& name);
    // Collation rank of each ASCII character; 0 for characters that the
    // collator ignores, equal ranks for letters that differ only in case.
    const std::array<std::uint8_t, 128>& asciiRanks() const { return rank_; }
    // Whether the collator has been opened (the tests of the start look).
    bool collatorOpened() const { return collatorOpened_.load(); }

    // Negative, zero or positive as `a` sorts before, with or after `b`.
    int compare(QStringView a, QStringView b) const;

    // The order in which a stable sort puts `texts`: entry i is the index in
    // `texts` of the i-th text. Empty when `texts` are already in that order.
    // A sort on a worker thread asks `cancelled` every few thousand steps and
    // gives up (returning nothing) once it says so.
    using Cancelled = std::function<bool()>;
    std::vector<int> stableSortOrder(const std::vector<QStringView>& texts, bool ascending,
                                     const Cancelled& cancelled = {}) const;

    // Whether texts of plain ASCII use cheap sort keys of their own. They
    // give exactly the locale's order; a locale with its own rules for ASCII
    // letters (such as "aa" after "z") is found out and falls back to the
    // collator. `allowed` false forces the collator (tests compare the two).
    bool asciiKeysUsable() const;
    void setAsciiKeysAllowed(bool allowed) { asciiKeysAllowed_ = allowed; }

private:
    friend class TextSearch;
    enum class AsciiCheck : std::uint8_t { Unchecked, Usable, Unusable };
    TextOrder(const QByteArray& name, bool knownRanks);
    const UCollator* collator() const;
    void openCollator() const;
    void rankAscii();
    bool checkAsciiKeys() const;
    int compareAscii(QStringView a, QStringView b) const;
    int collatorCompare(QStringView a, QStringView b) const;
    class Steps;
    std::vector<int> stableSortOrder(const std::vector<QStringView>& texts, bool ascending,
                                     Steps& steps) const;
    void sortAscii(const std::vector<QStringView>& texts, std::vector<int>& rows, int dir,
                   Steps& steps) const;
    void sortWithCollatorKeys(const std::vector<QStringView>& texts, std::vector<int>& rows, int dir,
                              Steps& steps) const;

    struct CloseCollator {
        void operator()(UCollator* collator) const;
    };
    using Collator = std::unique_ptr<UCollator, CloseCollator>;
    QByteArray collatorName_;
    // ICU's own collator: its sort keys are bytes that pack into one block.
    // A thread of its own needs a clone. Opened once, by whichever thread
    // needs it first (the GUI's and a table load's share an order).
    mutable std::once_flag collatorOnce_;
    mutable Collator collator_;
    mutable std::atomic<bool> collatorOpened_{false};
    std::array<std::uint8_t, 128> rank_{};
    mutable AsciiCheck asciiKeys_ = AsciiCheck::Unchecked;
    bool asciiKeysAllowed_ = true;
};

// Finds a text inside others as a person looks for it: letter case and
// accents ignored, by the rules of a TextOrder's collator ("e" finds "É").
class TextSearch {
public:
    TextSearch(const TextOrder& order, const QString& text);
    ~TextSearch();
    TextSearch(const TextSearch&) = delete;
    TextSearch& operator=(const TextSearch&) = delete;

    const QString& text() const { return text_; }
    // Whether `in` holds the text; an empty text is found everywhere.
    bool foundIn(QStringView in) const;

private:
    QString text_;
    bool asciiText_ = false;
    UCollator* collator_ = nullptr;
    UStringSearch* search_ = nullptr;
};
