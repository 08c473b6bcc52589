#pragma once
// The one mapping from the font families the windows name to the fonts
// this desktop has: the sans-serif families become the desktop's own
// font, "Courier" its fixed-width font.
#include <QFont>
#include <QString>

// The family to use for `family` (unknown families are kept).
QString desktopFamily(const QString& family);

// The desktop's font in `family`'s kind, at `points` (or the desktop's size
// when 0) and the given weight.
QFont desktopFont(const QString& family, int points = 0, bool bold = false);
