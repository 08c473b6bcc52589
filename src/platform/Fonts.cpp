/*
 * Maps the font family names that windows ask for onto this desktop's fonts. A short list of
 * sans-serif names becomes the application font's family, and a short list of fixed-width names
 * becomes the system fixed font's family. An empty name counts as sans-serif. desktopFont builds a
 * whole QFont from that choice and falls back to the desktop's size.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {

bool isSansSerif(const QString& family) {
    for (const char* name : {"Arial", "Helvetica", "Helvetica Neue", "Lucida Grande"})
        if (family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isMonospace(const QString& family) {
    for (const char* name : {"Courier", "Courier New", "Monaco"})
        if (family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

QString desktopFamily(const QString& family) {
    if (family.isEmpty() || isSansSerif(family))
        return QGuiApplication::font().family();
    if (isMonospace(family))
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    return family;
}

QFont desktopFont(const QString& family, int points, bool bold) {
    // Starting from the fixed or the application font keeps that font's other settings for the
    // kind of family asked for. With points 0 it copies the application's fractional size exactly
    // instead of rounding it.
    QFont font =
        isMonospace(family) ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QGuiApplication::font();
    font.setFamily(desktopFamily(family));
    if (points > 0)
        font.setPointSize(points);
    else
        font.setPointSizeF(QGuiApplication::font().pointSizeF());
    font.setBold(bold);
    return font;
}
