#pragma once
// Names as in docs/GLOSSARY.md.
// A simple canvas on an overlay window: one drawing context over the whole
// window, a current colour, opacity, line width and font, and drawing calls
// in window coordinates (origin top-left, y downwards). Refresh raises
// Event_Paint so that a subclass draws its content.
#include <QColor>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/CGContextMBS.h"
#include "platform/OverlayWindowMBS.h"

class QWidget;

class EasyOverlayWindow : public OverlayWindowMBS {
public:
    // Handlers of the kit's mouse events (screen coordinates).
    bool Event_MouseMoved(double x, double y, int modifiers, int dx, int dy) override;
    bool Event_MouseUp(double x, double y, int modifiers, int button, int clickCount) override;
    bool Event_MouseDragged(double x, double y, int modifiers, int dx, int dy, int button) override;
    bool Event_MouseDown(double x, double y, int modifiers, int button, int clickCount) override;

    // Creates and shows the window, clear, with opaque black drawing.
    virtual void Init(int left, int top, int width, int height, QWidget* parent);
    virtual void Refresh();
    virtual void FillRect(int x, int y, int w, int h);
    virtual void ForeColor(const QColor& color);
    virtual void DrawLine(int x1, int y1, int x2, int y2);
    virtual void LineWidth(int width);
    virtual int LineWidth() const { return myLineWidth; }
    virtual void DrawRect(int x, int y, int w, int h);
    virtual void DrawString(const QString& text, int x, int y);
    virtual int TextSize() const { return myTextSize; }
    virtual void TextSize(int size) { myTextSize = size; }
    virtual QString TextFont() const { return myTextFont; }
    virtual void TextFont(const QString& font) { myTextFont = font; }
    virtual void DrawOval(int x, int y, int w, int h);
    virtual void DrawStringWithShadow(const QString& text, int x, int y, int offset, int shadowOpacity,
                                      const QColor& shadowColor);
    virtual QColor ForeColor() const { return myForeColor; }
    // Opacity of all drawing on the canvas, 0 (invisible) to 255 (opaque);
    // the window's own opacity (WindowOpacity, 0 to 1) is another thing.
    virtual void Transparency(int value);
    double Transparency() const { return myTransparency; }
    virtual void doDrawRoundRect(int x, int y, int w, int h, int cornerWidth, int cornerHeight, bool fill);
    virtual int StringWidth(const QString& text);
    // False for a null picture, which draws nothing.
    virtual bool DrawPicture(const QImage& picture, int x, int y);
    virtual void DrawBevelFrame(int x, int y, int w, int h, const QColor& first, const QColor& second);
    virtual void Clear();
    virtual void FillOval(int x, int y, int w, int h);
    virtual void Update();
    virtual void FillRoundRect(int x, int y, int w, int h, int cornerWidth, int cornerHeight);
    virtual void DrawRoundRect(int x, int y, int w, int h, int cornerWidth, int cornerHeight);
    virtual void DrawWindow();

    // Raised by Refresh: the subclass draws the window's content.
    virtual void Event_Paint(EasyOverlayWindow& window);

    // Events for the user of the canvas, in window coordinates.
    std::function<bool(int x, int y, int modifiers, int button, int clickCount)> MouseDown;
    std::function<void(int x, int y, int modifiers, int button)> MouseDrag;
    std::function<void(int x, int y, int modifiers, int button, int clickCount)> MouseUp;
    std::function<void(int x, int y, int modifiers)> MouseMove;
    std::function<void(int left, int top)> WindowDragAction;

    std::optional<CGRectMBS> myRect;
    std::shared_ptr<CGContextMBS> myContext;
    int myTransparency = 0;
    QColor myForeColor = QColor(0, 0, 0);
    int myLineWidth = 0;
    QString myTextFont;
    int myTextSize = 0;
    bool Moveable = false;
    bool MouseClicked = false;

private:
    void AddOval(CGContextMBS& context, CGPointMBS centre, double rx, double ry);
    void applyColor();
};
