#pragma once
// What a later launch can ask of the running copy (`recallo --next`, ...):
// the four arrow-key actions and the run and window controls. On a Wayland
// desktop the key state of other programs cannot be read, so the user binds
// these in the desktop's own shortcut settings instead.
#include <QList>
#include <QString>
#include <optional>

enum class PanelAction { Next, ShowAnswer, Incorrect, Pause, Start, Stop, Show };

struct PanelActionOption {
    PanelAction action;
    const char* name;         // the long option without its dashes, and the word on the socket
    const char* description;  // for --help, translated in the context "CommandLine"
};

// Every action, in the order --help lists them.
const QList<PanelActionOption>& panelActionOptions();

QString panelActionName(PanelAction action);
std::optional<PanelAction> panelActionFromName(const QString& name);
