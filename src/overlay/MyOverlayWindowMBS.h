#pragma once
// Names as in docs/GLOSSARY.md.
#include <memory>

#include "platform/OverlayWindowMBS.h"

// The text overlay: a band across the middle of the screen on which the
// current phrase is drawn.
class MyOverlayWindowMBS : public OverlayWindowMBS {
public:
    // Between cards the overlay may move to another screen (CardScreen.h).
    void Show() override;
    void Hide() override;
    void Event_WindowBoundsChanged() override;
    // Draws Module1.TheText.
    virtual void drawwindow();
    // The rounded-rectangle path of the canvas on `context`, flipped with
    // this window's height; filled or stroked.
    virtual void DrawRoundRect(const std::shared_ptr<CGContextMBS>& context, int x, int y, int w, int h,
                               int cornerWidth, int cornerHeight, bool fill);
};
