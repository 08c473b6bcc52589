#pragma once
#include <QWidget>

// Gives `window` the focus now, through the window manager (which also
// raises it) when there is one. The request carries the server's current
// time: window managers that prevent focus stealing, and the server itself,
// ignore one older than the user's last action elsewhere, and the time Qt
// would send is that of our own last event. False when Qt does not run on X11.
bool x11ActivateNow(WId window);
