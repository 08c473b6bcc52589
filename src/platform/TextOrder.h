#pragma once
#include <QLocale>
#include <QStringView>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct UCollator;
struct UStringSearch;

// The order of text sorts: alphabetical as a person expects, letter case
// ignored, accented letters beside their base letters, by the rules of the
// given locale (English for the plain C locale, which has no such rules).
class TextOrder {
public:
    explicit TextOrder(const QLocale& locale = QLocale());
    ~TextOrder();
    TextOrder(const TextOrder&) = delete;
    TextOrder& operator=(const TextOrder&) = delete;
    // The order of the list boxes' sorts.
    static const TextOrder& standard();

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
    // ICU's own collator: its sort keys are bytes that pack into one block.
    // A thread of its own needs a clone.
    Collator collator_;
    // Collation rank of each ASCII character; 0 for characters that the
    // collator ignores, equal ranks for letters that differ only in case.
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
