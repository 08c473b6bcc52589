#include "platform/HTTPSocket.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

HTTPSocket::HTTPSocket(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {}

HTTPSocket::~HTTPSocket() { Abort(); }

void HTTPSocket::Get(const QString& url) {
    Abort();
    body_.clear();
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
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
