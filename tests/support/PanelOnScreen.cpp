/*
 * Works the real program's Control Panel by screen position. Each control rectangle, given
 * relative to the panel's content, is shifted by the content's top-left on the screen. Text cards
 * are detected by counting yellow pixels in a middle band of a full-screen grab. ProgramOnScreen
 * writes preferences and phrases into a temporary home, starts the program there, and later
 * compares successive grabs to tell when drawing has stopped. Desktop-shortcut actions are sent by
 * launching the binary again with that home and no display.
 */
#include "support/PanelOnScreen.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "support/NestedWayland.h"
#include "support/XTools.h"

QRect panelContent(const QString& panel) {
    const QRect g = windowGeometry(panel);
    // The content is centred horizontally at the window's bottom. For example, a window 400 wide
    // at x=100 puts it at 100+(400-331)/2=134.
    return QRect(g.x() + (g.width() - PanelWidth) / 2, g.y() + g.height() - PanelHeight, PanelWidth,
                 PanelHeight);
}

QImage grabControl(const QString& panel, const QRect& controlRect) {
    return grabScreen().copy(controlRect.translated(panelContent(panel).topLeft()));
}

void clickControl(const QString& panel, const QRect& controlRect) {
    const QPoint p = controlRect.translated(panelContent(panel).topLeft()).center();
    // In a nested session the click goes through the outer X server.
    if (!nestedWayland::compositor().isEmpty())
        return nestedWayland::clickAt(p);
    // (--sync would wait for ever when the pointer is already there)
    runTool("xdotool",
            {"mousemove", QString::number(p.x()), QString::number(p.y()), "sleep", "0.1", "click", "1"});
}

bool writeLines(const QString& path, const QStringList& lines) {
    // A folder that cannot be made shows up as the open failing.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // Every file ends with a newline, even for an empty list.
    return f.open(QIODevice::WriteOnly) && f.write((lines.join('\n') + '\n').toUtf8()) >= 0;
}

int yellowPixels(const QImage& screen) {
    int n = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            // Bright red and green with little blue counts, so (255,255,0) is counted while white
            // is not.
            n += c.red() > 200 && c.green() > 200 && c.blue() < 90;
        }
    return n;
}

QImage cardBand() {
    const QImage screen = grabScreen();
    // The band spans 30% to 90% of the screen height.
    return screen.copy(0, int(screen.height() * 0.3), screen.width(), int(screen.height() * 0.6));
}

// Between 1 and 100 yellow pixels, both cardShown and noCard are false.
bool cardShown() { return yellowPixels(cardBand()) > 100; }
bool noCard() { return yellowPixels(cardBand()) == 0; }

QStringList panelPrefs(const QMap<QString, QString>& changed) {
    static const std::pair<const char*, const char*> Base[] = {
        {"Window1Position", "70,10"},     {"Mode", "StepThrough"},     {"OnscreenTime", "2000"},
        {"PeriodBetweenFlashes", "4000"}, {"PictureTextMode", "Text"}, {"RandomSeqMode", "StepThrough"},
        {"AutoManualMode", "Auto"},       {"RGBcolor", "255,255,0"},   {"MyFontBold", "True"},
        {"MyFontSize", "Normal"},         {"MyKeepScore", "True"}};
    QStringList lines;
    for (const auto& [key, value] : Base)
        lines.append(QStringLiteral("#%1 %2").arg(key, changed.value(key, value)));
    return lines;
}

ProgramOnScreen::~ProgramOnScreen() {
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        // After 10 s the process is left as it is, with no kill.
        process.waitForFinished(10000);
    }
}

bool ProgramOnScreen::start(const QStringList& prefs, const QStringList& phrases,
                            QProcess::ProcessChannelMode channels, const QProcessEnvironment& env) {
    if (!writeLines(home.filePath(".config/recallo/recallo2.txt"), prefs) ||
        !writeLines(home.filePath(".config/recallo/recallophrases.txt"), phrases))
        return false;
    startProgram(process, home.path(), channels, env);
    panel = waitForControlPanel(process);
    // A found window id must also become viewable within 10 s.
    return !panel.isEmpty() && QTest::qWaitFor([&] { return isViewable(panel); }, 10000);
}

bool ProgramOnScreen::settle() {
    QImage last;
    return QTest::qWaitFor(
        [&] {
            const QImage now = grab(QRect(0, 0, PanelWidth, PanelHeight));
            // The first grab only sets `last`, so at least two equal consecutive grabs are needed.
            const bool same = !last.isNull() && now == last;
            last = now;
            return same;
        },
        10000);
}

QImage ProgramOnScreen::steadyLook(const QRect& rect, int ms) const {
    QImage look = grab(rect);
    QElapsedTimer same;
    same.start();
    QElapsedTimer clock;
    clock.start();
    // Grabs continuously and returns once the look has stayed unchanged for `ms`, or after 10 s
    // overall.
    while (same.elapsed() < ms && clock.elapsed() < 10000) {
        const QImage now = grab(rect);
        if (now != look) {
            look = now;
            same.restart();
        }
    }
    return look;
}

int ProgramOnScreen::act(const QString& action, QString* said) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME points at this test's home, and the XDG overrides are removed, so the launched copy
    // finds the same configuration.
    env.insert("HOME", home.path());
    env.remove("XDG_CONFIG_HOME");
    env.remove("XDG_DATA_HOME");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    QProcess launch;
    launch.setProcessEnvironment(env);
    launch.start(QStringLiteral(RECALLO_BINARY), {"--" + action});
    // A timeout or crash returns -1 before stderr is read.
    if (!launch.waitForFinished(30000) || launch.exitStatus() != QProcess::NormalExit)
        return -1;
    if (said)
        *said = QString::fromUtf8(launch.readAllStandardError());
    return launch.exitCode();
}

bool ProgramOnScreen::actUntil(const QString& action, const std::function<bool()>& done) const {
    return QTest::qWaitFor(
        [&] {
            // A failing launch counts as not done. Each success gets 1.5 s for `done`, and retries
            // continue for up to 15 s.
            if (act(action) != 0)
                return false;
            return QTest::qWaitFor(done, 1500);
        },
        15000);
}
