#pragma once
#include "platform/CGContextMBS.h"

// Fills or strokes a rectangle with rounded corners. x, y, w, h are window
// coordinates (y downwards) in a window `windowHeight` high; the corner
// width and height are each corner's full extent.
inline void paintRoundRect(CGContextMBS& c, double windowHeight, double x, double y, double w, double h,
                           double cornerWidth, double cornerHeight, bool fill) {
    const double bottom = windowHeight - y - h, top = windowHeight - y, right = x + w;
    const double cw = cornerWidth, ch = cornerHeight;
    c.BeginPath();
    c.MoveToPoint(x + cw, bottom);
    c.AddLineToPoint(right - cw, bottom);
    c.AddQuadCurveToPoint(right, bottom, right, bottom + ch);
    c.AddLineToPoint(right, top - ch);
    c.AddQuadCurveToPoint(right, top, right - cw, top);
    c.AddLineToPoint(x + cw, top);
    c.AddQuadCurveToPoint(x, top, x, top - ch);
    c.AddLineToPoint(x, bottom + ch);
    c.AddQuadCurveToPoint(x, bottom, x + cw, bottom);
    if (fill)
        c.FillPath();
    else
        c.StrokePath();
}
