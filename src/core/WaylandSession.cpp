/*
 * A non-empty WAYLAND_DISPLAY, or XDG_SESSION_TYPE equal to "wayland" in any letter case, counts
 * as Wayland.
 */
#include "core/WaylandSession.h"

bool waylandSession(const QProcessEnvironment& environment) {
    return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
           environment.value(QStringLiteral("XDG_SESSION_TYPE"))
                   .compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
}
