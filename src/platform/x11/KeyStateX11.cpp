#include "platform/x11/KeyStateX11.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <atomic>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

std::atomic<quint64> keymapQueries{0};
std::atomic<quint64> keyCodeReads{0};

constexpr int CoreMappingNotify = MappingNotify;

class KeyStateX11 final : public KeyState, public QAbstractNativeEventFilter {
public:
    explicit KeyStateX11(Display* display) : display_(display) {
        int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
        if (!XkbQueryExtension(display_, &opcode, &xkbEvent_, &error, &major, &minor))
            xkbEvent_ = -1;
        readCodes();
        // A virtual or on-screen keyboard or a remote-desktop tool may move
        // the arrows to other key codes while the program runs.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool isKeyDown(int keyCode) override {
        return keyCode >= VirtualKey::Left && keyCode <= VirtualKey::Up &&
               (arrowKeysDown() & arrowBit(keyCode));
    }

    // One XQueryKeymap, one round trip to the server, for all four keys.
    unsigned arrowKeysDown() override {
        if (mappingChanged_)
            readCodes();
        char keys[32] = {};
        XQueryKeymap(display_, keys);
        keymapQueries.fetch_add(1, std::memory_order_relaxed);
        unsigned down = 0;
        for (int i = 0; i < 4; ++i) {
            for (const ::KeyCode code : codes_[i]) {
                if (code != 0 && ((keys[code / 8] >> (code % 8)) & 1))
                    down |= 1u << i;
            }
        }
        return down;
    }

    // Qt reads the X events; the poll only marks that the key map changed.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* bytes = static_cast<const unsigned char*>(message);
        const int type = bytes[0] & 0x7f;
        if (type == CoreMappingNotify || (xkbEvent_ >= 0 && type == xkbEvent_ &&
                                          (bytes[1] == XkbNewKeyboardNotify || bytes[1] == XkbMapNotify)))
            mappingChanged_ = true;
        return false;  // Qt needs them too
    }

private:
    // Asks the server itself: Xlib's own copy of the key map is never
    // brought up to date, as Qt reads the events.
    void readCodes() {
        mappingChanged_ = false;
        keyCodeReads.fetch_add(1, std::memory_order_relaxed);
        int first = 0, last = 0, perCode = 0;
        XDisplayKeycodes(display_, &first, &last);
        KeySym* map = XGetKeyboardMapping(display_, ::KeyCode(first), last - first + 1, &perCode);
        const KeySym syms[] = {XK_Left, XK_Right, XK_Down, XK_Up};
        for (int i = 0; i < 4; ++i) {
            int found = 0;
            for (int code = first; map && code <= last && found < MaxCodes; ++code) {
                for (int level = 0; level < perCode; ++level) {
                    if (map[(code - first) * perCode + level] == syms[i]) {
                        codes_[i][found++] = ::KeyCode(code);
                        break;
                    }
                }
            }
            for (; found < MaxCodes; ++found)
                codes_[i][found] = 0;
        }
        if (map)
            XFree(map);
    }

    static constexpr int MaxCodes = 2;  // the arrow block and the keypad's, say
    Display* display_;
    int xkbEvent_ = -1;
    bool mappingChanged_ = false;
    ::KeyCode codes_[4][MaxCodes] = {};  // Left, Right, Down, Up
};

}  // namespace

KeyState* makeKeyStateX11() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return nullptr;
    // Lives as long as the process: Qt's event dispatcher holds it as a filter.
    static auto* reader = new KeyStateX11(x11->display());
    return reader;
}

quint64 keymapQueriesX11() { return keymapQueries.load(std::memory_order_relaxed); }
quint64 keyCodeReadsX11() { return keyCodeReads.load(std::memory_order_relaxed); }
