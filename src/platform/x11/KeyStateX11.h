#pragma once
#include "platform/Platform.h"

// Reads the physical keyboard with XQueryKeymap on the application's own
// X connection, whatever window has the focus. Null when Qt does not run on X11.
KeyState* makeKeyStateX11();

// How many times the keyboard was read from the X server so far.
quint64 keymapQueriesX11();

// How many times the arrows' key codes were looked up on the server: at
// start, and after each change of the key map.
quint64 keyCodeReadsX11();
