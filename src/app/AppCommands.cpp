/*
 * Forwards each appCommands call to the matching member of the application object App() returns,
 * or to the global trayIconFollowsSetting.
 */
#include "core/AppCommands.h"

#include "app/App.h"
#include "app/RunTray.h"

namespace appCommands {

void quitApplication() { App().quitApplication(); }

void getListOfImageFiles() { App().getListOfImageFiles(); }

bool menuCommand(const QString& itemName) { return App().menuCommand(itemName); }

void trayIconFollowsSetting() { ::trayIconFollowsSetting(); }

}  // namespace appCommands
