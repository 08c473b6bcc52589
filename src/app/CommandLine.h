#pragma once
// The options the program takes: --help, --version, and the actions that
// a later launch has the running copy do (--next, --show-answer, ...).
#include <QStringList>
#include <optional>

#include "core/PanelAction.h"

// Answers --help and --version, and sends an action to the running copy,
// before any display is opened, so these work on a console without X and
// make no window. Returns the exit code when the program should end
// here, or -1 to go on and start the GUI.
int answerCommandLine(int argc, char** argv);

// Checks the arguments left once the GUI application has taken its own
// (-style, -platform, ...): anything else is reported on stderr. Returns the
// exit code when the program should end here, or -1 to go on.
int checkCommandLine(const QStringList& arguments);

// The action the arguments ask for, if any; `error` says what is wrong
// with them when an action comes with anything else.
struct CommandLineAction {
    std::optional<PanelAction> action;
    QString error;
};
CommandLineAction panelActionAsked(const QStringList& arguments);
