// Names as in docs/GLOSSARY.md.
#include "prefs/prefModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/FlashTimes.h"
#include "core/Module1.h"
#include "platform/Platform.h"
#include "platform/TextFiles.h"
#include "prefs/ModeWords.h"

prefModuleRecord prefModule;

QString preferencesFilePath() {
    const QString folder = platform().folders->preferencesFolder();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("recallo2.txt"));
}

// The number a value begins with, as in "+4500.9ms": a sign, digits, a
// decimal point and digits. Read by hand: a regular expression engine is
// not worth loading at every start for this.
int leadingNumber(const QString& text) {
    auto digitsFrom = [&text](qsizetype i) {
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        return i;
    };
    const qsizetype start = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    qsizetype end = digitsFrom(start);
    const bool whole = end > start;
    if (end < text.size() && text[end] == u'.') {
        const qsizetype fraction = digitsFrom(end + 1);
        if (whole || fraction > end + 1)
            end = fraction;
    }
    if (!whole && end == start)
        return 0;
    const double value = std::trunc(text.left(end).toDouble());
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return int(std::clamp(value, lo, hi));
}

QString commaField(const QString& value, int n) {
    const QStringList fields = value.split(u',');
    return (n >= 1 && n <= fields.size()) ? fields[n - 1] : QString();
}

bool prefModuleRecord::extractDirectives(const QString& path) {
    if (path.isEmpty())
        return false;
    // A file that cannot be read (missing, unreadable, not a regular file)
    // is as no file.
    const FileResult<QStringList> lines = readTextLines(path);
    if (!lines)
        return false;
    for (const QString& line : *lines) {
        if (!line.startsWith(u'#') && !line.startsWith(u'\''))
            break;  // any other line, an empty one included, ends the reading
        if (!line.startsWith(u'#'))
            continue;
        const qsizetype blank = line.indexOf(u' ');
        if (blank < 0)
            continue;
        gDirectives.append(directiveClass{line.mid(blank + 1), line.mid(1, blank - 1).toLower()});
    }
    return true;
}

namespace {

using Record = prefModuleRecord;

// One row per key of the file. The first-run value is the value's text as
// the file would hold it, read by the row's own reader; a key that is not
// always written appears only when its text differs from that value.
struct PrefKey {
    const char* name;  // as written; read in any letter case
    bool alwaysWritten;
    QString firstRun;
    void (*read)(Record&, const QString& text);
    QString (*write)(const Record&);
};

QString first(const QString& text) { return commaField(text, 1); }
int number(const QString& text) { return leadingNumber(first(text)); }

// clang-format off
const PrefKey prefKeys[] = {
    {"Window1Position", true, QStringLiteral("70,10"),
     [](Record& p, const QString& t) { p.Window1Top = leadingNumber(commaField(t, 1));
                                       p.Window1Left = leadingNumber(commaField(t, 2)); },
     [](const Record& p) { return QStringLiteral("%1,%2").arg(p.Window1Top).arg(p.Window1Left); }},
    {"Mode", true, QStringLiteral("Random"),
     [](Record& p, const QString& t) { p.Mode = first(t); },
     [](const Record& p) { return p.Mode; }},
    {"OnscreenTime", true, QString::number(DefaultOnscreenTime),
     [](Record&, const QString& t) { Module1.OnscreenTime = number(t); },
     [](const Record&) { return QString::number(Module1.OnscreenTime); }},
    {"PeriodBetweenFlashes", true, QString::number(DefaultPeriodBetweenFlashes),
     [](Record&, const QString& t) { Module1.PeriodBetweenFlashes = number(t); },
     [](const Record&) { return QString::number(Module1.PeriodBetweenFlashes); }},
    // A mode word that means nothing leaves the value as it was.
    {"PictureTextMode", true, QStringLiteral("Text"),
     [](Record&, const QString& t) { if (const CardKind v = cardKindFromWord(first(t)); v != CardKind::None)
                                         Module1.PictureTextMode = v; },
     [](const Record&) { return wordOf(Module1.PictureTextMode); }},
    {"RandomSeqMode", true, QStringLiteral("Random"),
     [](Record&, const QString& t) { if (const CardOrder v = cardOrderFromWord(first(t)); v != CardOrder::None)
                                         Module1.RandomSeqMode = v; },
     [](const Record&) { return wordOf(Module1.RandomSeqMode); }},
    {"AutoManualMode", true, QStringLiteral("Auto"),
     [](Record&, const QString& t) { if (const FlashMode v = flashModeFromWord(first(t)); v != FlashMode::None)
                                         Module1.AutoManualMode = v; },
     [](const Record&) { return wordOf(Module1.AutoManualMode); }},
    {"RGBcolor", true, QStringLiteral("0,0,0"),
     [](Record& p, const QString& t) { p.RGBcolor = t; },
     [](const Record& p) { return p.RGBcolor; }},
    {"MyFontBold", true, QStringLiteral("True"),
     [](Record& p, const QString& t) { p.MyFontBold = switchFromWord(first(t)); },
     [](const Record& p) { return switchWord(p.MyFontBold); }},
    {"MyFontSize", true, QStringLiteral("Normal"),
     [](Record& p, const QString& t) { p.MyFontSize = t; },
     [](const Record& p) { return p.MyFontSize; }},
    // The whole value, commas and all, as the file has always been read.
    {"MyKeepScore", true, QStringLiteral("True"),
     [](Record& p, const QString& t) { p.MyKeepScore = switchFromWord(t); },
     [](const Record& p) { return switchWord(p.MyKeepScore); }},
    // Later settings: a first run writes only the classic eleven lines above.
    {"PauseWhenAway", false, QStringLiteral("True"),
     [](Record& p, const QString& t) { p.PauseWhenAway = switchFromWord(first(t)); },
     [](const Record& p) { return switchWord(p.PauseWhenAway); }},
    {"AwayMinutes", false, QString::number(DefaultAwayMinutes),
     [](Record& p, const QString& t) { p.AwayMinutes = std::clamp(number(t), AwayMinutesMin, AwayMinutesMax); },
     [](const Record& p) { return QString::number(p.AwayMinutes); }},
    {"HoldForFullScreen", false, QStringLiteral("True"),
     [](Record& p, const QString& t) { p.HoldForFullScreen = switchFromWord(first(t)); },
     [](const Record& p) { return switchWord(p.HoldForFullScreen); }},
    {"ShowTrayIcon", false, QStringLiteral("True"),
     [](Record& p, const QString& t) { p.ShowTrayIcon = switchFromWord(first(t)); },
     [](const Record& p) { return switchWord(p.ShowTrayIcon); }},
    {"PhraseWindowSize", false, QStringLiteral("0,0"),
     [](Record& p, const QString& t) { p.PhraseWindowWidth = std::max(0, leadingNumber(commaField(t, 1)));
                                       p.PhraseWindowHeight = std::max(0, leadingNumber(commaField(t, 2))); },
     [](const Record& p) { return QStringLiteral("%1,%2").arg(p.PhraseWindowWidth).arg(p.PhraseWindowHeight); }},
};
// clang-format on

}  // namespace

void prefModuleRecord::loadPrefs() {
    gDirectives.clear();
    // Every key starts at its first-run value: a file that lacks a key, or
    // holds a mode word that means nothing, still gives a run that flashes.
    for (const PrefKey& key : prefKeys)
        key.read(*this, key.firstRun);
    if (!extractDirectives(preferencesFilePath()))
        return;
    for (const directiveClass& d : gDirectives) {
        // d.name is already lower case; the last line of a key wins.
        const auto key = std::find_if(std::begin(prefKeys), std::end(prefKeys), [&](const PrefKey& k) {
            return d.name == QString::fromLatin1(k.name).toLower();
        });
        if (key != std::end(prefKeys))
            key->read(*this, d.text);
    }
}

FileStatus prefModuleRecord::savePrefs() {
    const QString path = preferencesFilePath();
    if (path.isEmpty())
        return FileStatus::failure(
            QCoreApplication::translate("prefModule", "there is no folder for preferences"));
    // When the folder cannot be made, the write says why.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QStringList lines;
    for (const PrefKey& key : prefKeys) {
        const QString value = key.write(*this);
        if (key.alwaysWritten || value != key.firstRun)
            lines << QLatin1Char('#') + QLatin1String(key.name) + QLatin1Char(' ') + value;
    }
    // The previous file stays whole on failure.
    return writeTextLines(path, lines);
}
