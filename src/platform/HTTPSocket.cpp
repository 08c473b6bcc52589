/*
 * Starts each GET through a Transfer that the network module makes on the first request and that
 * is kept for later ones. When no module loads, the failure is reported from the event loop and
 * never from inside Get.
 */
#include "platform/HTTPSocket.h"

#include <QTimer>
#include <QUrl>
#include <utility>

HTTPSocket::HTTPSocket(QObject* parent) : QObject(parent) {}

HTTPSocket::~HTTPSocket() { Abort(); }

void HTTPSocket::Get(const QString& url) {
    Abort();
    if (!transfer_) {
        if (const auto* network = moduleTable<ModuleTable>())
            transfer_ = network->newTransfer(*this);
    }
    if (transfer_) {
        transfer_->get(QUrl(url));
        return;
    }
    // Told later, as a failed transfer would be.
    failing_ = true;
    // Abort, or a later Get, clears failing_, so a report already queued is dropped.
    QTimer::singleShot(0, this, [this] {
        if (std::exchange(failing_, false) && Error)
            Error(NoNetworkModule);
    });
}

void HTTPSocket::Abort() {
    failing_ = false;
    if (transfer_)
        transfer_->abort();
}
