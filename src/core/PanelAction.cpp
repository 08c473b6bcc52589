/*
 * Links each PanelAction to its long option word, which is also the word sent on the socket, and
 * to its --help text. Both lookups walk this one table in order, so a new action needs only a row
 * here. An action without a row gives an empty name, and an unknown word gives no action.
 */
#include "core/PanelAction.h"

#include <QCoreApplication>

const QList<PanelActionOption>& panelActionOptions() {
    // The table is built once, on the first call. QT_TRANSLATE_NOOP only marks each description
    // for translation, so the English text is what gets stored.
    static const QList<PanelActionOption> options{
        {PanelAction::Next, "next",
         QT_TRANSLATE_NOOP("CommandLine", "Shows the next card of a manual run, as the up arrow key.")},
        {PanelAction::ShowAnswer, "show-answer",
         QT_TRANSLATE_NOOP("CommandLine", "Shows the answer to the card, as the left arrow key.")},
        {PanelAction::Incorrect, "incorrect",
         QT_TRANSLATE_NOOP("CommandLine", "Marks the card incorrect, as the right arrow key.")},
        {PanelAction::Pause, "pause",
         QT_TRANSLATE_NOOP("CommandLine", "Pauses or continues an automatic run, as the down arrow key.")},
        {PanelAction::Start, "start", QT_TRANSLATE_NOOP("CommandLine", "Starts a run, as the Start button.")},
        {PanelAction::Stop, "stop", QT_TRANSLATE_NOOP("CommandLine", "Stops the run, as the Stop button.")},
        {PanelAction::Show, "show",
         QT_TRANSLATE_NOOP("CommandLine", "Brings the Control Panel to the front.")},
    };
    return options;
}

QString panelActionName(PanelAction action) {
    for (const PanelActionOption& option : panelActionOptions())
        if (option.action == action)
            return QString::fromLatin1(option.name);
    // Reached only by an action that has no row in the table.
    return {};
}

std::optional<PanelAction> panelActionFromName(const QString& name) {
    for (const PanelActionOption& option : panelActionOptions())
        if (name == QLatin1String(option.name))
            return option.action;
    return std::nullopt;
}
