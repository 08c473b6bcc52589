/*
 * Looks once a second, only while a run is in progress, for a reason to hold the Control Panel's
 * run, and holds or releases the run when that reason changes. The panel's runChanged signal wakes
 * or puts to sleep the poll through followRun. last_ keeps the cause seen last, so each cause acts
 * once, when it begins.
 */
#include "app/RunWaitsForUser.h"

#include "platform/Platform.h"
#include "prefs/prefModule.h"

RunWaitsForUser::RunWaitsForUser(Window1& panel)
    : QObject(&panel), Poll(new Timer(this, Timer::ModeMultiple, PresencePollPeriod)), panel_(panel) {
    Poll->Action = [this] { Poll_Action(); };
    connect(&panel, &Window1::runChanged, this, &RunWaitsForUser::followRun);
    followRun();
}

// Nothing to look at outside a run: the poll sleeps then.
void RunWaitsForUser::followRun() {
    const bool running = panel_.runInProgress();
    // Cleared outside a run, so a cause still present when the next run starts holds that run at
    // its first poll.
    if (!running)
        last_ = RunHold::None;
    Poll->setDormant(!running);
}

RunHold RunWaitsForUser::currentCause() {
    Presence* presence = platform().presence;
    if (!presence)
        return RunHold::None;
    if (prefModule.PauseWhenAway) {
        if (presence->screenLocked())
            return RunHold::Locked;
        // A negative idle time never counts as away. With AwayMinutes 5, the limit is 5 × 60 ×
        // 1000 = 300000 ms.
        const qint64 idle = presence->idleTime();
        if (idle >= 0 && idle >= qint64(prefModule.AwayMinutes) * 60 * 1000)
            return RunHold::Away;
    }
    if (prefModule.HoldForFullScreen && presence->fullScreenActive())
        return RunHold::FullScreen;
    return RunHold::None;
}

void RunWaitsForUser::Poll_Action() {
    // A box waits for the user already; the run goes on when it closes.
    if (!panel_.runInProgress() || ModalBox::isOpen())
        return;
    const RunHold cause = currentCause();
    if (cause == last_)
        return;
    last_ = cause;
    if (cause == RunHold::None)
        panel_.releaseRun();
    else if (cause == RunHold::Away)
        panel_.holdRun(cause, RunClock::now() - std::chrono::milliseconds(platform().presence->idleTime()));
    else
        panel_.holdRun(cause);
}
