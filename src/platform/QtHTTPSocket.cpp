#include "platform/HTTPSocket.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

HTTPSocket::HTTPSocket(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {}

HTTPSocket::~HTTPSocket() { Abort(); }

void HTTPSocket::Get(const QString& url) {
    Abort();
    body_.clear();
    asked_ = QUrl(url);
    redirects_ = 0;
    send(asked_);
}

void HTTPSocket::send(const QUrl& url) {
    body_.clear();
    QNetworkRequest request{url};
    // Redirects are followed here, where their target is checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    reply_ = manager_->get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &HTTPSocket::readBody);
    connect(reply_, &QNetworkReply::finished, this, &HTTPSocket::finish);
}

void HTTPSocket::Abort() {
    if (!reply_)
        return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);  // abort() emits finished at once: no event for it
    reply->abort();
    reply->deleteLater();
}

bool HTTPSocket::followRedirect(QNetworkReply* reply, int status) {
    const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (!target.isValid())
        return false;
    const QUrl to = reply->url().resolved(target.toUrl());
    Abort();
    const auto port = [](const QUrl& url) { return url.port(url.scheme().toLower() == u"https" ? 443 : 80); };
    const bool sameServer = to.scheme().compare(asked_.scheme(), Qt::CaseInsensitive) == 0 &&
                            to.host().compare(asked_.host(), Qt::CaseInsensitive) == 0 &&
                            port(to) == port(asked_);
    if (!sameServer) {
        // Another server is not asked: the check fails here.
        if (Error)
            Error(status);
    } else if (++redirects_ > MaxRedirects) {
        if (Error)
            Error(QNetworkReply::TooManyRedirectsError);
    } else {
        send(to);
    }
    return true;
}

void HTTPSocket::readBody() {
    body_ += reply_->read(MaxBody - body_.size());
    if (body_.size() >= MaxBody)
        finish();  // enough: the rest is not read
}

void HTTPSocket::finish() {
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    if (body_.size() < MaxBody)
        body_ += reply->read(MaxBody - body_.size());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() / 100 == 3 && followRedirect(reply, status.toInt()))
        return;
    const QString url = reply->url().toString();
    const Headers headers = reply->rawHeaderPairs();
    const int error = reply->error();
    Abort();
    // A complete answer is the page, whatever its HTTP status; a transfer
    // that broke (network, proxy or protocol failure) is an error.
    const bool broken = (error > 0 && error < 200) || error == QNetworkReply::ProtocolUnknownError ||
                        error == QNetworkReply::ProtocolFailure;
    if (status.isValid() && !broken) {
        if (PageReceived)
            PageReceived(url, status.toInt(), headers, body_);
    } else if (Error) {
        Error(error);
    }
}
