#pragma once
#include <QObject>
#include <QString>

#include "core/PanelAction.h"

// One copy of the program per user and preferences folder: the first copy
// listens on a local socket in the runtime folder; a later launch asks it
// to come to the front and ends. Plain Unix sockets: the network library
// is not loaded for this. A socket left by a copy that was killed
// is taken over. A launch with an action option (`recallo --next`) has the
// running copy do it.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `socketPath`: where the copies meet (singleInstanceSocketPath()).
    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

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
    // Reads a request from a later launch on `fd` and answers it.
    void serve(int fd);

    QString path_;
    int listening_ = -1;
};

// The meeting point for copies that share `preferencesFolder`, in the
// user's runtime folder.
QString singleInstanceSocketPath(const QString& preferencesFolder);
