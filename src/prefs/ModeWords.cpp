/*
 * Converts each setting's enum values to and from the words that stand for them, using small
 * constant tables of value-and-word pairs that two generic lookups search in order. Reading
 * compares without regard to letter case and gives the enum's None when no row matches. Writing
 * gives the word of the first row holding the value, or an empty string. Font steps have two
 * tables, one for the stored word and one for the shown text, so each form converts both ways
 * without mixing them up.
 */
#include "prefs/ModeWords.h"

#include <array>
#include <utility>

namespace {

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

template <typename Value, size_t Count>
using WordTable = std::array<std::pair<Value, const char16_t*>, Count>;

template <typename Value, size_t Count>
Value fromWord(const WordTable<Value, Count>& table, const QString& word) {
    for (const auto& [value, text] : table)
        if (sameText(word, QString::fromUtf16(text)))
            return value;
    // No row matched, an empty word included, so every Value used with these tables needs a None
    // member.
    return Value::None;
}

template <typename Value, size_t Count>
QString toWord(const WordTable<Value, Count>& table, Value value) {
    for (const auto& [v, text] : table)
        if (v == value)
            return QString::fromUtf16(text);
    // A value with no row, such as None, gives an empty string.
    return {};
}

constexpr WordTable<CardKind, 2> KindWords{{{CardKind::Text, u"Text"}, {CardKind::Picture, u"Picture"}}};
// The stored word for WeakFirst is "WeakCardsFirst", not the enumerator's own name.
constexpr WordTable<CardOrder, 3> OrderWords{{{CardOrder::Random, u"Random"},
                                              {CardOrder::StepThrough, u"StepThrough"},
                                              {CardOrder::WeakFirst, u"WeakCardsFirst"}}};
constexpr WordTable<FlashMode, 2> FlashModeWords{
    {{FlashMode::Auto, u"Auto"}, {FlashMode::Manual, u"Manual"}}};
constexpr WordTable<FontStep, 3> StoredFontWords{
    {{FontStep::Normal, u"Normal"}, {FontStep::UpOne, u"UpOne"}, {FontStep::DownOne, u"DownOne"}}};
// Differs from StoredFontWords only in the spaces of the two shifted steps.
constexpr WordTable<FontStep, 3> ShownFontTexts{
    {{FontStep::Normal, u"Normal"}, {FontStep::UpOne, u"Up One"}, {FontStep::DownOne, u"Down One"}}};

}  // namespace

CardKind cardKindFromWord(const QString& word) { return fromWord(KindWords, word); }
CardOrder cardOrderFromWord(const QString& word) { return fromWord(OrderWords, word); }
FlashMode flashModeFromWord(const QString& word) { return fromWord(FlashModeWords, word); }
bool switchFromWord(const QString& word) { return sameText(word, QStringLiteral("True")); }

QString wordOf(CardKind kind) { return toWord(KindWords, kind); }
QString wordOf(CardOrder order) { return toWord(OrderWords, order); }
QString wordOf(FlashMode mode) { return toWord(FlashModeWords, mode); }
QString switchWord(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

FontStep fontStepFromStoredWord(const QString& word) { return fromWord(StoredFontWords, word); }
FontStep fontStepFromShownText(const QString& text) { return fromWord(ShownFontTexts, text); }
QString storedWord(FontStep step) { return toWord(StoredFontWords, step); }
QString shownText(FontStep step) { return toWord(ShownFontTexts, step); }
