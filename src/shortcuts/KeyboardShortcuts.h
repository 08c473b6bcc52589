#pragma once
// The "Keyboard Shortcuts…" window of a Wayland session: the keys that do
// what the arrow keys do whatever window has the focus, and how this
// desktop gets them: registered already (KDE Plasma), added on request
// (GNOME), or lines to copy into the desktop's settings (sway and others).
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <functional>

#include "core/PanelAction.h"
#include "platform/RecalloWindow.h"
#include "shortcuts/KdeGlobalShortcuts.h"
#include "shortcuts/ShortcutKeys.h"

class KeyboardShortcuts : public RecalloWindow {
    Q_OBJECT
public:
    KeyboardShortcuts();

    ShortcutDesktop desktop() const { return desktop_; }

    QLabel* Intro;
    QList<QLabel*> Keys;  // one per action, in arrowKeyActions()'s order
    QLabel* HowTo;
    QLabel* Status;
    PushButton* AddToGnome = nullptr;
    PushButton* RemoveFromGnome = nullptr;
    QPlainTextEdit* Lines = nullptr;
    PushButton* CopyLines = nullptr;
    PushButton* CloseButton;

    void AddToGnome_Action();
    void RemoveFromGnome_Action();
    void CopyLines_Action();
    // Shows what KDE's service or GNOME's settings hold now.
    void refresh();

private:
    // Tells what went wrong, when something did.
    void say(const QString& error);

    ShortcutDesktop desktop_;
    QString program_;
};

// Shows the window, made on first use.
void showKeyboardShortcuts();

// The KDE registration of this run, when there is one.
QPointer<KdeGlobalShortcuts>& kdeShortcutsOfThisRun();

// On a Wayland session of KDE Plasma: registers the four shortcuts with
// KDE for as long as the program runs; `act` does what the arrow key does.
void startDesktopShortcuts(std::function<void(PanelAction)> act);
// Releases and forgets that registration (a fresh program starts without).
void forgetDesktopShortcuts();
