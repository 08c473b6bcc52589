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

// Readies an overlay's native window before it is mapped: compositing
// managers that draw drop shadows (compton and picom read _COMPTON_SHADOW)
// are asked to draw none, since a shadow would outline the transparent
// parts; and should a window manager ever manage it, it is kept out of
// taskbars and pagers.
void x11PrepareOverlay(WId window);
