#pragma once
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
