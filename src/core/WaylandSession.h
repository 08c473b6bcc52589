#pragma once
#include <QProcessEnvironment>

// True when the session is a Wayland one (WAYLAND_DISPLAY or
// XDG_SESSION_TYPE=wayland). There the key state of other programs cannot
// be read, so the arrow keys need the desktop's help.
bool waylandSession(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
