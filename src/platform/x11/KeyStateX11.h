#pragma once
#include "platform/Platform.h"

// Reads the physical keyboard with XQueryKeymap on the application's own
// X connection, whatever window has the focus. Null when Qt does not run on X11.
KeyState* makeKeyStateX11();
