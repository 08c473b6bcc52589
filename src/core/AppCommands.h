#pragma once
#include <QString>

// What the windows and menus ask of the application. src/app/ implements
// these, so nothing below it includes src/app/.
namespace appCommands {

// App::quitApplication, asked by a person.
void quitApplication();
// App::getListOfImageFiles: reads the picture folder again.
void getListOfImageFiles();
// App::menuCommand: the front window's handler first, then the application's.
bool menuCommand(const QString& itemName);
// Shows or hides the tray icon of the running program as the setting says.
void trayIconFollowsSetting();

}  // namespace appCommands
