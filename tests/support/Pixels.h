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
