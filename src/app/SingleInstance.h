#pragma once
#include <QLocalServer>
#include <QObject>
#include <QString>

#include "core/PanelAction.h"

// One copy of the program per user and preferences folder: the first copy
// listens on a local socket in the runtime folder; a later launch asks it
// to come to the front and ends. A socket left by a copy that was killed
// is taken over. A launch with an action option (`recallo --next`) has the
// running copy do it.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `socketPath`: where the copies meet (singleInstanceSocketPath()).
    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);

    // True when this process is the one copy and now listens; false when
    // another copy runs and has been asked to come to the front.
    bool claim();

    QString socketPath() const { return path_; }

    enum class Sent { Done, NotRunning, NoAnswer, Unknown };
    // Asks the copy listening on `socketPath` to do `action` and waits until
    // it has. Needs an application object but no display.
    static Sent sendAction(const QString& socketPath, PanelAction action);

Q_SIGNALS:
    // A later launch asked this copy to come to the front.
    void raiseRequested();
    // A later launch asked for `action`; it is done when the signal returns.
    void actionRequested(PanelAction action);

private:
    void answer();

    QString path_;
    QLocalServer server_;
};

// The meeting point for copies that share `preferencesFolder`, in the
// user's runtime folder.
QString singleInstanceSocketPath(const QString& preferencesFolder);
