// Names as in docs/GLOSSARY.md.
#include "platform/CGImageMBS.h"

std::shared_ptr<CGImageMBS> CGCreateImageMBS(const QImage& picture, const QImage& mask) {
    if (picture.isNull())
        return nullptr;
    if (mask.isNull()) {
        // Opaque pictures draw fastest as they are.
        if (!picture.hasAlphaChannel() || picture.format() == QImage::Format_ARGB32_Premultiplied)
            return std::make_shared<CGImageMBS>(picture);
        return std::make_shared<CGImageMBS>(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    // With a mask, the picture is converted to unpremultiplied ARGB so that its alpha can be
    // replaced without touching the colour channels.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    // The mask is stretched to the picture's size, ignoring aspect ratio, so that each pixel has a
    // mask value.
    const QImage grey = mask.convertToFormat(QImage::Format_Grayscale8)
                            .scaled(result.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        const uchar* maskRow = grey.constScanLine(y);
        for (int x = 0; x < result.width(); ++x)
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), 255 - maskRow[x]);
    }
    return std::make_shared<CGImageMBS>(result.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}
