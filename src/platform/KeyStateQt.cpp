/*
 * Chooses how the program reads whether the arrow keys are held. It uses the X11 reader when built
 * with it and it can be made; otherwise it uses one event filter on the application that records
 * the Qt keys pressed and released. Only the four arrow virtual keys map to Qt keys, and any other
 * code always reads as not down.
 */
#include "platform/KeyStateQt.h"

#include <QApplication>
#include <QKeyEvent>

#ifdef RECALLO_HAVE_X11
#include "platform/x11/KeyStateX11.h"
#endif

int qtKeyForKeyCode(int keyCode) {
    switch (keyCode) {
        case VirtualKey::Left:
            return Qt::Key_Left;
        case VirtualKey::Right:
            return Qt::Key_Right;
        case VirtualKey::Down:
            return Qt::Key_Down;
        case VirtualKey::Up:
            return Qt::Key_Up;
        default:
            return 0;
    }
}

KeyStateFromEvents::KeyStateFromEvents() { QCoreApplication::instance()->installEventFilter(this); }

bool KeyStateFromEvents::isKeyDown(int keyCode) {
    const int key = qtKeyForKeyCode(keyCode);
    return key != 0 && down_.contains(key);
}

bool KeyStateFromEvents::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Each event reaches the filter once per receiver; the window handle
        // sees every key event once.
        if (watched->isWindowType() && !key->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress)
                down_.insert(key->key());
            else
                down_.remove(key->key());
        }
    } else if (event->type() == QEvent::ApplicationDeactivate) {
        down_.clear();  // releases go elsewhere once we lose the focus
    }
    return false;
}

KeyState* makeQtKeyState() {
#ifdef RECALLO_HAVE_X11
    if (KeyState* x11 = makeKeyStateX11())
        return x11;
#endif
    // Made once and never deleted, so every caller shares one filter and one set of keys.
    static KeyStateFromEvents* fromEvents = new KeyStateFromEvents;
    return fromEvents;
}
