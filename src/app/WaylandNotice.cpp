/*
 * Chooses and shows the notice about a Wayland desktop, at most one per start. A native Wayland
 * platform gets its notice on every start; its text depends on whether the cards are on the
 * compositor's layer. Under XWayland on a Wayland session, the other notice is shown only while no
 * marker file exists in the preferences folder, and the marker is written right after it.
 */
#include "app/WaylandNotice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Platform.h"

QString waylandNoticeText() {
    return QCoreApplication::translate(
        "WaylandNotice",
        "You are using a Wayland desktop, where Recallo cannot see the arrow keys while another program's "
        "window has the focus. Choose Recallo Help > Keyboard Shortcuts… for keys that do what the arrow "
        "keys do "
        "whatever window has the focus, and how to set them up on your desktop (the commands "
        "“recallo --next”, “recallo --show-answer”, “recallo --incorrect” and “recallo --pause” for its "
        "shortcut settings).");
}

// Picks the shorter text when cards are on the layer. There they stay above other windows, so only
// the keys are lost.
QString nativeWaylandNoticeText(bool cardsOnLayer) {
    if (cardsOnLayer)
        return QCoreApplication::translate(
            "WaylandNotice",
            "Recallo is running without an X server (XWayland): the arrow keys work only while a Recallo "
            "window has the focus. Choose Recallo Help > Keyboard Shortcuts… for keys that work whatever "
            "window has the focus (the commands “recallo --next”, “recallo --show-answer”, “recallo "
            "--incorrect” and “recallo --pause” for your desktop's shortcut settings).");
    return QCoreApplication::translate(
        "WaylandNotice",
        "Recallo is running without an X server (XWayland), on a desktop that has no layer above all "
        "windows for its cards: cards are shown in windows of their own, which the desktop places, which "
        "may not stay above other windows and may take the keyboard focus. The arrow keys work only while "
        "a Recallo window has the focus. Choose Recallo Help > Keyboard Shortcuts… for keys that work "
        "whatever window has the focus (the commands “recallo --next”, “recallo --show-answer”, “recallo "
        "--incorrect” and “recallo --pause” for your desktop's shortcut settings).");
}

void tellAboutWaylandOnce(const QProcessEnvironment& environment, const QString& platformName,
                          bool cardsOnLayer) {
    // Checked first, by prefix so that variants of the wayland platform count too. A native start
    // neither reads nor writes the marker, so its notice comes every time.
    if (platformName.startsWith(QLatin1String("wayland"))) {
        platform().dialogs->msgBox(nativeWaylandNoticeText(cardsOnLayer));
        return;
    }
    // An X11 start outside a Wayland session has nothing to be told.
    if (!waylandSession(environment))
        return;
    const QString folder = platform().folders->preferencesFolder();
    const QString marker = QDir(folder).filePath(QStringLiteral("wayland-notice-shown"));
    // Only the marker's existence counts; its content is never read.
    if (QFileInfo::exists(marker))
        return;
    platform().dialogs->msgBox(waylandNoticeText());
    // Should the marker not be written, the notice comes again next time:
    // better than never.
    QDir().mkpath(folder);
    // QSaveFile writes a temporary file and renames it into place on commit. An empty file is
    // enough here, and a failed write leaves no marker.
    QSaveFile file(marker);
    if (file.open(QIODevice::WriteOnly))
        file.commit();
}
