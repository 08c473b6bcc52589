/*
 * Wraps a precise QTimer whose state follows mode_, period_ and dormant_: each setter ends in
 * restart, which stops the QTimer and starts it again only for a single or multiple mode that is
 * not dormant.
 */
#include "platform/Timer.h"

#include <algorithm>

Timer::Timer(QObject* parent, Mode mode, int period) : QObject(parent), mode_(mode), period_(period) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::fire);
    restart();
}

void Timer::setMode(Mode mode) {
    mode_ = mode;
    restart();
}

void Timer::setPeriod(int ms) {
    period_ = ms;
    if (timer_.isActive())
        restart();
}

void Timer::setDormant(bool dormant) {
    if (dormant == dormant_)
        return;
    dormant_ = dormant;
    restart();
}

void Timer::fire() {
    if (mode_ == ModeSingle) {
        mode_ = ModeOff;  // a single-shot timer is off once it has fired
        timer_.stop();
    }
    if (Action)
        Action();
}

void Timer::restart() {
    timer_.stop();
    if (mode_ == ModeOff || dormant_)
        return;
    timer_.setSingleShot(mode_ == ModeSingle);
    // A period of zero or less runs as 1 ms.
    timer_.start(std::max(period_, 1));
}
