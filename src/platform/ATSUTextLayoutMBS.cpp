// Names as in docs/GLOSSARY.md.
#include "platform/ATSUTextLayoutMBS.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLine>
#include <algorithm>

#include "platform/CGContextMBS.h"

// Resets text, runs, soft breaks, context and both flags, so a reused layout keeps nothing from
// its last text.
void ATSUTextLayoutMBS::Create() { *this = ATSUTextLayoutMBS(); }

void ATSUTextLayoutMBS::SetTextPointerLocation(const QString& text, int offset, int length, int totalLength) {
    // The text is cut to `totalLength` first, and the range is taken from that: "Hello world" with
    // offset 6, length -1 and total 11 gives "world".
    const QString whole = text.left(std::max(0, totalLength));
    const int from = offset < 0 ? 0 : std::min<int>(offset, whole.size());
    const int count = length < 0 ? int(whole.size()) - from : std::min<int>(length, whole.size() - from);
    text_ = whole.mid(from, count);
    // Soft breaks are offsets into the old text, so they are dropped.
    softBreaks_.clear();
}

// Runs are clamped to the text already set, so the text must be set first; styling before it
// yields empty runs.
void ATSUTextLayoutMBS::SetRunStyle(const ATSUStyleMBS& style, int start, int length) {
    const auto [from, count] = range(start, length);
    runs_.push_back(Run{style, from, count});
}

// Example: with 5 characters, offset 3 and length 10 give {3, 2}; offset -1 gives 0, and length -1
// gives the rest.
std::pair<int, int> ATSUTextLayoutMBS::range(int offset, int length) const {
    const int n = int(text_.size());
    const int from = offset < 0 ? 0 : std::min(offset, n);
    const int count = length < 0 ? n - from : std::min(length, n - from);
    return {from, count};
}

std::unique_ptr<QTextLayout> ATSUTextLayoutMBS::layoutOf(int from, int to, double wrapWidth) const {
    // The first run's style, or the default style when there are no runs, gives the base font;
    // each run then overrides its own span.
    const ATSUStyleMBS base = runs_.empty() ? ATSUStyleMBS() : runs_.front().style;
    auto layout = std::make_unique<QTextLayout>(text_.mid(from, to - from), base.font(fontMatching_));
    QList<QTextLayout::FormatRange> formats;
    for (const Run& run : runs_) {
        // Runs are clipped to [from, to) and shifted to offsets within this sub-layout, which
        // starts at `from`.
        const int a = std::max(run.start, from);
        const int b = std::min(run.start + run.length, to);
        if (a >= b)
            continue;
        QTextLayout::FormatRange range;
        range.start = a - from;
        range.length = b - a;
        range.format.setFont(run.style.font(fontMatching_));
        range.format.setForeground(run.style.TextColor());
        formats.append(range);
    }
    layout->setFormats(formats);
    QTextOption option;
    // Without a width the single line is 1e6 pixels wide, so the whole range stays on one line;
    // with a width Qt breaks at a word boundary, or inside a word too long for the line.
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid())
        line.setLineWidth(wrapWidth > 0 ? wrapWidth : 1e6);
    layout->endLayout();
    return layout;
}

// Empty runs mean the default style, which draws, so a layout is invisible only when every run has
// size 0 or less.
bool ATSUTextLayoutMBS::invisible() const {
    // A style of size 0 draws nothing and takes no room.
    return runs_.empty()
               ? false
               : std::all_of(runs_.begin(), runs_.end(), [](const Run& r) { return r.style.Size() <= 0; });
}

int ATSUTextLayoutMBS::BreakLine(int start, double width, bool softBreak) {
    const int n = int(text_.size());
    // An out-of-range start is clamped; at the text's end, or with no width, the result is `start`
    // itself.
    start = std::clamp(start, 0, n);
    if (start >= n || width <= 0)
        return start;
    const auto layout = layoutOf(start, n, width);
    const QTextLine line = layout->lineAt(0);
    // Only the first line of a layout wrapped to `width` is kept, and its length is how much fits.
    int end = start + line.textLength();
    // Qt puts at least one character on a line; when even that is too wide
    // nothing fits.
    if (line.naturalTextWidth() > width && line.textLength() <= 1)
        end = start;
    // A break is recorded only strictly inside the text and only once; the list stays sorted so
    // that DrawText can stop at the nearest break.
    if (softBreak && end > start && end < n &&
        std::find(softBreaks_.begin(), softBreaks_.end(), end) == softBreaks_.end()) {
        softBreaks_.push_back(end);
        std::sort(softBreaks_.begin(), softBreaks_.end());
    }
    return end;
}

ATSUTextMeasureMBS ATSUTextLayoutMBS::MeasureText(int offset, int length) {
    const auto [from, count] = range(offset, length);
    ATSUTextMeasureMBS measure;
    // An empty or invisible range measures all zeros; `before` is never set.
    if (count == 0 || invisible())
        return measure;
    const auto layout = layoutOf(from, from + count, 0);
    const QTextLine line = layout->lineAt(0);
    measure.after = line.naturalTextWidth();
    measure.ascent = line.ascent();
    measure.descent = line.descent();
    return measure;
}

void ATSUTextLayoutMBS::DrawText(int offset, int length, double x, double y) {
    if (!context_)
        return;
    const auto [from, count] = range(offset, length);
    int to = from + count;
    // softBreaks_ is sorted, so the first break inside the range is the nearest one, and the range
    // ends there.
    for (int softBreak : softBreaks_) {
        if (softBreak > from && softBreak < to) {
            to = softBreak;
            break;
        }
    }
    if (to <= from || invisible())
        return;
    const auto layout = layoutOf(from, to, 0);
    const QTextLine line = layout->lineAt(0);
    context_->paintUpright(x, y, [&](QPainter& painter) {
        if (halo_)
            drawHalo(painter, line);
        // Characters outside every run draw with this pen, which has the first run's colour; runs
        // draw in their own foreground.
        painter.setPen(runs_.empty() ? QColor(Qt::black) : runs_.front().style.TextColor());
        // Putting the line's top at -ascent puts its baseline on the painter's origin, which
        // paintUpright places at (x, y).
        line.draw(&painter, QPointF(0, -line.ascent()));
    });
}

QColor ATSUTextLayoutMBS::haloColor(const QColor& color) {
    // Perceived lightness (ITU-R BT.601 weights).
    const double light = 0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue();
    // Example: pure red gives 76.2, so the halo is white; yellow gives 225.9, so it is black.
    return light < 128 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

// Example: 12 points gives 0.6, which is raised to 1 pixel; 40 points gives 2.
double ATSUTextLayoutMBS::haloWidth(double points) { return std::max(1.0, points / 20); }

void ATSUTextLayoutMBS::drawHalo(QPainter& painter, const QTextLine& line) const {
    // Each glyph's outline, stroked twice the halo's width wide: the inner
    // half is covered by the glyph drawn after it.
    const QList<QGlyphRun> glyphRuns = line.glyphRuns();
    const QColor text = runs_.empty() ? QColor(Qt::black) : runs_.front().style.TextColor();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QGlyphRun& run : glyphRuns) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        QPainterPath outline;
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            outline.addPath(
                font.pathForGlyph(glyphs[i]).translated(positions[i] - QPointF(0, line.ascent())));
        // Each glyph run's own pixel size sets its halo width, so runs of different sizes get
        // halos of different widths.
        painter.strokePath(outline, QPen(haloColor(text), 2 * haloWidth(font.pixelSize()), Qt::SolidLine,
                                         Qt::RoundCap, Qt::RoundJoin));
    }
    painter.restore();
}
