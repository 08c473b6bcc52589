/*
 * Builds the full text of a C++ header from the ICU in use: 128 ASCII ranks taken from the root
 * collation order, and a sorted list of languages whose every collator name ranks ASCII the same
 * way and keeps ASCII keys usable. collatorNames gathers those names per language from ICU's
 * collation locales and Qt's matching locales. textOrderTablesSource tests each group against the
 * root TextOrder and formats the results, stamping the ICU version into the header twice.
 */
#include "TextOrderTablesSource.h"

#include <unicode/ucol.h>
#include <unicode/uversion.h>

#include <QByteArrayList>
#include <QLocale>
#include <algorithm>
#include <map>
#include <set>

#include "platform/TextOrder.h"

namespace {

QByteArray languageOf(const QByteArray& name) {
    // The part before the first underscore: "de_AT" gives "de"; a name with no underscore is its
    // own language.
    const qsizetype cut = name.indexOf('_');
    return cut < 0 ? name : name.left(cut);
}

// Every name that TextOrder opens a collator by, grouped by language: the
// names of ICU's collation locales as Qt sees them, and those of every
// locale Qt knows in the same languages.
std::map<QByteArray, std::set<QByteArray>> collatorNames() {
    std::map<QByteArray, std::set<QByteArray>> names;
    const auto add = [&](const QLocale& locale) {
        const QByteArray name = TextOrder::collatorName(locale);
        // The set drops repeated names, and the map keeps languages sorted, which gives the order
        // the generated list promises for binary search.
        names[languageOf(name)].insert(name);
    };
    // The C locale's collator name is grouped and tested like any other.
    add(QLocale::c());
    for (int32_t i = 0, count = ucol_countAvailable(); i < count; ++i) {
        const QLocale locale(QString::fromLatin1(ucol_getAvailable(i)));
        add(locale);
        // Qt's locales of the same language, in any script or territory, join the group, so the
        // language passes only if their names pass too.
        for (const QLocale& same :
             QLocale::matchingLocales(locale.language(), QLocale::AnyScript, QLocale::AnyTerritory))
            add(same);
    }
    return names;
}

QByteArray quoted(const QByteArray& text) { return '"' + text + '"'; }

}  // namespace

QByteArray runningIcuVersion() {
    UVersionInfo running;
    u_getVersion(running);
    char version[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(running, version);
    return version;
}

QByteArray textOrderTablesSource() {
    // A language is listed only when every name of it ranks ASCII as the
    // common rules do and has no rules of its own for runs of ASCII.
    const std::unique_ptr<TextOrder> root = TextOrder::workedOut("");
    QByteArrayList languages;
    // When the root's own ASCII keys are unusable, no language is listed and the generated array
    // has size 0.
    if (root->asciiKeysUsable()) {
        for (const auto& [language, names] : collatorNames()) {
            if (std::all_of(names.begin(), names.end(), [&](const QByteArray& name) {
                    const std::unique_ptr<TextOrder> order = TextOrder::workedOut(name);
                    // A name passes only with ranks equal to the root's for all 128 characters and
                    // usable ASCII keys.
                    return order->asciiRanks() == root->asciiRanks() && order->asciiKeysUsable();
                }))
                languages.append(language);
        }
    }

    QByteArray ranks;
    // A new indented line starts at c = 0, 16, 32 and so on, giving 8 lines of 16 ranks.
    for (size_t c = 0; c < 128; ++c)
        ranks += (c % 16 == 0 ? "\n    " : " ") + QByteArray::number(root->asciiRanks()[c]) + ',';
    QByteArray listed;
    // Twelve quoted languages per line, each followed by a comma.
    for (qsizetype i = 0; i < languages.size(); ++i)
        listed += (i % 12 == 0 ? "\n    " : " ") + quoted(languages[i]) + ',';

    return "// The ranks of the ASCII characters in ICU's collation rules common to all\n"
           "// languages, and the languages whose rules rank them the same and have no\n"
           "// rules of their own for runs of them (TextOrder uses the ranks there\n"
           "// without opening a collator). Made from ICU " +
           runningIcuVersion() +
           " by\n"
           "//   cmake --build <build> --target text_order_tables\n"
           "// (tools/text-order-tables), which writes this file again: never edit it\n"
           "// by hand.\n"
           "#pragma once\n"
           "#include <array>\n"
           "#include <cstdint>\n"
           "#include <string_view>\n"
           "\n"
           "// clang-format off\n"
           "namespace textOrderTables {\n"
           "\n"
           "inline constexpr std::string_view icuVersion = " +
           quoted(runningIcuVersion()) +
           ";\n"
           "\n"
           "inline constexpr std::array<std::uint8_t, 128> asciiRanks{" +
           ranks +
           "\n};\n"
           "\n"
           "// In order, for a binary search.\n"
           "inline constexpr std::array<std::string_view, " +
           QByteArray::number(languages.size()) + "> languages{" + listed +
           "\n};\n"
           "\n"
           "}  // namespace textOrderTables\n"
           "// clang-format on\n";
}
