// Names as in docs/GLOSSARY.md.
#include "overlay/EasyOverlayWindow.h"

#include <QFontMetricsF>
#include <QImage>
#include <numbers>

#include "core/Module1.h"
#include "overlay/MyOverlay.h"
#include "overlay/RoundRectPath.h"
#include "platform/CGImageMBS.h"
#include "platform/Platform.h"

// A non-zero result from Create only beeps: the setup below still runs. The context is taken after
// Show, and myRect covers the whole window.
void EasyOverlayWindow::Init(int left, int top, int width, int height, QWidget* parent) {
    if (Create(left, top, width, height) != 0)
        platform().desktop->beep();
    InstallEventHandler();
    if (parent)
        AttachToWindow(parent, true);
    Show();
    myRect = CGMakeRectMBS(0, 0, Width(), Height());
    myContext = Context();
    myContext->ClearRect(*myRect);
    // The colour is set while the opacity is still 0: the opacity step is
    // what makes black opaque.
    ForeColor(QColor(0, 0, 0));
    Transparency(255);
    LineWidth(1);
    TextFont(QStringLiteral("Helvetica"));
    Width(width);
    Height(height);
}

void EasyOverlayWindow::Refresh() {
    if (!myContext || !myRect)
        return;
    Event_Paint(*this);
    myContext->Flush();
}

void EasyOverlayWindow::Event_Paint(EasyOverlayWindow&) {}

// The rectangle comes from Module1's screen size, not from the window's own size, before the
// context is taken again and cleared.
void EasyOverlayWindow::Update() {
    myRect = CGMakeRectMBS(0, 0, Module1.UserScreenWidth, Module1.UserScreenHeight);
    myContext = Context();
    myContext->ClearRect(*myRect);
    Refresh();
}

void EasyOverlayWindow::Clear() {
    if (myContext && myRect)
        myContext->ClearRect(*myRect);
}

// This sets the opacity of Module1's canvas, not of this window, and then flushes this window's
// context.
void EasyOverlayWindow::DrawWindow() {
    if (Module1.myEasyOverlay)
        Module1.myEasyOverlay->Transparency(255);
    if (myContext)
        myContext->Flush();
}

// Colour and opacity go to both fill and stroke, so shapes, lines and text share them. Example:
// opacity 128 gives alpha 0.502.
void EasyOverlayWindow::applyColor() {
    if (!myContext)
        return;
    const double r = myForeColor.red() / 255.0, g = myForeColor.green() / 255.0,
                 b = myForeColor.blue() / 255.0;
    const double a = myTransparency / 255.0;
    myContext->SetRGBFillColor(r, g, b, a);
    myContext->SetRGBStrokeColor(r, g, b, a);
}

void EasyOverlayWindow::ForeColor(const QColor& color) {
    myForeColor = color;
    applyColor();
}

void EasyOverlayWindow::Transparency(int value) {
    myTransparency = value;
    applyColor();
}

void EasyOverlayWindow::LineWidth(int width) {
    if (myContext)
        myContext->SetLineWidth(width);
    myLineWidth = width;
}

// The context's y runs upwards. Example: Height 600, y 10, h 50 gives a rectangle starting at 540.
void EasyOverlayWindow::FillRect(int x, int y, int w, int h) {
    if (myContext)
        myContext->FillRect(CGMakeRectMBS(x, Height() - h - y, w, h));
}

void EasyOverlayWindow::DrawRect(int x, int y, int w, int h) {
    if (!myContext)
        return;
    const int lw = myLineWidth;
    // The stroke is centred on the path, so the rectangle is inset to keep the line inside the
    // box. Example: lw 3 gives g 2 and a rectangle 3 pixels narrower and lower.
    const int g = (lw + 1) / 2;  // ceiling of lw / 2
    myContext->StrokeRect(CGMakeRectMBS(x + g, Height() - h - y + g, w - lw, h - lw));
}

void EasyOverlayWindow::DrawLine(int x1, int y1, int x2, int y2) {
    if (!myContext)
        return;
    const int h = Height();
    myContext->BeginPath();
    myContext->MoveToPoint(x1, h - y1);
    myContext->AddLineToPoint(x2, h - y2);
    myContext->StrokePath();
}

void EasyOverlayWindow::DrawString(const QString& text, int x, int y) {
    if (!myContext)
        return;
    myContext->SelectFont(myTextFont, myTextSize, 1);
    // The baseline is placed a text size below y, so y is near the top of the text.
    myContext->ShowTextAtPoint(text, x, Height() - y - myTextSize);
}

// The shadow goes first, offset and in its own colour and opacity. The colour and opacity are then
// restored, and the text is drawn over it.
void EasyOverlayWindow::DrawStringWithShadow(const QString& text, int x, int y, int offset, int shadowOpacity,
                                             const QColor& shadowColor) {
    const QColor color = myForeColor;
    const int opacity = int(Transparency());
    ForeColor(shadowColor);
    Transparency(shadowOpacity);
    DrawString(text, x + offset, y + offset);
    ForeColor(color);
    Transparency(opacity);
    DrawString(text, x, y);
}

// The pixel size is myTextSize, the same size DrawString selects. A size of zero or less measures
// 0.
int EasyOverlayWindow::StringWidth(const QString& text) {
    // Measured as drawn, on the graphics of a 1 x 1 scratch picture.
    if (myTextSize <= 0)
        return 0;
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QFont font(myTextFont);
    font.setPixelSize(myTextSize);
    return int(QFontMetricsF(font, &scratch).horizontalAdvance(text));
}

// The path is a unit circle scaled to the radii. Restoring the state drops the transform but keeps
// the path already added.
void EasyOverlayWindow::AddOval(CGContextMBS& context, CGPointMBS centre, double rx, double ry) {
    context.SaveGState();
    context.TranslateCTM(centre.X, centre.Y);
    context.ScaleCTM(rx, ry);
    context.MoveToPoint(1, 0);
    context.AddArc(0, 0, 1, 0, 2 * std::numbers::pi, false);
    context.ClosePath();
    context.RestoreGState();
}

void EasyOverlayWindow::DrawOval(int x, int y, int w, int h) {
    if (!myContext)
        return;
    // The centre moves by half the line width, but the radii are not reduced.
    const int h2 = myLineWidth / 2;
    myContext->BeginPath();
    AddOval(*myContext, CGMakePointMBS(x + h2 + w / 2.0, Height() - y - h2 - h / 2.0), w / 2.0, h / 2.0);
    myContext->StrokePath();
}

void EasyOverlayWindow::FillOval(int x, int y, int w, int h) {
    if (!myContext)
        return;
    myContext->BeginPath();
    AddOval(*myContext, CGMakePointMBS(x + w / 2.0, Height() - y - h / 2.0), w / 2.0, h / 2.0);
    myContext->FillPath();
}

void EasyOverlayWindow::doDrawRoundRect(int x, int y, int w, int h, int cornerWidth, int cornerHeight,
                                        bool fill) {
    if (!myContext)
        return;
    paintRoundRect(*myContext, Height(), x, y, w, h, cornerWidth, cornerHeight, fill);
}

void EasyOverlayWindow::DrawRoundRect(int x, int y, int w, int h, int cornerWidth, int cornerHeight) {
    const int lw = myLineWidth;
    // Inset by half the line width and shrunk by the whole of it, so the stroke stays inside the
    // box. Example: lw 4 moves x and y by 2 and makes w and h 4 smaller.
    doDrawRoundRect(int(x + lw / 2.0), int(y + lw / 2.0), w - lw, h - lw, cornerWidth, cornerHeight, false);
}

void EasyOverlayWindow::FillRoundRect(int x, int y, int w, int h, int cornerWidth, int cornerHeight) {
    doDrawRoundRect(x, y, w, h, cornerWidth, cornerHeight, true);
}

// The size is device-independent, so a picture with ratio 2 covers half its pixel width. Without a
// context a non-null picture still returns true.
bool EasyOverlayWindow::DrawPicture(const QImage& picture, int x, int y) {
    if (picture.isNull())
        return false;
    if (!myContext)
        return true;
    const QSizeF size = picture.deviceIndependentSize();
    myContext->DrawPicture(CGCreateImageMBS(picture),
                           CGMakeRectMBS(x, Height() - size.height() - y, size.width(), size.height()));
    return true;
}

void EasyOverlayWindow::DrawBevelFrame(int x, int y, int w, int h, const QColor& first,
                                       const QColor& second) {
    const QColor color = myForeColor;
    const int lw = myLineWidth;
    LineWidth(1);
    // Each pass draws one-pixel lines i pixels in: the second colour on the right and bottom, then
    // the first on the top and left. The colour and line width are restored after.
    for (int i = 1; i <= lw; ++i) {
        const int xr = x + w - i, yb = y + h - i;
        ForeColor(second);
        DrawLine(xr, y + i, xr, y + h);
        DrawLine(x + i, yb, xr, yb);
        ForeColor(first);
        DrawLine(x, y + i, xr, y + i);
        DrawLine(x + i, y, x + i, yb);
    }
    ForeColor(color);
    LineWidth(lw);
}

// Screen coordinates become window coordinates. MouseClicked records the handler's answer and
// decides whether drags and the release reach the user.
bool EasyOverlayWindow::Event_MouseDown(double x, double y, int modifiers, int button, int clickCount) {
    MouseClicked =
        MouseDown ? MouseDown(int(x - Left()), int(y - Top()), modifiers, button, clickCount) : false;
    return Moveable;
}

// The window moves by the delta when Moveable, and WindowDragAction only hears of real motion.
// MouseDrag's coordinates are taken after the move.
bool EasyOverlayWindow::Event_MouseDragged(double x, double y, int modifiers, int dx, int dy, int button) {
    if (Moveable) {
        Top(Top() + dy);
        Left(Left() + dx);
        if ((dx != 0 || dy != 0) && WindowDragAction)
            WindowDragAction(Left(), Top());
    }
    if (MouseClicked && MouseDrag)
        MouseDrag(int(x - Left()), int(y - Top()), modifiers, button);
    return false;
}

bool EasyOverlayWindow::Event_MouseUp(double x, double y, int modifiers, int button, int clickCount) {
    if (MouseClicked && MouseUp)
        MouseUp(int(x - Left()), int(y - Top()), modifiers, button, clickCount);
    return false;
}

// Moves are passed on whether or not a press was accepted.
bool EasyOverlayWindow::Event_MouseMoved(double x, double y, int modifiers, int, int) {
    if (MouseMove)
        MouseMove(int(x - Left()), int(y - Top()), modifiers);
    return false;
}
