#include "platform/x11/ActivateX11.h"

#include <QGuiApplication>
#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/x11/WindowProperty.h"

namespace {

bool supports(Display* display, Atom feature) {
    const std::vector<unsigned long> supported = x11Property32(
        display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 4096);
    return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

// The server's time now: a property change on a window of our own reports it.
Time serverTime(Display* display) {
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    const Window probe = XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, 0, InputOnly,
                                       CopyFromParent, CWEventMask, &attributes);
    const Atom name = XInternAtom(display, "WM_NAME", False);
    XChangeProperty(display, probe, name, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    XWindowEvent(display, probe, PropertyChangeMask, &event);
    XDestroyWindow(display, probe);
    return event.xproperty.time;
}

}  // namespace

bool x11ActivateNow(WId window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!window || !x11 || !x11->display())
        return false;
    // Qt's own requests (a map, a raise) go out first.
    XFlush(x11->display());
    // A connection of our own, to the same server: Qt reads its events
    // through XCB, so a wait for one event on Qt's would race its event loop.
    Display* display = XOpenDisplay(DisplayString(x11->display()));
    if (!display)
        return false;
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    const Time now = serverTime(display);
    if (supports(display, active)) {
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = Window(window);
        request.xclient.message_type = active;
        request.xclient.format = 32;
        request.xclient.data.l[0] = 1;  // from an application
        request.xclient.data.l[1] = long(now);
        XSendEvent(display, DefaultRootWindow(display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &request);
    } else {
        // No window manager: the server itself ignores a focus change older
        // than the last one, so this one carries the time too.
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, Window(window), &attributes) && attributes.map_state == IsViewable)
            XSetInputFocus(display, Window(window), RevertToParent, now);
    }
    XCloseDisplay(display);  // flushes the request
    return true;
}
