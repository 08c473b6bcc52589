/*
 * Opens and at once closes a connection to $DISPLAY; whether it opened is the answer.
 */
#include "platform/x11/ServerX11.h"

#include <cstdlib>

#include <X11/Xlib.h>

bool x11ServerAnswers() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return false;
    Display* connection = XOpenDisplay(display);
    if (!connection)
        return false;
    XCloseDisplay(connection);
    return true;
}
