/*
 * Tells the program whether the user is idle, whether the screen is locked and whether another
 * program's window is full screen. Idle time, the screensaver and full-screen windows come from
 * the X11 helper when it is built in and available; locking also comes from screen lockers on the
 * session bus. QtPresence makes the X11 helper at its first query and the lock watcher at the
 * first screenLocked call. The watcher subscribes to ActiveChanged on each listed locker and asks
 * each one GetActive once, and both paths update its flag. Without either backend the answers are
 * -1 and false.
 */
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QGuiApplication>
#include <QObject>
#include <QWindow>
#include <memory>

#include "platform/Platform.h"

#ifdef RECALLO_HAVE_X11
#include "platform/x11/PresenceX11.h"
#endif

namespace {

// The screen lockers that say so on the session bus, where they are.
struct LockService {
    const char* service;
    const char* path;
    const char* interface;
};
// Each entry is subscribed to and asked on its own. Two entries share a service name but differ in
// object path, so either path a locker serves is covered.
constexpr LockService LockServices[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.freedesktop.ScreenSaver", "/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
};

// Follows the lock state: asks once, then listens for its changes. Without
// a session bus or a locker on it the screen is never locked.
class ScreenLockWatch final : public QObject {
    Q_OBJECT
public:
    ScreenLockWatch() {
        // No bus is started for this: without a session's bus there is no locker on it.
        const QString runtimeBus = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus");
        // The watch gives up only when both checks fail: an explicit bus address is enough, and
        // without one the default socket under XDG_RUNTIME_DIR must exist.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
            (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || !QFileInfo::exists(runtimeBus)))
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        for (const LockService& s : LockServices) {
            const QString service = QString::fromLatin1(s.service), path = QString::fromLatin1(s.path),
                          interface = QString::fromLatin1(s.interface);
            // This uses the string-based SLOT form that QDBusConnection::connect takes, so
            // activeChanged must stay a declared slot with a bool argument.
            bus.connect(service, path, interface, QStringLiteral("ActiveChanged"), this,
                        SLOT(activeChanged(bool)));
            auto* call =
                new QDBusPendingCallWatcher(bus.asyncCall(QDBusMessage::createMethodCall(
                                                service, path, interface, QStringLiteral("GetActive"))),
                                            this);
            // The reply can only raise the flag. An invalid reply (no such locker, or an error) or
            // a false answer leaves it unchanged, so one locker saying no cannot undo another's
            // yes. The watcher is a child of this object, so it goes with the watch if no reply
            // ever comes.
            connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<bool> reply = *w;
                if (reply.isValid() && reply.value())
                    locked = true;
                w->deleteLater();
            });
        }
    }
    // Only the event-loop callbacks write it, so it stays false until the first reply or signal
    // arrives after construction.
    bool locked = false;

private Q_SLOTS:
    void activeChanged(bool active) { locked = active; }
};

class QtPresence final : public Presence {
public:
    // -1 means the idle time is unknown: the build has no X11 or the X11 helper could not be made.
    qint64 idleTime() override {
#ifdef RECALLO_HAVE_X11
        if (x11())
            return x11_->idleTime();
#endif
        return -1;
    }

    bool screenLocked() override {
        // The watcher is made only at the first call, so the session bus is touched only when
        // someone asks, and that first call answers false. Resetting it at aboutToQuit destroys
        // the QObject while the application still exists, not during the static singleton's
        // teardown.
        if (!lock_) {
            lock_ = std::make_unique<ScreenLockWatch>();
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [this] { lock_.reset(); });
        }
#ifdef RECALLO_HAVE_X11
        // An active X11 screensaver counts as locked even when no D-Bus locker reports it.
        if (x11() && x11_->screenSaverOn())
            return true;
#endif
        // lock_ is null again once aboutToQuit has reset it.
        return lock_ && lock_->locked;
    }

    bool fullScreenActive() override {
#ifdef RECALLO_HAVE_X11
        if (!x11())
            return false;
        // 0 stands for no full-screen window.
        const quint64 window = x11_->fullScreenActiveWindow();
        if (window == 0)
            return false;
        // Our own windows never hold the cards back.
        for (const QWindow* own : QGuiApplication::allWindows())
            if (own->handle() && quint64(own->winId()) == window)
                return false;
        return true;
#else
        return false;
#endif
    }

private:
#ifdef RECALLO_HAVE_X11
    // It probes only once: a failed make() leaves x11_ null for good, and later calls return null
    // without retrying.
    PresenceX11* x11() {
        if (!triedX11_) {
            triedX11_ = true;
            x11_ = PresenceX11::make();
        }
        return x11_.get();
    }
    std::unique_ptr<PresenceX11> x11_;
    bool triedX11_ = false;
#endif
    std::unique_ptr<ScreenLockWatch> lock_;
};

}  // namespace

// The one instance lives as a function-local static until the program ends.
Presence& qtPresence() {
    static QtPresence presence;
    return presence;
}

#include "PresenceQt.moc"
