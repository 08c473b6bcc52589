/*
 * Chooses the Qt platform plugin before the GUI application exists. displayFacts gathers what can
 * be checked: a -platform argument, whether an X server answers, and whether Qt's Wayland plugin
 * is installed. choosePlatform depends only on the environment and those facts, and returns a
 * platform to set, a warning or an error. It prefers xcb whenever an X server answers, even on a
 * Wayland desktop. choosePlatformForThisProcess joins the two, exports QT_QPA_PLATFORM and prints
 * any message to stderr.
 */
#include "app/PlatformChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstring>

#ifdef RECALLO_HAVE_X11
#include "platform/x11/ServerX11.h"
#endif

PlatformChoice choosePlatform(const QProcessEnvironment& environment, const DisplayFacts& facts) {
    // A -platform argument wins: an empty choice leaves everything to Qt.
    if (facts.platformArgument)
        return {};
    const QString asked = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    // startsWith also counts variants such as "wayland-egl" as Wayland.
    const bool askedWayland = asked.startsWith(QLatin1String("wayland"));
    // Another platform by name (xcb, offscreen, ...) is taken as asked.
    if (!asked.isEmpty() && !askedWayland)
        return {};
    if (facts.xServer) {
        // When an X server answers, xcb is chosen even under WAYLAND_DISPLAY. With
        // QT_QPA_PLATFORM=wayland the request is overridden and only a warning is given.
        PlatformChoice choice{"xcb", {}, {}};
        if (askedWayland)
            choice.warning = QStringLiteral(
                                 "QT_QPA_PLATFORM=%1 is set, but Recallo runs on XWayland: only there do its "
                                 "cards stay above other windows. To run it natively anyway, start it as "
                                 "'recallo -platform wayland'.")
                                 .arg(asked);
        return choice;
    }
    const bool wayland = askedWayland || !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (wayland && facts.waylandPlugin)
        return {askedWayland ? QByteArray() : QByteArrayLiteral("wayland"), {}, {}};
    if (wayland)
        return {{},
                {},
                QStringLiteral("there is no X server (XWayland) on this Wayland desktop, and Qt's Wayland "
                               "support is not installed. Install the package qt6-wayland, or start Recallo "
                               "in a session with XWayland.")};
    // This is reached only when no X server answered, so a set DISPLAY names one that could not be
    // reached.
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    if (!display.isEmpty())
        return {{}, {}, QStringLiteral("cannot reach the X server at DISPLAY=%1.").arg(display)};
    return {{},
            {},
            QStringLiteral(
                "there is no desktop to show Recallo on: neither DISPLAY nor WAYLAND_DISPLAY is set.")};
}

namespace {
bool waylandPluginInstalled() {
    // Qt's library paths hold plugin subfolders; the environment variable names the platforms
    // folder itself, so it is prepended without "/platforms".
    QStringList folders = QCoreApplication::libraryPaths();
    for (QString& folder : folders)
        folder += QStringLiteral("/platforms");
    const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!own.isEmpty())
        folders.prepend(own);
    for (const QString& folder : folders) {
        if (!QDir(folder).entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}
}  // namespace

DisplayFacts displayFacts(int argc, char** argv) {
    DisplayFacts facts;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            facts.platformArgument = true;
    }
#ifdef RECALLO_HAVE_X11
    facts.xServer = x11ServerAnswers();
#endif
    // This is only looked up when no X server answered: otherwise choosePlatform returns before
    // reading waylandPlugin.
    facts.waylandPlugin = !facts.xServer && waylandPluginInstalled();
    return facts;
}

bool choosePlatformForThisProcess(int argc, char** argv) {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With a platform named on the command line or in the environment
    // (other than Wayland), nothing needs checking.
    const QString asked = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    DisplayFacts facts;
    // When QT_QPA_PLATFORM names another platform, the facts stay default and no X server is
    // probed, as choosePlatform returns an empty choice for it anyway.
    if (asked.isEmpty() || asked.startsWith(QLatin1String("wayland")))
        facts = displayFacts(argc, argv);
    const PlatformChoice choice = choosePlatform(environment, facts);
    // qputenv changes this process's environment, which Qt reads when the GUI application picks
    // its platform.
    if (!choice.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice.platform);
    if (!choice.warning.isEmpty())
        std::fprintf(stderr, "recallo: %s\n", qPrintable(choice.warning));
    // A warning alone does not stop start-up; only an error returns false.
    if (choice.error.isEmpty())
        return true;
    std::fprintf(stderr, "recallo: %s\n", qPrintable(choice.error));
    return false;
}
