#include "core/PanelAction.h"

const QList<PanelActionOption>& panelActionOptions() {
    static const QList<PanelActionOption> options{
        {PanelAction::Next, "next", "Shows the next card of a manual run, as the up arrow key."},
        {PanelAction::ShowAnswer, "show-answer", "Shows the answer to the card, as the left arrow key."},
        {PanelAction::Incorrect, "incorrect", "Marks the card incorrect, as the right arrow key."},
        {PanelAction::Pause, "pause", "Pauses or continues an automatic run, as the down arrow key."},
        {PanelAction::Start, "start", "Starts a run, as the Start button."},
        {PanelAction::Stop, "stop", "Stops the run, as the Stop button."},
        {PanelAction::Show, "show", "Brings the Control Panel to the front."},
    };
    return options;
}

QString panelActionName(PanelAction action) {
    for (const PanelActionOption& option : panelActionOptions())
        if (option.action == action)
            return QString::fromLatin1(option.name);
    return {};
}

std::optional<PanelAction> panelActionFromName(const QString& name) {
    for (const PanelActionOption& option : panelActionOptions())
        if (name == QLatin1String(option.name))
            return option.action;
    return std::nullopt;
}
