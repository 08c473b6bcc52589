#pragma once
// Names as in docs/GLOSSARY.md.
// Points and rectangles of the drawing kit, in context coordinates
// (origin bottom-left, y upwards).
#include <QRectF>

struct CGPointMBS {
    double X = 0;
    double Y = 0;
};

struct CGRectMBS {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;

    QRectF toRectF() const { return QRectF(X, Y, Width, Height); }
};

inline CGRectMBS CGMakeRectMBS(double x, double y, double width, double height) {
    return CGRectMBS{x, y, width, height};
}

inline CGPointMBS CGMakePointMBS(double x, double y) { return CGPointMBS{x, y}; }
