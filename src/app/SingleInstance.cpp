#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {
constexpr char RaiseRequest[] = "raise\n";
// "action NAME\n", answered "done\n" once the action has run (or found its
// button disabled), "unknown\n" for a name this copy does not know.
constexpr char ActionRequest[] = "action ";
constexpr char ActionDone[] = "done\n";
constexpr char ActionUnknown[] = "unknown\n";
constexpr int ConnectMs = 2000;
// The running copy answers between two events; a long one (a picture being
// decoded, a slow disk) may hold it up for a while.
constexpr int AnswerMs = 10000;
}  // namespace

QString singleInstanceSocketPath(const QString& preferencesFolder) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // Socket paths are short (108 bytes); a digest of the folder keeps it so.
    const QByteArray digest =
        QCryptographicHash::hash(QDir::cleanPath(preferencesFolder).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return QDir(folder).filePath(QStringLiteral("recallo-") + QString::fromLatin1(digest));
}

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), path_(std::move(socketPath)) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

bool SingleInstance::claim() {
    // Two launches at the same moment must not both take the socket over.
    QLockFile lock(path_ + QStringLiteral(".lock"));
    lock.tryLock(ConnectMs);

    QLocalSocket first;
    first.connectToServer(path_);
    if (first.waitForConnected(ConnectMs)) {
        first.write(RaiseRequest);
        first.waitForBytesWritten(ConnectMs);
        first.disconnectFromServer();
        return false;
    }
    // Nobody answers: a copy that ended without cleaning up left the socket.
    QLocalServer::removeServer(path_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(path_))
        qWarning("Recallo: cannot listen on %s: %s", qPrintable(path_), qPrintable(server_.errorString()));
    // Without the socket this copy still runs: better two copies than none.
    return true;
}

void SingleInstance::answer() {
    while (QLocalSocket* other = server_.nextPendingConnection()) {
        connect(other, &QLocalSocket::disconnected, other, &QObject::deleteLater);
        auto readRequest = [this, other] {
            if (!other->canReadLine())
                return;
            const QByteArray request = other->readLine();
            if (request == RaiseRequest) {
                Q_EMIT raiseRequested();
            } else if (request.startsWith(ActionRequest) && request.endsWith('\n')) {
                const QString name =
                    QString::fromLatin1(request.mid(qsizetype(sizeof ActionRequest) - 1).chopped(1));
                const std::optional<PanelAction> action = panelActionFromName(name);
                if (action)
                    Q_EMIT actionRequested(*action);
                other->write(action ? ActionDone : ActionUnknown);
                other->flush();
            }
            other->disconnectFromServer();
        };
        connect(other, &QLocalSocket::readyRead, this, readRequest);
        readRequest();
    }
}

SingleInstance::Sent SingleInstance::sendAction(const QString& socketPath, PanelAction action) {
    QLocalSocket running;
    running.connectToServer(socketPath);
    if (!running.waitForConnected(ConnectMs))
        return Sent::NotRunning;
    running.write(ActionRequest + panelActionName(action).toLatin1() + '\n');
    if (!running.waitForBytesWritten(ConnectMs))
        return Sent::NoAnswer;
    QByteArray answer;
    while (!answer.endsWith('\n') && running.waitForReadyRead(AnswerMs))
        answer += running.readAll();
    if (answer == ActionDone)
        return Sent::Done;
    return answer == ActionUnknown ? Sent::Unknown : Sent::NoAnswer;
}
