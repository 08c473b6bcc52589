#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

// A timer in the program's own vocabulary: mode off, single or multiple, a
// period in milliseconds and an action. Setting the mode to single or
// multiple (re)starts the count; changing the period of a running timer
// restarts it with the new period.
class Timer : public QObject {
    Q_OBJECT
public:
    enum Mode { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

    explicit Timer(QObject* parent = nullptr, Mode mode = ModeOff, int period = 1000);

    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    int period() const { return period_; }
    void setPeriod(int ms);
    bool isRunning() const { return timer_.isActive(); }

    // A dormant timer keeps its mode and period but does not fire, for a
    // poll that would find nothing to do (no wake-ups while idle). Waking
    // it restarts the count.
    void setDormant(bool dormant);
    bool isDormant() const { return dormant_; }

    // Runs the action now, as a firing would (tests, and code that reuses it).
    void fire();

    std::function<void()> Action;

private:
    void restart();

    QTimer timer_;
    Mode mode_;
    int period_;
    bool dormant_ = false;
};
