#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <functional>
#include <memory>

#include "platform/Modules.h"

class QUrl;

// Asynchronous HTTP GET. One request at a time: the answer comes later
// through PageReceived (any HTTP status, error pages included) or Error
// (nothing usable came back). Destroying the socket abandons its request.
// Redirects are followed only to the same scheme, host and port, and only
// a few times; a redirect elsewhere is an Error with its HTTP status.
// The transfer itself is done by the network module, loaded at the first request.
class HTTPSocket : public QObject {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    // The most of a body that is read; the rest is left unread.
    static constexpr qint64 MaxBody = 1 << 20;
    static constexpr int MaxRedirects = 5;
    // The Error code when the network module cannot be loaded
    // (QNetworkReply::UnknownNetworkError).
    static constexpr int NoNetworkModule = 99;

    explicit HTTPSocket(QObject* parent = nullptr);
    ~HTTPSocket() override;

    // Starts a GET of `url`, abandoning any request still under way.
    void Get(const QString& url);
    // Abandons the request under way, if any; neither event follows.
    void Abort();

    std::function<void(const QString& url, int status, const Headers& headers, const QByteArray& content)>
        PageReceived;
    // A QNetworkReply::NetworkError code, or the HTTP status of a refused redirect.
    std::function<void(int code)> Error;

    // What the network module does for one socket: it reports through the
    // socket's PageReceived and Error.
    class Transfer {
    public:
        virtual ~Transfer() = default;
        virtual void get(const QUrl& url) = 0;
        virtual void abort() = 0;
    };
    struct ModuleTable {
        static constexpr Module module = Module::Network;
        std::unique_ptr<Transfer> (*newTransfer)(HTTPSocket& socket);
    };

private:
    std::unique_ptr<Transfer> transfer_;
    bool failing_ = false;  // an Error for the missing module is on its way
};
