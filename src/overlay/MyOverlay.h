#pragma once
// PLACEHOLDER until the overlay kit lands.
#include "platform/OverlayWindowMBS.h"

class EasyOverlayWindow : public OverlayWindowMBS {
public:
    void Init(int left, int top, int width, int height, void* /*parent*/) {
        Create(left, top, width, height);
        Show();
    }
    void Refresh() {}
    void Transparency(int value) { transparency_ = value; }
    bool Moveable = false;

private:
    int transparency_ = 0;
};

class MyOverlay : public EasyOverlayWindow {};
