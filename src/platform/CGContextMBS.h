#pragma once
// Names as in docs/GLOSSARY.md.
// A drawing context over an image, with the origin at the bottom-left and
// y growing upwards, as the overlay code expects. Each call does what the
// Core Graphics call of the same name does.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QTransform>
#include <functional>
#include <memory>
#include <vector>

#include "platform/CGGeometryMBS.h"
#include "platform/CGImageMBS.h"

class QPainter;

// What a context draws into: premultiplied ARGB pixels of `size` logical
// pixels at `ratio` device pixels each. A clear target holds no pixels (a
// full-screen canvas that shows nothing costs no memory); the first drawing
// makes them. Its owner may resize it (a resized window) and every context
// follows. `flush` puts the image on screen; empty for off-screen images.
struct CGDrawingTarget {
    QImage image;  // null while clear
    QSize size;
    double ratio = 1;
    std::function<void()> flush;

    // The pixels, made clear when there are none yet; null for an empty size.
    QImage& pixels();
    // Gives the pixels up: the target is clear.
    void release() { image = QImage(); }
    // New size or ratio; drawn pixels keep their place from the top-left.
    void resize(QSize logicalSize, double devicePixelRatio);
};

class CGContextMBS {
public:
    explicit CGContextMBS(std::shared_ptr<CGDrawingTarget> target);

    // A context over a new, clear off-screen image of `size` logical pixels.
    static std::shared_ptr<CGContextMBS> offscreen(QSize size, double devicePixelRatio = 1.0);

    void ClearRect(const CGRectMBS& rect);
    void FillRect(const CGRectMBS& rect);
    void StrokeRect(const CGRectMBS& rect);
    void SetRGBFillColor(double red, double green, double blue, double alpha);
    void SetRGBStrokeColor(double red, double green, double blue, double alpha);
    void SetLineWidth(double width);

    void BeginPath();
    void MoveToPoint(double x, double y);
    void AddLineToPoint(double x, double y);
    void AddQuadCurveToPoint(double cpx, double cpy, double x, double y);
    // Angles in radians from the x axis; `clockwise` as seen with y upwards.
    void AddArc(double x, double y, double radius, double startAngle, double endAngle, bool clockwise);
    void ClosePath();
    void StrokePath();
    void FillPath();

    void SaveGState();
    void RestoreGState();
    void TranslateCTM(double tx, double ty);
    void ScaleCTM(double sx, double sy);

    // Encoding 1 (Mac Roman) is the only one callers pass; text is Unicode here.
    void SelectFont(const QString& name, double size, int encoding);
    void ShowTextAtPoint(const QString& text, double x, double y);
    void DrawPicture(const std::shared_ptr<CGImageMBS>& image, const CGRectMBS& rect);

    void Flush();
    // The native context: the layout code draws through it.
    CGContextMBS* Handle() { return this; }

    // For the kit: the image drawn into (made, clear, when nothing was
    // drawn yet), the current fill colour, and a painter whose origin is the
    // point (x, y) of the current user space with y growing downwards, as
    // text and images are laid out.
    const QImage& image() const { return target_->pixels(); }
    QColor fillColor() const { return state_.fill; }
    void paintUpright(double x, double y, const std::function<void(QPainter&)>& paint);

    // Logical size of the image.
    double width() const;
    double height() const;

private:
    struct GState {
        QColor fill = Qt::black;
        QColor stroke = Qt::black;
        double lineWidth = 1;
        QTransform ctm;
        QFont font;
        double fontSize = 0;
    };

    // Maps the context's y-up window coordinates onto the image's y-down ones.
    QTransform baseTransform() const;
    void paint(const std::function<void(QPainter&)>& draw);
    void strokeInUserSpace(QPainter& painter, const QPainterPath& devicePath) const;

    std::shared_ptr<CGDrawingTarget> target_;
    GState state_;
    std::vector<GState> saved_;
    // The current path, already through the CTM that was in force as each
    // point was added (the path is not part of the graphics state).
    QPainterPath path_;
};
