#pragma once
#include <QObject>

#include "control_panel/Window1.h"
#include "platform/Timer.h"

// Cards nobody can see are not shown and not counted: while a run is in
// progress this looks once a second whether the user has been away for the
// set time, the screen is locked, or a full-screen window is active, and
// holds the run until that is over. A hold begins when its cause begins: a
// run the user continues while still away is not paused again until the
// user has come back and gone away once more.
class RunWaitsForUser final : public QObject {
    Q_OBJECT
public:
    // Lives as long as the Control Panel.
    explicit RunWaitsForUser(Window1& panel);

    // What the run should wait for now, by the settings; None when nothing.
    static RunHold currentCause();

    Timer* Poll;  // repeating, 1 s, while a run is in progress

private:
    void Poll_Action();
    void followRun();

    Window1& panel_;
    RunHold last_ = RunHold::None;
};

// How often the run looks, in ms.
inline constexpr int PresencePollPeriod = 1000;
