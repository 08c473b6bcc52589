#pragma once
// The four actions as global shortcuts of KDE Plasma, registered with its
// global shortcut service over D-Bus: KWin hands a registered key to us
// whatever window has the focus. They are registered while the program
// runs and released at quit, so no key stays taken by a program that is
// gone; a change the user makes in System Settings is kept by KDE.
#include <QDBusConnection>
#include <QHash>
#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QStringList>

#include "core/PanelAction.h"

class KdeGlobalShortcuts : public QObject {
    Q_OBJECT
public:
    // The component our shortcuts are listed under in System Settings.
    static QString componentName() { return QStringLiteral("recallo"); }

    explicit KdeGlobalShortcuts(const QDBusConnection& bus, QObject* parent = nullptr);
    ~KdeGlobalShortcuts() override;

    // Asks for the four shortcuts, without waiting for the answer.
    void registerAll();
    // Frees the keys again; waits briefly for the service. Safe to repeat.
    void release();

    enum class State { Unregistered, Waiting, Registered, Failed };
    State state() const { return state_; }
    // Why the service could not be reached (State::Failed).
    QString error() const { return error_; }
    // The keys KDE gave the action: ours, the user's own choice from
    // System Settings, or none when another program holds them.
    QList<QKeyCombination> keys(PanelAction action) const { return keys_.value(action); }

    // The service's name for the action: component, action, and the names
    // System Settings shows.
    static QStringList actionId(PanelAction action);

Q_SIGNALS:
    // A registered shortcut was pressed: do what the arrow key does.
    void pressed(PanelAction action);
    void changed();

private Q_SLOTS:
    void globalShortcutPressed(const QString& component, const QString& shortcut, qlonglong timestamp);

private:
    QDBusConnection bus_;
    State state_ = State::Unregistered;
    QString error_;
    QHash<PanelAction, QList<QKeyCombination>> keys_;
    bool listening_ = false;
};
