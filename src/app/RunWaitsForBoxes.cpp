#include "app/RunWaitsForBoxes.h"

#include <QPointer>
#include <utility>
#include <vector>

#include "control_panel/Window1.h"
#include "core/ImplicitInstance.h"
#include "scheduler/Window2.h"

namespace {

// The timers that wait, and whether each was dormant before the box.
struct Waiting {
    QPointer<Timer> timer;
    bool wasDormant = false;
};
std::vector<Waiting> waiting;

void boxOpened() {
    Window1* panel = existingInstance<Window1>();
    Window2* setup = existingInstance<Window2>();
    if (!panel || !setup || !panel->runInProgress())
        return;
    for (Timer* timer : {setup->FlashTimer, setup->PictureFlashTimer, panel->Timer2}) {
        waiting.push_back({timer, timer->isDormant()});
        timer->setDormant(true);
    }
    setup->takeCardsOffScreen();
}

void boxClosed() {
    // Waking restarts the count: the next card comes one period from now.
    for (const Waiting& w : std::exchange(waiting, {}))
        if (w.timer)
            w.timer->setDormant(w.wasDormant);
}

}  // namespace

ModalBox::Hooks runWaitsForBoxes() { return {boxOpened, boxClosed}; }
