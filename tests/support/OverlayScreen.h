#pragma once
// The overlay tests' common start: fake platform services, the start values
// of the shared state, and the available screen the overlays are made for.
#include <QSize>
#include <memory>

#include "core/Module1.h"
#include "support/Fakes.h"

struct OverlayScreen {
    std::unique_ptr<FakePlatform> fake;

    void begin(QSize screen) {
        fake = std::make_unique<FakePlatform>();
        Module1 = {};
        Module1.UserScreenWidth = screen.width();
        Module1.UserScreenHeight = screen.height();
    }
    // After the test has deleted its overlays.
    void end() {
        Module1.myEasyOverlay = nullptr;
        fake.reset();
    }
};
