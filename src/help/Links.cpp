/*
 * Opens a link through the desktop's own handler. When that fails, it shows a message that
 * contains the address so the user can copy it. A mailto: link gets its own wording.
 */
#include "help/Links.h"

#include <QCoreApplication>
#include <QUrl>

#include "platform/Platform.h"

QString linkNotOpenedMessage(const QString& url) {
    const QUrl link(url);
    // The scheme is compared without regard to case, so MAILTO: counts too. The message shows
    // link.path(), which is the address without the mailto: part.
    if (link.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
        return QCoreApplication::translate(
                   "Links",
                   "Recallo could not start a mail program to write to this address. You "
                   "can copy the address and write from the mail program you use:\n\n%1")
            .arg(link.path());
    return QCoreApplication::translate(
               "Links",
               "Recallo could not open this page, because no web browser is set up to "
               "open it. You can copy its address and open it in a browser yourself:\n\n%1")
        .arg(url);
}

void openLink(const QString& url) {
    if (!platform().desktop->openUrl(url))
        platform().dialogs->msgBox(linkNotOpenedMessage(url));
}
