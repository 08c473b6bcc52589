/*
 * Gives overlay windows their X11 SHAPE regions and compositor hints, using the display connection
 * Qt already holds. Qt regions become lists of X rectangles that replace a window's bounding and
 * input shapes, and a null bounding region drops the bounding shape. Whether a compositor runs is
 * read from the owner of a per-screen selection. Preparing an overlay sets a zero shadow property
 * and appends only the missing skip-taskbar and skip-pager states; both window changes are flushed
 * so they reach the server at once.
 */
#include "platform/x11/OverlayShapeX11.h"

#include <QGuiApplication>
#include <algorithm>
#include <iterator>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include "platform/x11/WindowProperty.h"

namespace {

Display* qtDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

std::vector<XRectangle> toXRectangles(const QRegion& region) {
    std::vector<XRectangle> rects;
    rects.reserve(size_t(region.rectCount()));
    // Each rectangle is narrowed to the 16-bit fields of XRectangle.
    for (const QRect& r : region)
        rects.push_back(XRectangle{short(r.x()), short(r.y()), ushort(r.width()), ushort(r.height())});
    return rects;
}

void setShape(Display* display, Window window, int kind, const QRegion& region) {
    std::vector<XRectangle> rects = toXRectangles(region);
    // ShapeSet replaces the whole shape at offset 0,0. An empty region gives zero rectangles and
    // so an empty shape: for the input shape, every click passes through.
    XShapeCombineRectangles(display, window, kind, 0, 0, rects.data(), int(rects.size()), ShapeSet, Unsorted);
}

}  // namespace

bool x11OverlayAvailable() {
    Display* display = qtDisplay();
    if (!display)
        return false;
    // The static keeps the first answer for the rest of the process.
    static const bool hasShape = [display] {
        int eventBase = 0, errorBase = 0;
        return XShapeQueryExtension(display, &eventBase, &errorBase) != 0;
    }();
    return hasShape;
}

bool x11CompositorRunning() {
    Display* display = qtDisplay();
    if (!display)
        return false;
    // The name carries the default screen's number, so screen 0 asks about _NET_WM_CM_S0.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    return XGetSelectionOwner(display, selection) != None;
}

void x11SetWindowShape(WId window, const QRegion* bounding, const QRegion& input) {
    Display* display = qtDisplay();
    if (!display || !window)
        return;
    const Window w = Window(window);
    // Mask None with ShapeSet removes the bounding shape, so the whole window is drawn again.
    if (bounding)
        setShape(display, w, ShapeBounding, *bounding);
    else
        XShapeCombineMask(display, w, ShapeBounding, 0, 0, None, ShapeSet);
    setShape(display, w, ShapeInput, input);
    XFlush(display);
}

void x11PrepareOverlay(WId window) {
    Display* display = qtDisplay();
    if (!display || !window)
        return;
    const Atom shadow = XInternAtom(display, "_COMPTON_SHADOW", False);
    // A single 32-bit CARDINAL of 0 asks for no shadow; Xlib passes format-32 data as longs, hence
    // unsigned long.
    const unsigned long none = 0;
    XChangeProperty(display, Window(window), shadow, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&none), 1);
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom skip[] = {XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False),
                         XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False)};
    // Appended: Qt keeps the states already there when it maps the window.
    const std::vector<unsigned long> present = x11Property32(display, Window(window), state, XA_ATOM, 64);
    // Only the states not already present are appended, so repeated calls never list one twice.
    std::vector<Atom> missing(std::begin(skip), std::end(skip));
    std::erase_if(missing,
                  [&](Atom a) { return std::find(present.begin(), present.end(), a) != present.end(); });
    if (!missing.empty())
        XChangeProperty(display, Window(window), state, XA_ATOM, 32, PropModeAppend,
                        reinterpret_cast<const unsigned char*>(missing.data()), int(missing.size()));
    XFlush(display);
}
