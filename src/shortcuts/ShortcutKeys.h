#pragma once
// The keys that stand for the four arrow keys on a Wayland desktop, where
// the program cannot read the key state of other programs' windows: the
// desktop itself sees the keys and passes them on, either to the running
// program (KDE's global shortcut service) or as a command (`recallo --next`).
#include <QKeyCombination>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

#include "core/PanelAction.h"

// The desktops whose shortcut settings differ in what a program can do.
enum class ShortcutDesktop {
    Kde,    // the program registers its shortcuts itself
    Gnome,  // custom keybindings, set after the user agrees
    Sway,   // lines for the config file
    Other,  // the commands, to bind by hand
};

// From XDG_CURRENT_DESKTOP (a list such as "ubuntu:GNOME"), or a sway
// socket when that is unset.
ShortcutDesktop shortcutDesktop(
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Next, Show Answer, Incorrect, Pause/Continue: the arrow keys' actions.
const QList<PanelAction>& arrowKeyActions();

// Ctrl+Alt+Super with the action's arrow key: none of GNOME's, KDE
// Plasma's or sway's own shortcuts uses these.
QKeyCombination defaultShortcut(PanelAction action);

// As the user reads them, translated: "Next", "Ctrl+Alt+Super+Up".
QString actionLabel(PanelAction action);
QString shortcutText(PanelAction action);

// The key as each desktop writes it: "<Control><Alt><Super>Up" for GNOME,
// "Ctrl+Alt+Mod4+Up" for sway.
QString gnomeBinding(PanelAction action);
QString swayBinding(PanelAction action);

// How a desktop starts this program: "recallo" when that is the program
// found on PATH, else its full path (quoted for a shell when it needs it).
QString programCommand();
// `program` with the action's option: "recallo --next".
QString actionCommand(const QString& program, PanelAction action);

// The lines for sway's config file, one `bindsym` per action.
QString swayLines(const QString& program);
// The keys and commands for any other desktop's shortcut settings.
QString otherDesktopLines(const QString& program);
