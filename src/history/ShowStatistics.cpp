/*
 * Shows the Statistics window through the charts module's table, or tells the user why that module
 * could not be had.
 */
#include <QCoreApplication>

#include "history/StatisticsWindow.h"
#include "platform/Platform.h"

void showStatistics() {
    if (const auto* charts = moduleTable<StatisticsModuleTable>())
        charts->show();
    else
        platform().dialogs->msgBox(
            QCoreApplication::translate("StatisticsWindow", "The statistics cannot be shown: %1")
                .arg(moduleError(Module::Charts)));
}
