#pragma once
#include <QImage>
#include <QRect>

// The bounding box of the pixels at least `minAlpha` opaque.
inline QRect inkBox(const QImage& image, int minAlpha = 128) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= minAlpha)
                box |= QRect(x, y, 1, 1);
    return box;
}

// True when the pixel is at least half opaque and, seen without its
// alpha, nearer `text` than `halo`: a glyph's own pixel, not its halo's.
inline bool isGlyphPixel(QRgb pixel, QColor text, QColor halo) {
    if (qAlpha(pixel) < 128)
        return false;
    const QColor c = QColor::fromRgba(qUnpremultiply(pixel));
    auto distance = [&](QColor o) {
        return qAbs(c.red() - o.red()) + qAbs(c.green() - o.green()) + qAbs(c.blue() - o.blue());
    };
    return distance(text) < distance(halo);
}

// The bounding box of a text's glyphs drawn in `text` with a halo in `halo`
// (premultiplied image, as the overlays hold).
inline QRect glyphBox(const QImage& image, QColor text, QColor halo) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isGlyphPixel(image.pixel(x, y), text, halo))
                box |= QRect(x, y, 1, 1);
    return box;
}
