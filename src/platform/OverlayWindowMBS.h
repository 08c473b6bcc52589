#pragma once
// Names as in docs/GLOSSARY.md.
// A borderless window above all other windows whose content is an image
// with alpha: transparent pixels show what lies beneath and let clicks
// through to it. It never takes the keyboard focus. Coordinates are the
// screen's (origin top-left, y downwards); its Context draws with the
// origin bottom-left, y upwards.
#include <QImage>
#include <QRegion>
#include <memory>

#include "platform/CGContextMBS.h"

class QWidget;
class OverlayWidget;
class LayerShellSurface;

class OverlayWindowMBS {
public:
    OverlayWindowMBS();
    virtual ~OverlayWindowMBS();
    OverlayWindowMBS(const OverlayWindowMBS&) = delete;
    OverlayWindowMBS& operator=(const OverlayWindowMBS&) = delete;

    // Makes the window, hidden and clear. 0 on success.
    virtual int Create(int left, int top, int width, int height);
    // Mouse events reach the Event_Mouse... handlers from now on.
    virtual void InstallEventHandler();
    // Keeps the overlay above `window` (live resize is Qt's own).
    virtual void AttachToWindow(QWidget* window, bool liveResize);
    virtual void Show();
    // Hides the window and clears its content.
    virtual void Hide();
    // Puts the content on screen.
    virtual void Flush();
    virtual std::shared_ptr<CGContextMBS> Context();

    virtual int Left() const;
    virtual void Left(int value);
    virtual int Top() const;
    virtual void Top(int value);
    virtual int Width() const;
    virtual void Width(int value);
    virtual int Height() const;
    virtual void Height(int value);
    // False: painted pixels take clicks. True: every click passes through.
    virtual void IgnoreClicks(bool value);
    virtual bool IgnoreClicks() const { return ignoreClicks_; }
    // Opacity of the whole window, 0 to 1.
    // True: the native window covers only the box of the painted pixels,
    // moving and resizing with each content. Where the window system does
    // not honour input shapes (XWayland on most compositors) nothing
    // beyond that box can take a click.
    void FitToContent(bool value) { fitToContent_ = value; }
    virtual double WindowOpacity() const;
    virtual void WindowOpacity(double opacity);
    virtual bool Visible() const { return visible_; }
    // Moves and resizes in one step (the content keeps its top-left part).
    void Bounds(const QRect& bounds) { setBounds(bounds); }
    // True while something painted is on screen or about to be: shown, and
    // not clear.
    bool ShowsContent() const;

    // Events, in screen coordinates. dx, dy: movement since the last event.
    virtual bool Event_MouseDown(double x, double y, int modifiers, int button, int clickCount);
    virtual bool Event_MouseUp(double x, double y, int modifiers, int button, int clickCount);
    virtual bool Event_MouseDragged(double x, double y, int modifiers, int dx, int dy, int button);
    virtual bool Event_MouseMoved(double x, double y, int modifiers, int dx, int dy);
    virtual void Event_WindowBoundsChanged();

    // For tests and the kit: the content (made, clear, when the window holds
    // none), and the window when created.
    const QImage& image() const { return target_->pixels(); }
    // Whether the window holds pixels: only while something is drawn.
    bool holdsPixels() const { return !target_->image.isNull(); }
    double devicePixelRatio() const { return target_->ratio; }
    QWidget* widget() const;
    bool created() const { return widget_ != nullptr; }
    // True while the content goes to a layer surface of the compositor's
    // overlay layer (Wayland) rather than to the Qt window.
    bool onLayerSurface() const;
    // The region of painted pixels, in device pixels: alpha of at least
    // `minAlpha`.
    static QRegion paintedRegion(const QImage& image, int minAlpha);

private:
    friend class OverlayWidget;
    void setBounds(const QRect& bounds);
    // Where the native window goes: the bounds, or the part shown in them.
    QRect nativeGeometry() const;
    // Shapes the native window after its content; see the .cpp.
    void applyShape();
    // Fits the native window to `painted` (device pixels of the content)
    // when so asked; the device-pixel offset of the window in the content.
    QPoint fitTo(const QRegion& painted);
    void mapAndRaise();
    // Puts the painted part on the layer surface, or takes it off.
    void presentOnLayer(const QRegion& painted);
    void schedulePresent();
    void present();
    void boundsChangedByWindow();

    std::unique_ptr<OverlayWidget> widget_;
    // Where the compositor offers one (Wayland): the surface the content
    // goes to instead of the widget.
    std::unique_ptr<LayerShellSurface> layer_;
    std::shared_ptr<CGDrawingTarget> target_;
    std::shared_ptr<CGContextMBS> context_;
    // What the window paints when it differs from the content (X11 without
    // a compositing manager); null otherwise.
    QImage shown_;
    QRect bounds_;
    // The part of the bounds the native window covers, in the content's
    // logical coordinates: all of it unless fitted to the content.
    QRect shownArea_;
    bool visible_ = false;
    bool ignoreClicks_ = false;
    bool eventsInstalled_ = false;
    bool presentPending_ = false;
    bool compositor_ = true;
    bool raiseOnMap_ = true;
    bool fitToContent_ = false;
    double opacity_ = 1;
};
