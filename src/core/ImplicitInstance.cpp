#include "core/ImplicitInstance.h"

#include <utility>

namespace {
std::function<void()>& waitingStep() {
    static std::function<void()> step;
    return step;
}
}  // namespace

void deferStartupStep(std::function<void()> step) { waitingStep() = std::move(step); }

void finishStartup() {
    // Taken out before it runs: the windows it makes ask for each other.
    if (std::function<void()> step = std::exchange(waitingStep(), nullptr))
        step();
}

bool startupStepWaiting() { return bool(waitingStep()); }

void dropStartupStep() { waitingStep() = nullptr; }
