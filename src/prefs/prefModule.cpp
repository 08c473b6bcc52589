#include "prefs/prefModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Module1.h"
#include "platform/Platform.h"
#include "platform/TextFiles.h"
#include "prefs/ModeWords.h"
#include "core/FlashTimes.h"

prefModuleRecord prefModule;

QString preferencesFilePath() {
    const QString folder = platform().folders->preferencesFolder();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("recallo2.txt"));
}

int leadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return 0;
    const double value = std::trunc(m.captured(0).toDouble());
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

void prefModuleRecord::loadPrefs() {
    gDirectives.clear();
    // Every key starts at its first-run value: a file that lacks a key, or
    // holds a mode word that means nothing, still gives a run that flashes.
    Window1Top = 70;
    Window1Left = 10;
    Mode = QStringLiteral("Random");
    Module1.OnscreenTime = DefaultOnscreenTime;
    Module1.PeriodBetweenFlashes = DefaultPeriodBetweenFlashes;
    Module1.PictureTextMode = CardKind::Text;
    Module1.RandomSeqMode = CardOrder::Random;
    Module1.AutoManualMode = FlashMode::Auto;
    RGBcolor = QStringLiteral("0,0,0");
    MyFontBold = true;
    MyFontSize = QStringLiteral("Normal");
    MyKeepScore = true;
    PauseWhenAway = true;
    AwayMinutes = DefaultAwayMinutes;
    HoldForFullScreen = true;
    ShowTrayIcon = true;
    if (!extractDirectives(preferencesFilePath()))
        return;
    for (const directiveClass& d : gDirectives) {
        const QString& key = d.name;  // already lower case
        if (key == u"window1position") {
            Window1Top = leadingNumber(commaField(d.text, 1));
            Window1Left = leadingNumber(commaField(d.text, 2));
        } else if (key == u"mode") {
            Mode = commaField(d.text, 1);
        } else if (key == u"onscreentime") {
            Module1.OnscreenTime = leadingNumber(commaField(d.text, 1));
        } else if (key == u"periodbetweenflashes") {
            Module1.PeriodBetweenFlashes = leadingNumber(commaField(d.text, 1));
        } else if (key == u"picturetextmode") {
            if (const CardKind kind = cardKindFromWord(commaField(d.text, 1)); kind != CardKind::None)
                Module1.PictureTextMode = kind;
        } else if (key == u"randomseqmode") {
            if (const CardOrder order = cardOrderFromWord(commaField(d.text, 1)); order != CardOrder::None)
                Module1.RandomSeqMode = order;
        } else if (key == u"automanualmode") {
            if (const FlashMode mode = flashModeFromWord(commaField(d.text, 1)); mode != FlashMode::None)
                Module1.AutoManualMode = mode;
        } else if (key == u"rgbcolor") {
            RGBcolor = d.text;
        } else if (key == u"myfontbold") {
            MyFontBold = switchFromWord(commaField(d.text, 1));
        } else if (key == u"myfontsize") {
            MyFontSize = d.text;
        } else if (key == u"mykeepscore") {
            MyKeepScore = switchFromWord(d.text);
        } else if (key == u"pausewhenaway") {
            PauseWhenAway = switchFromWord(commaField(d.text, 1));
        } else if (key == u"awayminutes") {
            AwayMinutes = std::clamp(leadingNumber(commaField(d.text, 1)), AwayMinutesMin, AwayMinutesMax);
        } else if (key == u"holdforfullscreen") {
            HoldForFullScreen = switchFromWord(commaField(d.text, 1));
        } else if (key == u"showtrayicon") {
            ShowTrayIcon = switchFromWord(commaField(d.text, 1));
        }
    }
}

FileStatus prefModuleRecord::savePrefs() {
    const QString path = preferencesFilePath();
    if (path.isEmpty())
        return FileStatus::failure(QCoreApplication::translate("prefModule", "there is no folder for preferences"));
    // When the folder cannot be made, the write says why.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QStringList lines{
        QStringLiteral("#Window1Position %1,%2").arg(Window1Top).arg(Window1Left),
        QStringLiteral("#Mode ") + Mode,
        QStringLiteral("#OnscreenTime %1").arg(Module1.OnscreenTime),
        QStringLiteral("#PeriodBetweenFlashes %1").arg(Module1.PeriodBetweenFlashes),
        QStringLiteral("#PictureTextMode ") + wordOf(Module1.PictureTextMode),
        QStringLiteral("#RandomSeqMode ") + wordOf(Module1.RandomSeqMode),
        QStringLiteral("#AutoManualMode ") + wordOf(Module1.AutoManualMode),
        QStringLiteral("#RGBcolor ") + RGBcolor,
        QStringLiteral("#MyFontBold ") + switchWord(MyFontBold),
        QStringLiteral("#MyFontSize ") + MyFontSize,
        QStringLiteral("#MyKeepScore ") + switchWord(MyKeepScore),
    };
    const prefModuleRecord defaults;
    if (PauseWhenAway != defaults.PauseWhenAway)
        lines << QStringLiteral("#PauseWhenAway ") + switchWord(PauseWhenAway);
    if (AwayMinutes != defaults.AwayMinutes)
        lines << QStringLiteral("#AwayMinutes %1").arg(AwayMinutes);
    if (HoldForFullScreen != defaults.HoldForFullScreen)
        lines << QStringLiteral("#HoldForFullScreen ") + switchWord(HoldForFullScreen);
    if (ShowTrayIcon != defaults.ShowTrayIcon)
        lines << QStringLiteral("#ShowTrayIcon ") + switchWord(ShowTrayIcon);
    // The previous file stays whole on failure.
    return writeTextLines(path, lines);
}
