#pragma once
// Reads a window property of 32-bit items (atoms, windows, cardinals).
#include <vector>

#include <X11/Xlib.h>

// The items of `window`'s property `name` of `type`; empty when it has none.
inline std::vector<unsigned long> x11Property32(Display* display, Window window, Atom name, Atom type,
                                                long maxItems) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, name, 0, maxItems, False, type, &actualType, &format, &count,
                           &after, &data) == Success &&
        data && actualType == type && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return items;
}
