/*
 * Answers presence questions through Qt's X connection. When built in and present on the server,
 * the screen saver extension gives idle time and blanking state. Window-manager properties on the
 * root and the active window tell whether that window is full screen. A single XScreenSaverInfo,
 * allocated in the constructor and freed in the destructor, is refilled by each query, and the
 * full-screen check swaps in an error handler for the length of its requests.
 */
#include "platform/x11/PresenceX11.h"

#include <QGuiApplication>
#include <algorithm>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#ifdef RECALLO_HAVE_XSS
#include <X11/extensions/scrnsaver.h>
#endif

#include "platform/x11/WindowProperty.h"

namespace {

// The active window may be gone by the time we ask about it: that is no
// reason to end the program.
int ignoreError(Display*, XErrorEvent*) { return 0; }

class PresenceX11Impl final : public PresenceX11 {
public:
    // Atoms are interned once here and reused by each query.
    explicit PresenceX11Impl(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
        activeWindow_ = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        wmState_ = XInternAtom(display_, "_NET_WM_STATE", False);
        fullScreen_ = XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False);
#ifdef RECALLO_HAVE_XSS
        int event = 0, error = 0;
        if (XScreenSaverQueryExtension(display_, &event, &error))
            info_ = XScreenSaverAllocInfo();
#endif
    }
    ~PresenceX11Impl() override {
#ifdef RECALLO_HAVE_XSS
        if (info_)
            XFree(info_);
#endif
    }

    qint64 idleTime() override {
#ifdef RECALLO_HAVE_XSS
        // Without the extension info_ stays null, so the query is skipped and -1 is returned.
        if (info_ && XScreenSaverQueryInfo(display_, root_, info_))
            return qint64(info_->idle);
#endif
        return -1;
    }

    bool screenSaverOn() override {
#ifdef RECALLO_HAVE_XSS
        return info_ && XScreenSaverQueryInfo(display_, root_, info_) && info_->state == ScreenSaverOn;
#else
        return false;
#endif
    }

    quint64 fullScreenActiveWindow() override {
        // Xlib's error handler is process-wide; errors raised by the requests below, as on a
        // window already destroyed, are swallowed until the XSync.
        const auto previous = XSetErrorHandler(ignoreError);
        quint64 found = 0;
        const Window active = activeWindow();
        if (active != None && hasState(active, fullScreen_))
            found = active;
        XSync(display_, False);  // any error arrives while ours is the handler
        XSetErrorHandler(previous);
        return found;
    }

private:
    std::vector<unsigned long> property(Window window, Atom name, Atom type, long maxItems) {
        return x11Property32(display_, window, name, type, maxItems);
    }

    Window activeWindow() {
        // Only the first item is read; an absent or wrongly typed property gives None.
        const std::vector<unsigned long> active = property(root_, activeWindow_, XA_WINDOW, 1);
        return active.empty() ? None : Window(active.front());
    }

    bool hasState(Window window, Atom state) {
        // At most 64 states are read.
        const std::vector<unsigned long> states = property(window, wmState_, XA_ATOM, 64);
        return std::find(states.begin(), states.end(), state) != states.end();
    }

    Display* display_;
    Window root_;
    Atom activeWindow_, wmState_, fullScreen_;
#ifdef RECALLO_HAVE_XSS
    XScreenSaverInfo* info_ = nullptr;
#endif
};

}  // namespace

std::unique_ptr<PresenceX11> PresenceX11::make() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return nullptr;
    return std::make_unique<PresenceX11Impl>(x11->display());
}
