#pragma once
// PLACEHOLDER until the overlay kit lands.
#include "platform/OverlayWindowMBS.h"

class MyOverlayWindowMBS : public OverlayWindowMBS {
public:
    void drawwindow() {}
};
