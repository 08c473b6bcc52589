// Names as in docs/GLOSSARY.md.
#include "overlay/MyOverlayWindowMBS.h"

#include "overlay/CardScreen.h"
#include "overlay/DrawCode.h"
#include "overlay/RoundRectPath.h"

void MyOverlayWindowMBS::Show() {
    cardScreenBetweenCards();
    OverlayWindowMBS::Show();
}

void MyOverlayWindowMBS::Hide() {
    OverlayWindowMBS::Hide();
    cardScreenBetweenCards();
}

void MyOverlayWindowMBS::Event_WindowBoundsChanged() {
    // Only a phrase on screen is redrawn: a hidden overlay stays clear.
    if (Visible())
        drawwindow();
}

void MyOverlayWindowMBS::drawwindow() {
    const std::shared_ptr<CGContextMBS> context = Context();
    // The whole band is cleared, not only the middle strip: a phrase drawn
    // while another is still up must not show through around it.
    context->ClearRect(CGMakeRectMBS(0, 0, Width(), Height()));
    DrawCode::Draw(context, Width(), Height());
    context->Flush();
    Flush();
}

void MyOverlayWindowMBS::DrawRoundRect(const std::shared_ptr<CGContextMBS>& context, int x, int y, int w,
                                       int h, int cornerWidth, int cornerHeight, bool fill) {
    if (!context)
        return;
    paintRoundRect(*context, Height(), x, y, w, h, cornerWidth, cornerHeight, fill);
}
