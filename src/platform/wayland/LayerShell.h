#pragma once
// Overlays on a Wayland compositor's overlay layer (the layer-shell
// protocol, where the compositor offers it): above every window, never in a
// window list, never taking the keyboard or a click. The overlay decides
// here whether it is such a layer surface or a Qt window; this header needs
// no Wayland headers, and the pure parts (where the surface goes, what its
// buffer holds) are testable without a compositor.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

// What an overlay shows: the part `shown` (logical pixels, relative to the
// content's top-left) of `content`, whose top-left lies at `origin` in
// Qt's global coordinates.
struct LayerFrame {
    QImage content;
    QRect shown;
    QPoint origin;
    double opacity = 1;
};

// Where a layer surface goes on its output: anchored to the output's top
// and left edges, `margins` away from them (logical pixels), `size`
// logical pixels large, with buffers `scale` times as large. `source` is
// the part of the content it shows, in the content's device pixels.
struct LayerPlacement {
    QSize size;
    QPoint margins;  // left, top
    int scale = 1;
    QRect source;
    QSize bufferSize() const { return size * scale; }
    bool isEmpty() const { return size.isEmpty(); }
    bool operator==(const LayerPlacement&) const = default;
};

// Places `frame` on the output that covers `output` (logical, global
// coordinates) at integer `scale` (at least 1). What lies beyond the output
// is cut off, as the surface cannot reach beyond it.
LayerPlacement placeOnOutput(const LayerFrame& frame, const QRect& output, int scale);

// Fills a wl_shm ARGB8888 buffer (`pixels` large, `stride` bytes per row)
// with the placement's source part of the content, scaled to the buffer,
// premultiplied, at the frame's opacity. The buffer holds 32-bit values
// 0xAARRGGBB in little-endian order.
void fillLayerBuffer(uchar* memory, int stride, const QSize& pixels, const LayerFrame& frame,
                     const QRect& source);

// How an overlay is shown.
enum class OverlayPresenter {
    QtWindow,    // a frameless Qt window (X11, or Wayland without layer shell)
    LayerShell,  // a surface of our own on the compositor's overlay layer
};
// Layer surfaces serve only where Qt itself is a Wayland client (its
// platform "wayland", "wayland-egl", ...) and the compositor offers them.
OverlayPresenter overlayPresenterFor(const QString& platformName, bool layerShellOffered);

// One overlay's layer surface. Mapped while it shows a frame.
class LayerShellSurface {
public:
    virtual ~LayerShellSurface() = default;
    // Shows `frame`, replacing what was shown.
    virtual void show(const LayerFrame& frame) = 0;
    // Takes the surface off the screen and frees its buffers.
    virtual void hide() = 0;
    virtual bool mapped() const = 0;
    // False once the connection to the compositor is lost: the overlay then
    // goes back to a Qt window.
    virtual bool usable() const = 0;
};

// True when this process runs on Qt's Wayland platform and the compositor
// offers the layer shell. The first call connects.
bool layerShellOffered();

// A layer surface for a new overlay, or null where overlays are Qt windows.
std::unique_ptr<LayerShellSurface> makeLayerShellSurface();

// Tests put their own surfaces in place; an empty function restores the real ones.
void makeLayerShellSurfaceForTests(std::function<std::unique_ptr<LayerShellSurface>()> factory);
