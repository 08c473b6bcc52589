#pragma once
// GNOME's custom keybindings, set through `gsettings`: one entry of the
// relocatable custom-keybinding schema per action, each under a path of our
// own, listed in media-keys' custom-keybindings. Entries of the user's own
// and of other programs stay as they are.
#include <QString>
#include <QStringList>
#include <optional>

#include "core/PanelAction.h"

namespace gnomeKeybindings {

// Where the action's entry lives in GNOME's settings.
QString entryPath(PanelAction action);

// The paths in GNOME's list of custom keybindings; nothing when `gsettings`
// failed (`error` says why).
std::optional<QStringList> listedPaths(QString* error = nullptr);

// True when all four of our entries are listed.
bool installed();

// Writes the four entries with `program`'s commands, then lists them after
// the entries already there. An empty result means done; otherwise it is
// what went wrong, for the user.
QString install(const QString& program);

// Takes our entries off the list and clears them; other entries are kept.
QString remove();

// GVariant's text of a string and of a string list, as `gsettings` reads
// them, and back.
QString variantString(const QString& text);
QString variantStringList(const QStringList& items);
QStringList parseStringList(const QString& text);

}  // namespace gnomeKeybindings
