#include "app/WaylandNotice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Platform.h"

QString waylandNoticeText() {
    return QCoreApplication::translate(
        "WaylandNotice",
        "You are using a Wayland desktop. To answer cards from the keyboard whatever window has the "
        "focus, bind Recallo's actions to keys in your desktop's shortcut settings: the commands "
        "“recallo --next”, “recallo --show-answer”, “recallo --incorrect” and “recallo --pause” do what "
        "the up, left, right and down arrow keys do. The Help says how for GNOME, KDE and sway.");
}

QString nativeWaylandNoticeText() {
    return QCoreApplication::translate(
        "WaylandNotice",
        "Recallo is running without an X server (XWayland): cards may not stay above other windows, and "
        "the arrow keys work only while a Recallo window has the focus. Bind the commands "
        "“recallo --next”, “recallo --show-answer”, “recallo --incorrect” and “recallo --pause” to keys in "
        "your desktop's shortcut settings instead; the Help says how.");
}

void tellAboutWaylandOnce(const QProcessEnvironment& environment, const QString& platformName) {
    if (platformName.startsWith(QLatin1String("wayland"))) {
        platform().dialogs->msgBox(nativeWaylandNoticeText());
        return;
    }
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
