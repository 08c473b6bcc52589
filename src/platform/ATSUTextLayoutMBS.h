#pragma once
// Names as in docs/GLOSSARY.md.
// Lays out and draws a run of Unicode text into a context, built on
// QTextLayout. Offsets count UTF-16 units (QString indices); -1 stands for
// the text's beginning as an offset and its end as a length.
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

#include "platform/ATSUStyleMBS.h"

class CGContextMBS;
class QPainter;
class QTextLine;

struct ATSUTextMeasureMBS {
    double before = 0;  // left edge
    double after = 0;   // right edge: the width
    double ascent = 0;
    double descent = 0;
};

class ATSUTextLayoutMBS {
public:
    void Create();
    void SetTextPointerLocation(const QString& text, int offset, int length, int totalLength);
    void SetRunStyle(const ATSUStyleMBS& style, int start, int length);
    void SetCGContext(CGContextMBS* context) { context_ = context; }
    // True: other fonts supply characters the style's font lacks.
    void TransientFontMatching(bool on) { fontMatching_ = on; }
    // True: DrawText rings the glyphs with a thin halo in the colour that
    // contrasts with the text colour (light around dark text, dark
    // around light), so that the text reads on any background.
    void Halo(bool on) { halo_ = on; }
    // The halo's colour for text of `color`.
    static QColor haloColor(const QColor& color);
    // The halo's width, in pixels beyond the glyphs' edges, at `points`.
    static double haloWidth(double points);

    // End offset of the line starting at `start` that fits `width`; `start`
    // itself when not even one character fits. A soft break is recorded
    // there when `softBreak` is true.
    int BreakLine(int start, double width, bool softBreak);
    // The range measured as one line.
    ATSUTextMeasureMBS MeasureText(int offset, int length);
    // Draws the range from `offset` to its first soft break with its
    // baseline at (x, y) of the context.
    void DrawText(int offset, int length, double x, double y);

    const std::vector<int>& softBreaks() const { return softBreaks_; }

private:
    struct Run {
        ATSUStyleMBS style;
        int start;
        int length;
    };
    // Clamps an offset/length pair to the text.
    std::pair<int, int> range(int offset, int length) const;
    bool invisible() const;
    void drawHalo(QPainter& painter, const QTextLine& line) const;
    // A one-line layout (wrapWidth 0: no wrapping) of text[from, to) with the run styles applied.
    std::unique_ptr<QTextLayout> layoutOf(int from, int to, double wrapWidth) const;

    QString text_;
    std::vector<Run> runs_;
    std::vector<int> softBreaks_;
    CGContextMBS* context_ = nullptr;
    bool fontMatching_ = false;
    bool halo_ = false;
};
