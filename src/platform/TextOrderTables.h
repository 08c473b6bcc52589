// The ranks of the ASCII characters in ICU's collation rules common to all
// languages, and the languages whose rules rank them the same and have no
// rules of their own for runs of them (TextOrder uses the ranks there
// without opening a collator). Made from ICU 72.1 by
//   cmake --build <build> --target text_order_tables
// (tools/text-order-tables), which writes this file again: never edit it
// by hand.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// clang-format off
namespace textOrderTables {

inline constexpr std::string_view icuVersion = "72.1";

inline constexpr std::array<std::uint8_t, 128> asciiRanks{
    0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    6, 12, 16, 28, 38, 29, 27, 15, 17, 18, 24, 32, 9, 8, 14, 25,
    39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 11, 10, 33, 34, 35, 13,
    23, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,
    64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 19, 26, 20, 31, 7,
    30, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,
    64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 21, 36, 22, 37, 0,
};

// In order, for a binary search.
inline constexpr std::array<std::string_view, 79> languages{
    "af", "am", "ar", "as", "be", "bg", "bn", "bo", "ca", "chr", "de", "dz",
    "el", "en", "eo", "es", "fa", "ff", "fi", "fr", "ga", "gl", "gu", "he",
    "hi", "hy", "id", "is", "it", "ja", "ka", "kk", "km", "kn", "ko", "kok",
    "ku", "ky", "lb", "lkt", "ln", "lo", "mk", "ml", "mn", "mr", "ms", "mt",
    "my", "ne", "nl", "or", "pa", "pl", "ps", "pt", "ro", "ru", "sa", "se",
    "si", "sl", "smn", "sv", "sw", "ta", "te", "th", "tk", "ug", "uk", "ur",
    "vi", "wae", "wo", "xh", "yi", "zh", "zu",
};

}  // namespace textOrderTables
// clang-format on
