#pragma once
// Whether an X server answers at $DISPLAY, asked before any application
// object exists: it decides between XWayland and a native Wayland start.
bool x11ServerAnswers();
