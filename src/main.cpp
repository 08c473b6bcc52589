#include <QCoreApplication>
#include <QTimer>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/PlatformChoice.h"
#include "app/SingleInstance.h"
#include "app/Translations.h"
#include "platform/Platform.h"

int main(int argc, char** argv) {
    if (const int done = answerCommandLine(argc, argv); done >= 0)
        return done;
    // Without a platform Qt can open it would abort: say why instead.
    if (!choosePlatformForThisProcess(argc, argv))
        return 1;
    Class1 app(argc, argv);
    if (const int done = checkCommandLine(app.arguments()); done >= 0)
        return done;
    installTranslations();
    installQtPlatform();
    // A second launch brings the running copy to the front instead.
    SingleInstance single(singleInstanceSocketPath(platform().folders->preferencesFolder()));
    if (!single.claim())
        return 0;
    QObject::connect(&single, &SingleInstance::raiseRequested, &app, &App::raiseControlPanel);
    QObject::connect(&single, &SingleInstance::actionRequested, &app, &App::panelAction);
    app.registerMenuHandlers();
    QTimer::singleShot(0, &app, [&app] { app.Event_Open(); });
    return app.exec();
}
