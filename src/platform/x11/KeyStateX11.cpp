#include "platform/x11/KeyStateX11.h"

#include <QGuiApplication>
#include <atomic>

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

std::atomic<quint64> keymapQueries{0};

class KeyStateX11 final : public KeyState {
public:
    explicit KeyStateX11(Display* display) : display_(display) {
        const KeySym syms[] = {XK_Left, XK_Right, XK_Down, XK_Up};
        for (int i = 0; i < 4; ++i)
            codes_[i] = XKeysymToKeycode(display_, syms[i]);
    }

    bool isKeyDown(int keyCode) override {
        return keyCode >= VirtualKey::Left && keyCode <= VirtualKey::Up && (arrowKeysDown() & arrowBit(keyCode));
    }

    // One XQueryKeymap, one round trip to the server, for all four keys.
    unsigned arrowKeysDown() override {
        char keys[32] = {};
        XQueryKeymap(display_, keys);
        keymapQueries.fetch_add(1, std::memory_order_relaxed);
        unsigned down = 0;
        for (int i = 0; i < 4; ++i) {
            const ::KeyCode code = codes_[i];
            if (code != 0 && ((keys[code / 8] >> (code % 8)) & 1))
                down |= 1u << i;
        }
        return down;
    }

private:
    Display* display_;
    ::KeyCode codes_[4] = {};  // Left, Right, Down, Up
};

}  // namespace

KeyState* makeKeyStateX11() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return nullptr;
    static KeyStateX11 reader(x11->display());
    return &reader;
}

quint64 keymapQueriesX11() { return keymapQueries.load(std::memory_order_relaxed); }
