// The network module: HTTPSocket's transfers through QNetworkAccessManager.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include "platform/HTTPSocket.h"

namespace {

// Runs one request at a time: get() cancels any transfer still running. Results reach the owning
// HTTPSocket through its PageReceived and Error callbacks, and each callback is called only when
// it is set.
class QtTransfer final : public QObject, public HTTPSocket::Transfer {
public:
    explicit QtTransfer(HTTPSocket& socket) : socket_(socket), manager_(new QNetworkAccessManager(this)) {}
    // abort() disconnects the reply first, so no callback reaches socket_ after this object is
    // gone.
    ~QtTransfer() override { abort(); }

    void get(const QUrl& url) override {
        abort();
        body_.clear();
        // asked_ keeps the first URL, so every redirect is compared with that server, not with the
        // previous hop.
        asked_ = url;
        redirects_ = 0;
        send(asked_);
    }

    void abort() override {
        if (!reply_)
            return;
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        reply->disconnect(this);  // abort() emits finished at once: no event for it
        reply->abort();
        // deleteLater is used because the reply may still be emitting the signal that led here.
        reply->deleteLater();
    }

private:
    void send(const QUrl& url) {
        body_.clear();
        QNetworkRequest request{url};
        // Redirects are followed here, where their target is checked.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        reply_ = manager_->get(request);
        connect(reply_, &QNetworkReply::readyRead, this, &QtTransfer::readBody);
        connect(reply_, &QNetworkReply::finished, this, &QtTransfer::finish);
    }

    void error(int code) {
        if (socket_.Error)
            socket_.Error(code);
    }

    // Follows a redirect answer; false when `reply` is none.
    bool followRedirect(QNetworkReply* reply, int status) {
        const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
        if (!target.isValid())
            return false;
        const QUrl to = reply->url().resolved(target.toUrl());
        abort();
        const auto port = [](const QUrl& url) {
            return url.port(url.scheme().toLower() == u"https" ? 443 : 80);
        };
        const bool sameServer = to.scheme().compare(asked_.scheme(), Qt::CaseInsensitive) == 0 &&
                                to.host().compare(asked_.host(), Qt::CaseInsensitive) == 0 &&
                                port(to) == port(asked_);
        if (!sameServer)
            error(status);  // another server is not asked: the check fails here
        else if (++redirects_ > HTTPSocket::MaxRedirects)
            error(QNetworkReply::TooManyRedirectsError);
        else
            send(to);
        // It returns true even when the redirect is refused: the error is already reported, and
        // finish must stop.
        return true;
    }

    void readBody() {
        // At most the room left is read, so body_ never grows past MaxBody.
        body_ += reply_->read(HTTPSocket::MaxBody - body_.size());
        if (body_.size() >= HTTPSocket::MaxBody)
            finish();  // enough: the rest is not read
    }

    void finish() {
        QNetworkReply* reply = reply_;
        // reply_ is null after abort(), or once the reply is deleted (QPointer), so a second call
        // does nothing.
        if (!reply)
            return;
        if (body_.size() < HTTPSocket::MaxBody)
            body_ += reply->read(HTTPSocket::MaxBody - body_.size());
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Only a 3xx answer that carries a target is followed; a 3xx without one falls through and
        // is delivered as the page.
        if (status.isValid() && status.toInt() / 100 == 3 && followRedirect(reply, status.toInt()))
            return;
        const QString url = reply->url().toString();
        const HTTPSocket::Headers headers = reply->rawHeaderPairs();
        // These are read before abort(), which disconnects the reply and schedules its deletion.
        const int code = reply->error();
        abort();
        // A complete answer is the page, whatever its HTTP status; a transfer
        // that broke (network, proxy or protocol failure) is an error.
        const bool broken = (code > 0 && code < 200) || code == QNetworkReply::ProtocolUnknownError ||
                            code == QNetworkReply::ProtocolFailure;
        // A reply without an HTTP status goes to Error with whatever code Qt reported.
        if (status.isValid() && !broken) {
            if (socket_.PageReceived)
                socket_.PageReceived(url, status.toInt(), headers, body_);
        } else {
            error(code);
        }
    }

    HTTPSocket& socket_;
    QNetworkAccessManager* manager_;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
    QUrl asked_;
    int redirects_ = 0;
};

// The table given to the module system holds the factory that makes one QtTransfer for each
// HTTPSocket.
const HTTPSocket::ModuleTable table{[](HTTPSocket& socket) -> std::unique_ptr<HTTPSocket::Transfer> {
    return std::make_unique<QtTransfer>(socket);
}};

}  // namespace

RECALLO_PROVIDE_MODULE(Module::Network, table);
