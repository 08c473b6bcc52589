/*
 * Registers the arrow-key actions with KDE's kglobalaccel service over D-Bus, and listens for its
 * globalShortcutPressed signal on the component's object path. registerAll sends each action's
 * doRegister and its default setShortcut as plain messages. It then sends an asynchronous
 * setShortcut whose reply gives the keys KDE granted. state_ goes from Waiting to Registered once
 * every action has answered, or to Failed on the first error, and changed() is emitted at each
 * step. release, also run by the destructor, stops listening and marks the actions inactive with
 * blocking calls.
 */
#include "shortcuts/KdeGlobalShortcuts.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "shortcuts/ShortcutKeys.h"

namespace {

const QString service = QStringLiteral("org.kde.kglobalaccel");
const QString servicePath = QStringLiteral("/kglobalaccel");
const QString serviceInterface = QStringLiteral("org.kde.KGlobalAccel");
const QString componentInterface = QStringLiteral("org.kde.kglobalaccel.Component");

// setShortcut's flags: the keys given are the default; the action is there
// to be pressed (and the user's own keys, when set, win over ours).
constexpr uint isDefault = 1;
constexpr uint setPresent = 2;

// A call to the service's root object; the arguments travel in the given order.
QDBusMessage serviceCall(const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, servicePath, serviceInterface, method);
    message.setArguments(arguments);
    return message;
}

// The object path the service gives a component: letters, digits and '_'.
QString componentPath() {
    QString name = KdeGlobalShortcuts::componentName();
    // Each character other than an ASCII letter, digit or '_' becomes '_'. For example, "recallo"
    // stays "/component/recallo".
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    return QStringLiteral("/component/") + name;
}

}  // namespace

KdeGlobalShortcuts::KdeGlobalShortcuts(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus) {}

// Releasing here frees the keys also when the object is deleted without aboutToQuit having run
// release.
KdeGlobalShortcuts::~KdeGlobalShortcuts() { release(); }

QStringList KdeGlobalShortcuts::actionId(PanelAction action) {
    return {componentName(), panelActionName(action), QStringLiteral("Recallo"), actionLabel(action)};
}

void KdeGlobalShortcuts::registerAll() {
    // Without a bus the state goes straight to Failed with the bus's own error, and nothing is
    // listened to.
    if (!bus_.isConnected()) {
        state_ = State::Failed;
        error_ = bus_.lastError().message();
        Q_EMIT changed();
        return;
    }
    // Connected only once, however often registerAll runs.
    if (!listening_)
        listening_ = bus_.connect(service, componentPath(), componentInterface,
                                  QStringLiteral("globalShortcutPressed"), this,
                                  SLOT(globalShortcutPressed(QString, QString, qlonglong)));
    state_ = State::Waiting;
    // Cleared so that Registered is reached only after every answer of this round.
    keys_.clear();
    Q_EMIT changed();
    for (PanelAction action : arrowKeyActions()) {
        const QStringList id = actionId(action);
        // A one-element list: the default key as Qt's combined int.
        const QList<int> ours{defaultShortcut(action).toCombined()};
        // One connection keeps the order of its messages: the action
        // exists before its keys are set.
        bus_.send(serviceCall(QStringLiteral("doRegister"), {id}));
        bus_.send(serviceCall(QStringLiteral("setShortcut"),
                              {id, QVariant::fromValue(ours), QVariant::fromValue(isDefault)}));
        // The watcher is a child of this object, so it also goes away with it.
        auto* watcher = new QDBusPendingCallWatcher(
            bus_.asyncCall(serviceCall(QStringLiteral("setShortcut"),
                                       {id, QVariant::fromValue(ours), QVariant::fromValue(setPresent)})),
            this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, action, watcher] {
            watcher->deleteLater();
            const QDBusPendingReply<QList<int>> reply = *watcher;
            if (state_ != State::Waiting && state_ != State::Registered)
                return;  // released, or failed already
            if (reply.isError()) {
                state_ = State::Failed;
                error_ = reply.error().message();
            } else {
                QList<QKeyCombination> given;
                // Zeros are dropped, so a reply of only zeros leaves the action with no keys,
                // which the window shows as taken.
                for (int key : reply.value())
                    if (key != 0)
                        given << QKeyCombination::fromCombined(key);
                keys_.insert(action, given);
                // keys_ holds one entry per action, so its size reaches the action count once each
                // action has answered.
                if (keys_.size() == arrowKeyActions().size())
                    state_ = State::Registered;
            }
            Q_EMIT changed();
        });
    }
}

void KdeGlobalShortcuts::release() {
    if (state_ == State::Unregistered)
        return;
    // After a failure nothing was registered, so no setInactive calls are made.
    const bool asked = state_ != State::Failed;
    // Set before the blocking calls, so replies that come in later are ignored by the check in
    // registerAll's handler.
    state_ = State::Unregistered;
    keys_.clear();
    if (listening_) {
        bus_.disconnect(service, componentPath(), componentInterface, QStringLiteral("globalShortcutPressed"),
                        this, SLOT(globalShortcutPressed(QString, QString, qlonglong)));
        listening_ = false;
    }
    // Inactive, not forgotten: the keys are free for others at once, and
    // what the user chose in System Settings is there at the next start.
    if (asked && bus_.isConnected())
        for (PanelAction action : arrowKeyActions())
            bus_.call(serviceCall(QStringLiteral("setInactive"), {actionId(action)}), QDBus::Block, 2000);
    Q_EMIT changed();
}

void KdeGlobalShortcuts::globalShortcutPressed(const QString& component, const QString& shortcut, qlonglong) {
    // Signals for another component, or any that come after release, are ignored.
    if (component != componentName() || state_ == State::Unregistered)
        return;
    // The shortcut name is the action's name, the second item of actionId.
    const std::optional<PanelAction> action = panelActionFromName(shortcut);
    if (action && arrowKeyActions().contains(*action))
        Q_EMIT pressed(*action);
}
