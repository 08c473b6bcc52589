#pragma once
// Names as in docs/GLOSSARY.md.
#include <QColor>
#include <QFont>

// A text style: size in points (one point is one pixel of the context),
// bold, colour. Without a font of its own the desktop's general font serves.
class ATSUStyleMBS {
public:
    void Create();

    double Size() const { return size_; }
    void Size(double points) { size_ = points; }
    bool Bold() const { return bold_; }
    void Bold(bool bold) { bold_ = bold; }
    QColor TextColor() const { return color_; }
    void TextColor(const QColor& color) { color_ = color; }

    // The font this style draws with; `fallback` false keeps to that one
    // font even for characters it lacks.
    QFont font(bool fallback = true) const;

private:
    double size_ = 12;
    bool bold_ = false;
    QColor color_ = Qt::black;
};
