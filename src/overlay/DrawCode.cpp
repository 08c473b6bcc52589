// Names as in docs/GLOSSARY.md.
#include "overlay/DrawCode.h"

#include <vector>

#include "core/Module1.h"
#include "core/RunWindows.h"
#include "platform/ATSUStyleMBS.h"
#include "platform/ATSUTextLayoutMBS.h"
#include "platform/CGContextMBS.h"
#include "platform/UnicodeStringMBS.h"
#include "prefs/ModeWords.h"

namespace DrawCode {

void Draw(const std::shared_ptr<CGContextMBS>& context, double width, double /*height*/) {
    if (!context)
        return;
    context->SetRGBFillColor(0, 0, 0, 1);
    context->SetRGBStrokeColor(0, 0, 0, 1);

    Module1.TextScale = flashScheduler().shownFontStep();
    // A typed size that is no item draws at Normal: a card too small to see
    // would still be scored.
    if (Module1.TextScale == FontStep::None)
        Module1.TextScale = FontStep::Normal;
    int factor = 0;
    switch (Module1.TextScale) {
        case FontStep::Normal:
            factor = Module1.Scale;
            break;
        case FontStep::UpOne:
            factor = Module1.Scale + 1;
            break;
        case FontStep::DownOne:
            factor = Module1.Scale - 1;
            break;
        case FontStep::None:
            break;
    }

    QString phrase = Module1.TheText;
    if (phrase.size() > PhraseLengthLimit)
        phrase = phrase.left(PhraseLengthLimit);
    const QString text = UnicodeStringMBS(phrase);
    const int n = int(text.size());

    ATSUStyleMBS style;
    style.Create();
    style.Size(factor * 16);
    style.Bold(flashScheduler().cardTextBold());
    style.TextColor(Module1.myColor);

    ATSUTextLayoutMBS layout;
    layout.Create();
    layout.SetTextPointerLocation(text, -1, -1, n);
    layout.SetRunStyle(style, -1, n);
    layout.SetCGContext(context->Handle());
    layout.TransientFontMatching(true);
    // The text colour alone can vanish on a desktop of the same shade.
    layout.Halo(true);

    std::vector<int> lines;  // where each line starts across
    // The whole phrase, measured as one line, decides the position.
    const double measured = n > 0 ? layout.MeasureText(0, n).after : 0;
    int start = 0;
    while (start < n) {
        const int end = layout.BreakLine(start, width, true);
        if (end == start)
            break;
        const int x = width < measured ? 10 : int((width - measured) / 2);
        lines.push_back(x);
        start = end;
    }
    // One draw of the whole phrase: the soft breaks keep it to its first
    // line, the words that fit the window.
    if (!lines.empty())
        layout.DrawText(0, n, lines.back(), 0.4 * Module1.UserScreenHeight);
}

}  // namespace DrawCode
