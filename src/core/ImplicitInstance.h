#pragma once
#include <QPointer>
#include <functional>

// Start-up makes the windows that start hidden only after the first window
// has painted. Until then that step waits here, and whatever needs those
// windows finishes it first: every window asked for below, a command from
// outside, a click or key on the first window. So they are always made in
// start-up's order and state, never half of it.
void deferStartupStep(std::function<void()> step);
// Runs the waiting step now, once; nothing when none waits.
void finishStartup();
bool startupStepWaiting();
// Forgets the waiting step: the program quits before it was needed.
void dropStartupStep();

// One instance per window class, made on first use and made anew after it
// was closed. The instance is recorded before its Open handlers run, so a
// window that refers back to one still opening finds it.
template <class T>
QPointer<T>& instanceSlot() {
    static QPointer<T> slot;
    return slot;
}

template <class T>
T* existingInstance() {
    QPointer<T>& slot = instanceSlot<T>();
    return (slot && !slot->isClosed()) ? slot.data() : nullptr;
}

template <class T>
T& implicitInstance() {
    finishStartup();
    if (T* existing = existingInstance<T>())
        return *existing;
    T* made = new T;
    instanceSlot<T>() = made;
    made->runOpen();
    return *made;
}

// Deletes the instance at once (tests start from fresh windows).
template <class T>
void discardInstance() {
    delete instanceSlot<T>().data();
}
