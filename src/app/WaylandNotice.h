#pragma once
// Under a Wayland session the program runs on XWayland, where the key poll
// sees no keys while a native Wayland window has the focus.
#include <QProcessEnvironment>
#include <QString>

// True when the session is a Wayland one (WAYLAND_DISPLAY or
// XDG_SESSION_TYPE=wayland).
bool waylandSession(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// What the user is told, once, on a Wayland session.
QString waylandNoticeText();

// Tells the user once per user (a marker in the preferences folder), on a
// Wayland session only.
void tellAboutWaylandOnce(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
