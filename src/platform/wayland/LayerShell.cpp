/*
 * Holds the compositor-independent parts of the layer-surface overlays: placeOnOutput works out
 * where a frame's shown rectangle lands on an output and which device pixels of its image feed it,
 * and fillLayerBuffer copies or paints those pixels into shared memory. overlayPresenterFor picks
 * between layer surfaces and Qt windows, and makeLayerShellSurface hands out surfaces from a
 * factory that tests can replace.
 */
#include "platform/wayland/LayerShell.h"

#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cstring>

LayerPlacement placeOnOutput(const LayerFrame& frame, const QRect& output, int scale) {
    LayerPlacement placement;
    placement.scale = std::max(1, scale);
    const QRect wanted = frame.shown.translated(frame.origin);
    // An invalid output rectangle (no screen) keeps the whole wanted rectangle, and the margins
    // are then measured from the global origin.
    const QRect kept = output.isValid() ? wanted.intersected(output) : wanted;
    if (kept.isEmpty())
        return placement;
    placement.size = kept.size();
    placement.margins = kept.topLeft() - (output.isValid() ? output.topLeft() : QPoint());
    // The same part in the content's own device pixels.
    const QRect logical = kept.translated(-frame.origin);
    const qreal ratio = frame.content.isNull() ? 1.0 : frame.content.devicePixelRatio();
    // Example: kept (110,120 50x40) with origin (100,100) gives logical (10,20 50x40); at a ratio
    // of 2 the source is (20,40 100x80), and toAlignedRect rounds fractional results outward.
    placement.source =
        QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio, logical.height() * ratio)
            .toAlignedRect();
    return placement;
}

void fillLayerBuffer(uchar* memory, int stride, const QSize& pixels, const LayerFrame& frame,
                     const QRect& source) {
    const QImage& content = frame.content;
    // The fast path needs the source fully inside the image, no scaling, full opacity and the
    // buffer's own pixel format.
    const bool whole = !content.isNull() && QRect(QPoint(), content.size()).contains(source);
    if (whole && source.size() == pixels && frame.opacity >= 1 &&
        content.format() == QImage::Format_ARGB32_Premultiplied) {
        // The usual case, pixel for pixel: the rows as they are.
        const qsizetype bytes = qsizetype(pixels.width()) * 4;
        for (int y = 0; y < pixels.height(); ++y)
            std::memcpy(memory + qsizetype(y) * stride,
                        content.constScanLine(source.y() + y) + source.x() * 4, size_t(bytes));
    } else {
        QImage buffer(memory, pixels.width(), pixels.height(), stride, QImage::Format_ARGB32_Premultiplied);
        // Clearing first leaves whatever the source does not cover transparent, the whole buffer
        // when there is no content.
        buffer.fill(Qt::transparent);
        if (!content.isNull() && !source.isEmpty()) {
            QPainter painter(&buffer);
            painter.setOpacity(std::clamp(frame.opacity, 0.0, 1.0));
            // Smoothing pays when shrinking; enlarging by whole steps keeps
            // the pixels sharp and fast without it.
            if (source.width() > pixels.width() || source.height() > pixels.height())
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(pixels)), content, QRectF(source));
        }
    }
    // QImage holds native-endian words; the buffer's format is little-endian.
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
        for (int y = 0; y < pixels.height(); ++y) {
            auto* row = reinterpret_cast<quint32*>(memory + qsizetype(y) * stride);
            for (int x = 0; x < pixels.width(); ++x)
                row[x] = qToLittleEndian(row[x]);
        }
    }
}

OverlayPresenter overlayPresenterFor(const QString& platformName, bool layerShellOffered) {
    if (platformName.startsWith(QLatin1String("wayland")) && layerShellOffered)
        return OverlayPresenter::LayerShell;
    return OverlayPresenter::QtWindow;
}

namespace {
// A function-local static, so the factory exists on its first use whatever the order of static
// initialisation.
std::function<std::unique_ptr<LayerShellSurface>()>& testFactory() {
    static std::function<std::unique_ptr<LayerShellSurface>()> factory;
    return factory;
}
}  // namespace

// The real surfaces come from the Wayland client (LayerShellClient.cpp).
std::unique_ptr<LayerShellSurface> makeRealLayerShellSurface();

std::unique_ptr<LayerShellSurface> makeLayerShellSurface() {
    // A test factory, once set, takes precedence over the real client.
    if (testFactory())
        return testFactory()();
    return makeRealLayerShellSurface();
}

void makeLayerShellSurfaceForTests(std::function<std::unique_ptr<LayerShellSurface>()> factory) {
    testFactory() = std::move(factory);
}

#if !RECALLO_HAVE_WAYLAND
// Built without libwayland-client: overlays are Qt windows everywhere.
bool layerShellOffered() { return false; }
std::unique_ptr<LayerShellSurface> makeRealLayerShellSurface() { return nullptr; }
#endif
