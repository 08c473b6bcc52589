#pragma once
#include <QObject>
#include <QSet>

#include "platform/Platform.h"

// Where the physical key state cannot be read (no X server), keys are
// tracked from key events while one of our windows has the focus.
class KeyStateFromEvents final : public QObject, public KeyState {
public:
    KeyStateFromEvents();
    bool isKeyDown(int keyCode) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<int> down_;
};

// The best key-state reader for the running platform; lives as long as the program.
KeyState* makeQtKeyState();

// Maps the program's virtual key codes to Qt keys; 0 for other codes.
int qtKeyForKeyCode(int keyCode);
