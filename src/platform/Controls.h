#pragma once
#include <QAbstractButton>
#include <QFont>

// Sets a control's type bold (or back to regular) and returns the control,
// so it can be made and styled in one expression.
template <class Control>
Control* bold(Control* control, bool on = true) {
    QFont font = control->font();
    font.setBold(on);
    control->setFont(font);
    return control;
}

// Runs `window`'s `action` when `button` becomes checked: of a group of
// radio buttons, only the one chosen acts, not the one it replaces.
template <class Window>
void connectChosen(QAbstractButton* button, Window* window, void (Window::*action)()) {
    QObject::connect(button, &QAbstractButton::toggled, window, [window, action](bool on) {
        if (on)
            (window->*action)();
    });
}
