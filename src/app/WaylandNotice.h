#pragma once
// On a Wayland desktop the key state of other programs cannot be read: the
// user is told, once, where the keys the desktop passes on are set up (the
// Keyboard Shortcuts window). A start without XWayland is told at
// every start what does not work there.
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QString>

#include "core/WaylandSession.h"
#include "platform/wayland/LayerShell.h"

// What the user is told on a Wayland session: once under XWayland, at every
// start when the program runs as a native Wayland client, where what the
// cards can do depends on whether they are on the compositor's overlay layer.
QString waylandNoticeText();
QString nativeWaylandNoticeText(bool cardsOnLayer);

// At most one notice per start: on `platformName` "wayland" the native one;
// otherwise, on a Wayland session, the first one once per user (a marker in
// the preferences folder).
void tellAboutWaylandOnce(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                          const QString& platformName = QGuiApplication::platformName(),
                          bool cardsOnLayer = layerShellOffered());
