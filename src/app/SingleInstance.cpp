#include "app/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <cerrno>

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
// A request is one short line; a longer one is nobody of ours.
constexpr qsizetype MaxRequest = 256;

bool socketAddress(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

void setTimeouts(int fd, int ms) {
    const timeval limit{ms / 1000, (ms % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

// A connection to the copy listening on `path`; -1 when nobody listens.
int connectTo(const QString& path) {
    sockaddr_un address;
    if (!socketAddress(path, address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    setTimeouts(fd, ConnectMs);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Held while a launch looks for a running copy and takes the socket over:
// two launches at the same moment must not both take it. flock() on a file
// beside the socket: the kernel lets go when a copy dies, and nothing is
// written to disk on the way. The file stays; removing it could let two
// launches lock two different files.
class ClaimLock {
public:
    explicit ClaimLock(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        // A launch stopped while holding it holds this one up only so long.
        const QDeadlineTimer deadline(ConnectMs);
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EINTR) &&
               !deadline.hasExpired())
            ::usleep(5000);
    }
    ~ClaimLock() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    ClaimLock(const ClaimLock&) = delete;
    ClaimLock& operator=(const ClaimLock&) = delete;

private:
    int fd_;
};

bool sendAll(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}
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
    : QObject(parent), path_(std::move(socketPath)) {}

SingleInstance::~SingleInstance() {
    if (listening_ < 0)
        return;
    ::close(listening_);
    QFile::remove(path_);
}

bool SingleInstance::claim() {
    // Two launches at the same moment must not both take the socket over.
    const ClaimLock lock(path_ + QStringLiteral(".lock"));

    if (const int first = connectTo(path_); first >= 0) {
        sendAll(first, RaiseRequest);
        ::close(first);
        return false;
    }
    // Nobody answers: a copy that ended without cleaning up left the socket.
    QFile::remove(path_);
    sockaddr_un address;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Only this user may connect; nobody can before listen().
    if (fd < 0 || !socketAddress(path_, address) ||
        ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(QFile::encodeName(path_).constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 16) != 0) {
        qWarning("Recallo: cannot listen on %s: %s", qPrintable(path_), strerror(errno));
        if (fd >= 0)
            ::close(fd);
        // Without the socket this copy still runs: better two copies than none.
        return true;
    }
    listening_ = fd;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SingleInstance::answer);
    return true;
}

void SingleInstance::answer() {
    for (;;) {
        const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        serve(fd);
    }
}

void SingleInstance::serve(int fd) {
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    auto request = std::make_shared<QByteArray>();
    const auto readRequest = [this, fd, notifier, request] {
        char bytes[MaxRequest];
        ssize_t n;
        while ((n = ::read(fd, bytes, sizeof bytes)) > 0 && !request->contains('\n'))
            request->append(bytes, n);
        const bool ended = n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR);
        const qsizetype line = request->indexOf('\n');
        if (line < 0 && !ended && request->size() < MaxRequest)
            return;  // more to come
        notifier->setEnabled(false);
        const QByteArray text = line < 0 ? QByteArray() : request->left(line + 1);
        if (text == RaiseRequest) {
            Q_EMIT raiseRequested();
        } else if (text.startsWith(ActionRequest)) {
            const QString name =
                QString::fromLatin1(text.mid(qsizetype(sizeof ActionRequest) - 1).chopped(1));
            const std::optional<PanelAction> action = panelActionFromName(name);
            if (action)
                Q_EMIT actionRequested(*action);
            sendAll(fd, action ? ActionDone : ActionUnknown);
        }
        ::close(fd);
        notifier->deleteLater();
    };
    connect(notifier, &QSocketNotifier::activated, this, readRequest);
    readRequest();
}

SingleInstance::Sent SingleInstance::sendAction(const QString& socketPath, PanelAction action) {
    const int fd = connectTo(socketPath);
    if (fd < 0)
        return Sent::NotRunning;
    if (!sendAll(fd, ActionRequest + panelActionName(action).toLatin1() + '\n')) {
        ::close(fd);
        return Sent::NoAnswer;
    }
    setTimeouts(fd, AnswerMs);
    QByteArray answer;
    char bytes[64];
    while (!answer.endsWith('\n')) {
        const ssize_t n = ::read(fd, bytes, sizeof bytes);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        answer.append(bytes, n);
    }
    ::close(fd);
    if (answer == ActionDone)
        return Sent::Done;
    return answer == ActionUnknown ? Sent::Unknown : Sent::NoAnswer;
}
