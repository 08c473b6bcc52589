#pragma once
#include <QtGlobal>
#include <memory>

// What the X server knows of the user: the time since the last input (the
// screen saver extension) and the active window's full-screen state (the
// window manager's hints on the root window).
class PresenceX11 {
public:
    // Null when Qt does not run on X11.
    static std::unique_ptr<PresenceX11> make();
    virtual ~PresenceX11() = default;
    // Milliseconds since the last input; -1 without the extension.
    virtual qint64 idleTime() = 0;
    // True while the server's own screen saver has blanked the screen.
    virtual bool screenSaverOn() = 0;
    // The active window when it is full screen; 0 when it is not, or when
    // no window manager says which window is active.
    virtual quint64 fullScreenActiveWindow() = 0;
};
