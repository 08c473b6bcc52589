#pragma once
// Window shapes and the compositor check on X11. The only overlay code that
// talks to Xlib; callers fall back to Qt when x11OverlayAvailable() is false.
#include <QRegion>
#include <QWidget>

// True when Qt runs on X11 and the server has the SHAPE extension.
bool x11OverlayAvailable();

// True when a compositing manager owns _NET_WM_CM_S<screen>: windows with
// alpha then show what lies beneath them.
bool x11CompositorRunning();

// Sets the native window's shapes, in device pixels. `bounding` null: the
// whole window is drawn. `input`: where clicks land; the rest passes through.
void x11SetWindowShape(WId window, const QRegion* bounding, const QRegion& input);

// Asks compositing managers that draw drop shadows (compton and picom read
// _COMPTON_SHADOW) to draw none for this window: a shadow would outline the
// transparent parts of an overlay.
void x11RefuseShadow(WId window);
