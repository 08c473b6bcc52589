// Names as in docs/GLOSSARY.md.
#include "platform/ATSUStyleMBS.h"

#include <QFontDatabase>
#include <cmath>

// Resets the style to its defaults: 12 points, not bold, black.
void ATSUStyleMBS::Create() { *this = ATSUStyleMBS(); }

QFont ATSUStyleMBS::font(bool fallback) const {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A size of 0 or less keeps the system font's own size; 0.4 rounds to 0 and is raised to 1
    // pixel.
    if (size_ > 0)
        font.setPixelSize(std::max(1, int(std::lround(size_))));
    font.setBold(bold_);
    if (!fallback)
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
