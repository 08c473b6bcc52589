#pragma once
#include <QPointer>
#include <utility>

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

// `args` go to the constructor when the instance is made now.
template <class T, class... Args>
T& implicitInstance(Args&&... args) {
    if (T* existing = existingInstance<T>())
        return *existing;
    T* made = new T(std::forward<Args>(args)...);
    instanceSlot<T>() = made;
    made->runOpen();
    return *made;
}

// Deletes the instance at once (tests start from fresh windows).
template <class T>
void discardInstance() {
    delete instanceSlot<T>().data();
}
