// Names as in docs/GLOSSARY.md.
#include "platform/CGContextMBS.h"

#include <QPainter>
#include <cmath>
#include <numbers>
#include <utility>

CGContextMBS::CGContextMBS(std::shared_ptr<CGDrawingTarget> target) : target_(std::move(target)) {
    path_.setFillRule(Qt::WindingFill);
}

QImage& CGDrawingTarget::pixels() {
    // Pixels are made on first use: 1920 by 1080 logical pixels at ratio 2 give a 3840 by 2160
    // image.
    if (image.isNull() && !size.isEmpty()) {
        image = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
        if (!image.isNull()) {
            image.setDevicePixelRatio(ratio);
            // A new QImage's memory is not initialised, so it is made transparent first.
            image.fill(Qt::transparent);
        }
    }
    return image;
}

void CGDrawingTarget::resize(QSize logicalSize, double devicePixelRatio) {
    if (logicalSize == size && devicePixelRatio == ratio)
        return;
    // The target is left clear, and the old pixels are kept aside to copy from.
    const QImage old = std::exchange(image, QImage());
    size = logicalSize;
    ratio = devicePixelRatio;
    // If nothing was drawn, or the ratio changed, the target stays clear, because the old pixels
    // would not map onto the new grid.
    if (old.isNull() || old.devicePixelRatio() != ratio)
        return;
    QImage& fresh = pixels();
    if (fresh.isNull())
        return;
    QPainter painter(&fresh);
    // Source mode copies the old pixels, alpha included, without blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), old);
}

std::shared_ptr<CGContextMBS> CGContextMBS::offscreen(QSize size, double devicePixelRatio) {
    auto target = std::make_shared<CGDrawingTarget>();
    target->size = size;
    target->ratio = devicePixelRatio;
    // No flush callback is set, so Flush on this context does nothing.
    return std::make_shared<CGContextMBS>(std::move(target));
}

double CGContextMBS::width() const { return target_->size.width(); }
double CGContextMBS::height() const { return target_->size.height(); }

// Flips y: with height 1080, y = 0 maps to row 1080 at the bottom and y = 1080 maps to row 0.
QTransform CGContextMBS::baseTransform() const { return QTransform(1, 0, 0, -1, 0, height()); }

void CGContextMBS::paint(const std::function<void(QPainter&)>& draw) {
    QImage& image = target_->pixels();
    if (image.isNull())
        return;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    draw(painter);
}

void CGContextMBS::ClearRect(const CGRectMBS& rect) {
    if (target_->image.isNull())
        return;  // clear already
    paint([&](QPainter& p) {
        p.setTransform(state_.ctm * baseTransform());
        // Source mode writes transparency into the rectangle; blending a transparent colour over
        // the pixels would change nothing.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(rect.toRectF(), Qt::transparent);
    });
}

void CGContextMBS::FillRect(const CGRectMBS& rect) {
    paint([&](QPainter& p) {
        p.setTransform(state_.ctm * baseTransform());
        p.fillRect(rect.toRectF(), state_.fill);
    });
}

void CGContextMBS::StrokeRect(const CGRectMBS& rect) {
    QPainterPath rectPath;
    rectPath.addRect(rect.toRectF());
    paint([&](QPainter& p) { strokeInUserSpace(p, state_.ctm.map(rectPath)); });
}

void CGContextMBS::SetRGBFillColor(double red, double green, double blue, double alpha) {
    state_.fill = QColor::fromRgbF(float(red), float(green), float(blue), float(std::clamp(alpha, 0.0, 1.0)));
}

void CGContextMBS::SetRGBStrokeColor(double red, double green, double blue, double alpha) {
    state_.stroke =
        QColor::fromRgbF(float(red), float(green), float(blue), float(std::clamp(alpha, 0.0, 1.0)));
}

void CGContextMBS::SetLineWidth(double width) { state_.lineWidth = width; }

void CGContextMBS::BeginPath() {
    path_ = QPainterPath();
    path_.setFillRule(Qt::WindingFill);
}

// Each point is mapped through the CTM when it is added, so a later CTM change does not move
// points already in the path.
void CGContextMBS::MoveToPoint(double x, double y) { path_.moveTo(state_.ctm.map(QPointF(x, y))); }

void CGContextMBS::AddLineToPoint(double x, double y) { path_.lineTo(state_.ctm.map(QPointF(x, y))); }

void CGContextMBS::AddQuadCurveToPoint(double cpx, double cpy, double x, double y) {
    path_.quadTo(state_.ctm.map(QPointF(cpx, cpy)), state_.ctm.map(QPointF(x, y)));
}

void CGContextMBS::AddArc(double x, double y, double radius, double startAngle, double endAngle,
                          bool clockwise) {
    constexpr double twoPi = 2 * std::numbers::pi;
    // Counter-clockwise sweeps go from start up to end, clockwise ones down;
    // a whole turn or more draws the full circle once.
    double sweep = endAngle - startAngle;
    // Example: counter-clockwise from 0 to -π/2 gives a sweep of 3π/2, three quarters of a turn
    // the long way; clockwise from 0 to π/2 likewise gives -3π/2.
    if (!clockwise) {
        if (sweep >= twoPi)
            sweep = twoPi;
        else
            sweep = std::fmod(std::fmod(sweep, twoPi) + twoPi, twoPi);
    } else {
        if (sweep <= -twoPi)
            sweep = -twoPi;
        else
            sweep = -std::fmod(std::fmod(-sweep, twoPi) + twoPi, twoPi);
    }
    auto at = [&](double angle) {
        return state_.ctm.map(QPointF(x + radius * std::cos(angle), y + radius * std::sin(angle)));
    };
    const QPointF start = at(startAngle);
    // The arc is joined to the current point by a straight line; on an empty path it starts a new
    // subpath.
    if (path_.elementCount() == 0)
        path_.moveTo(start);
    else
        path_.lineTo(start);
    // Cubic pieces of at most a quarter turn each.
    const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
    // The epsilon keeps a sweep of exactly π/2 at one piece despite rounding; 3π/2 gives three
    // pieces, and a zero sweep gives one piece of no length.
    const double step = sweep / pieces;
    // k is the distance along the tangents, in radii, that makes a cubic follow a circular arc:
    // about 0.5523 for a quarter turn.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < pieces; ++i) {
        const double a0 = startAngle + i * step;
        const double a1 = a0 + step;
        // c1 leaves the piece's start along its tangent and c2 reaches its end along the tangent
        // there; both are placed in user space and then mapped through the CTM, and an affine map
        // keeps the curve exact.
        const QPointF c1(x + radius * (std::cos(a0) - k * std::sin(a0)),
                         y + radius * (std::sin(a0) + k * std::cos(a0)));
        const QPointF c2(x + radius * (std::cos(a1) + k * std::sin(a1)),
                         y + radius * (std::sin(a1) - k * std::cos(a1)));
        path_.cubicTo(state_.ctm.map(c1), state_.ctm.map(c2), at(a1));
    }
}

void CGContextMBS::ClosePath() { path_.closeSubpath(); }

void CGContextMBS::strokeInUserSpace(QPainter& p, const QPainterPath& devicePath) const {
    // The line width is measured in the user space in force when stroking.
    bool invertible = false;
    const QTransform inverse = state_.ctm.inverted(&invertible);
    QPen pen(state_.stroke, state_.lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    // The device path is mapped back to user space and drawn through the CTM, so the pen scales
    // with it: after ScaleCTM(2, 2) a width of 1 covers 2 pixels.
    if (invertible) {
        p.setTransform(state_.ctm * baseTransform());
        p.strokePath(inverse.map(devicePath), pen);
    } else {
        // When the CTM cannot be inverted, as after a scale by 0, the device path is stroked with
        // an unscaled pen.
        p.setTransform(baseTransform());
        p.strokePath(devicePath, pen);
    }
}

void CGContextMBS::StrokePath() {
    paint([&](QPainter& p) { strokeInUserSpace(p, path_); });
    // Stroking and filling both consume the path, so the next drawing starts with a fresh one.
    BeginPath();
}

void CGContextMBS::FillPath() {
    paint([&](QPainter& p) {
        // Only the base transform applies here, because the points already went through the CTM as
        // they were added.
        p.setTransform(baseTransform());
        p.fillPath(path_, state_.fill);
    });
    BeginPath();
}

// A saved state holds the colours, line width, CTM and font, but not the path.
void CGContextMBS::SaveGState() { saved_.push_back(state_); }

void CGContextMBS::RestoreGState() {
    if (saved_.empty())
        return;
    state_ = saved_.back();
    saved_.pop_back();
}

void CGContextMBS::TranslateCTM(double tx, double ty) {
    // The new transform is applied before the current CTM, so it acts in current user space: after
    // ScaleCTM(2, 2), TranslateCTM(10, 0) moves points by 20 device units.
    state_.ctm = QTransform::fromTranslate(tx, ty) * state_.ctm;
}

void CGContextMBS::ScaleCTM(double sx, double sy) { state_.ctm = QTransform::fromScale(sx, sy) * state_.ctm; }

void CGContextMBS::SelectFont(const QString& name, double size, int /*encoding*/) {
    // The encoding is ignored; a size of 0 or less keeps the font's own size and makes
    // ShowTextAtPoint draw nothing.
    state_.font = QFont(name);
    state_.fontSize = size;
    if (size > 0)
        state_.font.setPixelSize(std::max(1, int(std::lround(size))));
}

void CGContextMBS::paintUpright(double x, double y, const std::function<void(QPainter&)>& draw) {
    paint([&](QPainter& p) {
        // The leading flip turns y downwards again and puts the origin at (x, y) of user space, so
        // after the CTM and the base flip the painter sees y growing downwards.
        p.setTransform(QTransform(1, 0, 0, -1, x, y) * state_.ctm * baseTransform());
        draw(p);
    });
}

void CGContextMBS::ShowTextAtPoint(const QString& text, double x, double y) {
    if (state_.fontSize <= 0 || text.isEmpty())
        return;
    paintUpright(x, y, [&](QPainter& p) {
        p.setFont(state_.font);
        p.setPen(state_.fill);
        // The point given to drawText is where the baseline starts, and the text takes the fill
        // colour.
        p.drawText(QPointF(0, 0), text);
    });
}

void CGContextMBS::DrawPicture(const std::shared_ptr<CGImageMBS>& image, const CGRectMBS& rect) {
    if (!image || image->image().isNull())
        return;
    // The picture's top edge goes to the top of the rectangle.
    paintUpright(rect.X, rect.Y + rect.Height,
                 [&](QPainter& p) { p.drawImage(QRectF(0, 0, rect.Width, rect.Height), image->image()); });
}

void CGContextMBS::Flush() {
    if (target_->flush)
        target_->flush();
}
