#include <QCoreApplication>
#include <QTimer>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/SingleInstance.h"
#include "app/Translations.h"
#include "platform/Platform.h"

int main(int argc, char** argv) {
    if (const int done = answerCommandLine(argc, argv); done >= 0)
        return done;
    // Staying on top, placing windows and reading the key state need X11:
    // on a Wayland session run on XWayland when it is there.
    if (qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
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
    app.registerMenuHandlers();
    QTimer::singleShot(0, &app, [&app] {
        app.Event_Open();
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            platform().dialogs->msgBox(QCoreApplication::translate(
                "main",
                "Recallo is running without an X server (XWayland), so cards may not stay above other "
                "windows and the arrow keys work only while a Recallo window has the focus."));
    });
    return app.exec();
}
