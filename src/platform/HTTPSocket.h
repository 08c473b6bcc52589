#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Asynchronous HTTP GET. One request at a time: the answer comes later
// through PageReceived (any HTTP status, error pages included) or Error
// (nothing usable came back). Destroying the socket abandons its request.
// Redirects are followed only to the same scheme, host and port, and only
// a few times; a redirect elsewhere is an Error with its HTTP status.
class HTTPSocket : public QObject {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    // The most of a body that is read; the rest is left unread.
    static constexpr qint64 MaxBody = 1 << 20;
    static constexpr int MaxRedirects = 5;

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

private:
    void readBody();
    void send(const QUrl& url);
    // Follows a redirect answer; false when `reply` is none.
    bool followRedirect(QNetworkReply* reply, int status);
    void finish();

    QNetworkAccessManager* manager_;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
    QUrl asked_;
    int redirects_ = 0;
};
