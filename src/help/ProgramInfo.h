#pragma once
// The running program's version texts and the maker's addresses.
#include <QCoreApplication>
#include <QString>
#include <QUrl>

// Shown in the About box and the Self Test window, quoted in the upgrade offer.
inline QString versionText() { return QCoreApplication::applicationVersion(); }

struct ProgramVersion {
    int major = RECALLO_VERSION_MAJOR;
    int minor = RECALLO_VERSION_MINOR;
    int patch = RECALLO_VERSION_PATCH;
    QString text = versionText();
};

// The maker's web site: the home page of the server that publishes updates.
inline QString makerWebSite() {
    return QUrl(QStringLiteral(RECALLO_UPDATE_SERVER)).resolved(QUrl(QStringLiteral("/"))).toString();
}

// The author's address at the maker's domain.
inline QString authorMailLink() {
    QString host = QUrl(QStringLiteral(RECALLO_UPDATE_SERVER)).host();
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    return QStringLiteral("mailto:recallo@") + host;
}
