#include "app/WaylandNotice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Platform.h"

bool waylandSession(const QProcessEnvironment& environment) {
    return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
           environment.value(QStringLiteral("XDG_SESSION_TYPE"))
                   .compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
}

QString waylandNoticeText() {
    return QCoreApplication::translate(
        "WaylandNotice",
        "You are using a Wayland desktop. There the arrow keys work only while Recallo or another X11 "
        "program has the keyboard focus. The buttons of the Control Panel always work.");
}

void tellAboutWaylandOnce(const QProcessEnvironment& environment) {
    if (!waylandSession(environment))
        return;
    const QString folder = platform().folders->preferencesFolder();
    const QString marker = QDir(folder).filePath(QStringLiteral("wayland-notice-shown"));
    if (QFileInfo::exists(marker))
        return;
    platform().dialogs->msgBox(waylandNoticeText());
    // Should the marker not be written, the notice comes again next time:
    // better than never.
    QDir().mkpath(folder);
    QSaveFile file(marker);
    if (file.open(QIODevice::WriteOnly))
        file.commit();
}
