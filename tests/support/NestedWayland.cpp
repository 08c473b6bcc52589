/*
 * Runs the tests' helpers inside a Wayland compositor nested on an outer X server. The
 * compositor's name and any skip reason come from the environment. Process environments are built
 * for XWayland and native clients, and the outer X server is driven through X tools for the
 * pointer, keys and screenshots. sway is handled apart: grim takes its screenshots, swaymsg moves
 * its windows, and window titles come from its JSON tree. NativeWindow runs a helper client that
 * appends events to a log in its temporary folder, and start, count and hasFocus each reread that
 * log when called.
 */
#include "support/NestedWayland.h"

#include "support/PanelOnScreen.h"
#include "support/XTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QTemporaryFile>
#include <QTest>
#include <functional>

namespace nestedWayland {

QString compositor() { return qEnvironmentVariable("RECALLO_TEST_WAYLAND"); }

QString unavailable() {
    // The compositor's name is checked first, so outside the nested session this is the reason
    // given, whatever the later checks would say.
    if (compositor().isEmpty())
        return QStringLiteral("not started by support/nested-wayland");
    const QString skip = qEnvironmentVariable("RECALLO_TEST_WAYLAND_SKIP");
    if (!skip.isEmpty())
        return skip;
    // The plugin is looked for only in Qt's own plugins folder.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platforms/libqwayland-generic.so")))
        return QStringLiteral("Qt's Wayland platform plugin (qt6-wayland) is not installed");
    return {};
}

QProcessEnvironment sessionEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without QT_QPA_PLATFORM the program picks its platform from DISPLAY and WAYLAND_DISPLAY, as
    // it would in a desktop session.
    env.remove("QT_QPA_PLATFORM");
    return env;
}

QProcessEnvironment nativeEnvironment() {
    QProcessEnvironment env = sessionEnvironment();
    env.insert("QT_QPA_PLATFORM", "wayland");
    // Without DISPLAY and XAUTHORITY the client has no X server to fall back to, so it must speak
    // Wayland.
    env.remove("DISPLAY");
    env.remove("XAUTHORITY");
    return env;
}

QString outerTool(const QString& program, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // DISPLAY is replaced by the outer server's, so the tool acts on the screen the compositor is
    // drawn on, not on XWayland.
    env.insert("DISPLAY", qEnvironmentVariable("RECALLO_TEST_OUTER_DISPLAY"));
    env.remove("XAUTHORITY");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    // A tool still running after 10 s is killed; whatever it printed is still returned trimmed, or
    // an empty string.
    if (!p.waitForFinished(10000))
        p.kill();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QImage grabScreen() {
    // Opening makes the file exist under its unique name; it is removed when `file` goes out of
    // scope, after the image has been read.
    QTemporaryFile file(QDir::tempPath() + "/XXXXXX.ppm");
    file.open();
    if (compositor() == QLatin1String("sway")) {
        QProcess grim;
        grim.start("grim", {"-t", "ppm", file.fileName()});
        if (!grim.waitForFinished(10000))
            grim.kill();
    } else {
        // The compositor's window fills the outer screen.
        outerTool("import", {"-window", "root", file.fileName()});
    }
    // The image is null when the tool wrote nothing readable.
    return QImage(file.fileName(), "PPM");
}

void clickAt(QPoint at) {
    outerTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

void pressKeys(const QString& combination) { outerTool("xdotool", {"key", combination}); }

bool moveXWindow(const QString& windowId, QPoint to) {
    const QString x = QString::number(to.x()), y = QString::number(to.y());
    // sway leaves X11 move requests of floating windows unanswered.
    if (compositor() == QLatin1String("sway"))
        runTool("swaymsg",
                {QStringLiteral("[id=%1]").arg(windowId.toULong()), "move", "absolute", "position", x, y});
    else
        runTool("xdotool", {"windowmove", windowId, x, y});
    // Polls for up to 10 s until the window is within a Manhattan distance of 80. For example, 30
    // right and 40 down gives 70, which is accepted.
    return QTest::qWaitFor([&] { return (windowPosition(windowId) - to).manhattanLength() < 80; }, 10000);
}

QStringList swayWindows() {
    QProcess swaymsg;
    swaymsg.start("swaymsg", {"-r", "-t", "get_tree"});
    if (!swaymsg.waitForFinished(10000))
        swaymsg.kill();
    QStringList titles;
    // Windows are the nodes with a process; outputs and workspaces have none.
    std::function<void(const QJsonObject&)> walk = [&](const QJsonObject& node) {
        // Only nodes that carry a pid are taken as windows.
        if (node.contains("pid"))
            titles << node.value("name").toString();
        // Tiled and floating children are walked alike.
        for (const char* children : {"nodes", "floating_nodes"})
            for (const QJsonValue& child : node.value(children).toArray())
                walk(child.toObject());
    };
    // If swaymsg printed nothing parsable, the root object is empty and the list comes back empty.
    walk(QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object());
    titles.sort();
    return titles;
}

QString startManualRunOnXWayland(ProgramOnScreen& app) {
    // writeLines with no lines writes a single newline, so the marker file exists.
    if (!writeLines(app.home.filePath(".config/recallo/wayland-notice-shown"), {}))
        return QStringLiteral("the Wayland notice could not be marked as seen");
    // Long on-screen times: a slow screenshot cannot miss a card.
    if (!app.start(panelPrefs({{"Window1Position", "920,10"},
                               {"OnscreenTime", "60000"},
                               {"PeriodBetweenFlashes", "120000"},
                               {"AutoManualMode", "Manual"}}),
                   {"Hello\tworld", "Yellow\tsun", "Big\tsmall"}, QProcess::ForwardedErrorChannel,
                   sessionEnvironment()))
        return QStringLiteral("the Control Panel did not appear on XWayland");
    // The position in the preferences is not enough, because some compositors place the window
    // themselves.
    if (!moveXWindow(app.panel, {920, 10}))
        return QStringLiteral("the panel did not move to the right");
    // Waits until two consecutive grabs of the panel agree, so later pixel checks see the finished
    // drawing.
    if (!app.settle())
        return QStringLiteral("the panel did not settle");
    return {};
}

}  // namespace nestedWayland

NativeWindow::~NativeWindow() {
    // The helper is asked to terminate and killed after 5 s. The last wait reaps it either way.
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished();
    }
}

bool NativeWindow::start(QSize size) {
    process.setProcessEnvironment(nestedWayland::nativeEnvironment());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // The helper receives its log path and window size as arguments.
    process.start(QStringLiteral(RECALLO_NATIVE_WINDOW),
                  {folder.filePath("events"), QString::number(size.width()), QString::number(size.height())});
    // The helper must both have logged "shown" and hold the focus by its latest focus line, within
    // 20 s.
    return QTest::qWaitFor([&] { return count("shown") > 0 && hasFocus(); }, 20000);
}

QStringList NativeWindow::events() const {
    QFile log(folder.filePath("events"));
    // A log not yet written gives no lines, so count is 0 and hasFocus is false.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

int NativeWindow::count(const QString& kind) const {
    int n = 0;
    for (const QString& line : events())
        n += line.startsWith(kind);
    return n;
}

bool NativeWindow::hasFocus() const {
    const QStringList lines = events();
    // Searches from the end: only the latest focus line decides.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        if (line->startsWith("focus "))
            return *line == QLatin1String("focus in");
    return false;
}
