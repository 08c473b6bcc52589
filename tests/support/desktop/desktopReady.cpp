// Waits until the test desktop is up: a window manager announced through
// _NET_SUPPORTING_WM_CHECK (with --wm) and a compositing manager owning
// _NET_WM_CM_S<screen> (with --compositor), or their absence (--no-wm,
// --no-compositor). Exits 0 when every condition holds before the deadline,
// 1 otherwise, printing which did not.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Reads one 32-bit item of the root window's _NET_SUPPORTING_WM_CHECK property. A manager counts
// as present only when that item is a window id other than None. A failed read, a missing property
// (type None) or a property of another type all give false.
bool wmRunning(Display* display) {
    const Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) != Success)
        return false;
    const bool found = type == XA_WINDOW && count == 1 && data && *reinterpret_cast<Window*>(data) != None;
    // The property's data is freed on every path after a successful read, whatever was found in
    // it.
    if (data)
        XFree(data);
    return found;
}

// Screen 0 gives the selection _NET_WM_CM_S0. A compositing manager counts as running whenever
// that selection has any owner.
bool compositorRunning(Display* display) {
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False)) != None;
}

}  // namespace

int main(int argc, char** argv) {
    int wanted[2] = {-1, -1};  // wm, compositor: -1 either, 0 absent, 1 present
    double seconds = 20;
    // Unknown arguments are ignored. --timeout with no value after it keeps 20 seconds. A value
    // that is not a number reads as 0 through atof, so only one check runs.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--wm"))
            wanted[0] = 1;
        else if (!std::strcmp(argv[i], "--no-wm"))
            wanted[0] = 0;
        else if (!std::strcmp(argv[i], "--compositor"))
            wanted[1] = 1;
        else if (!std::strcmp(argv[i], "--no-compositor"))
            wanted[1] = 0;
        else if (!std::strcmp(argv[i], "--timeout") && i + 1 < argc)
            seconds = std::atof(argv[++i]);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    bool wm = false, cm = false;
    do {
        // A display that cannot be opened yet, such as one whose server is still starting, is
        // simply tried again on the next round. In that case wm and cm keep their last values for
        // the final message.
        if (Display* display = XOpenDisplay(nullptr)) {
            wm = wmRunning(display);
            cm = compositorRunning(display);
            XCloseDisplay(display);
            // For example, --wm --no-compositor passes only when wm is true and cm is false. A
            // condition left at -1 passes either way.
            if ((wanted[0] < 0 || wm == bool(wanted[0])) && (wanted[1] < 0 || cm == bool(wanted[1])))
                return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    std::fprintf(stderr, "desktop not ready: window manager %s, compositing manager %s\n",
                 wm ? "running" : "absent", cm ? "running" : "absent");
    return 1;
}
