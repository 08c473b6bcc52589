#include "platform/x11/KeyStateX11.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

class KeyStateX11 final : public KeyState {
public:
    explicit KeyStateX11(Display* display) : display_(display) {}

    bool isKeyDown(int keyCode) override {
        KeySym sym = 0;
        switch (keyCode) {
            case VirtualKey::Left:
                sym = XK_Left;
                break;
            case VirtualKey::Right:
                sym = XK_Right;
                break;
            case VirtualKey::Down:
                sym = XK_Down;
                break;
            case VirtualKey::Up:
                sym = XK_Up;
                break;
            default:
                return false;
        }
        const ::KeyCode code = XKeysymToKeycode(display_, sym);
        if (code == 0)
            return false;
        char keys[32] = {};
        XQueryKeymap(display_, keys);
        return (keys[code / 8] >> (code % 8)) & 1;
    }

private:
    Display* display_;
};

}  // namespace

KeyState* makeKeyStateX11() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return nullptr;
    static KeyStateX11 reader(x11->display());
    return &reader;
}
