#include "support/PanelOnScreen.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/XTools.h"

QRect panelContent(const QString& panel) {
    const QRect g = windowGeometry(panel);
    return QRect(g.x() + (g.width() - PanelWidth) / 2, g.y() + g.height() - PanelHeight, PanelWidth,
                 PanelHeight);
}

QImage grabControl(const QString& panel, const QRect& controlRect) {
    return grabScreen().copy(controlRect.translated(panelContent(panel).topLeft()));
}

void clickControl(const QString& panel, const QRect& controlRect) {
    const QPoint p = controlRect.translated(panelContent(panel).topLeft()).center();
    // (--sync would wait for ever when the pointer is already there)
    runTool("xdotool",
            {"mousemove", QString::number(p.x()), QString::number(p.y()), "sleep", "0.1", "click", "1"});
}

bool writeLines(const QString& path, const QStringList& lines) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write((lines.join('\n') + '\n').toUtf8()) >= 0;
}

int yellowPixels(const QImage& screen) {
    int n = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            n += c.red() > 200 && c.green() > 200 && c.blue() < 90;
        }
    return n;
}

QImage cardBand() {
    const QImage screen = grabScreen();
    return screen.copy(0, int(screen.height() * 0.3), screen.width(), int(screen.height() * 0.6));
}

bool cardShown() { return yellowPixels(cardBand()) > 100; }
bool noCard() { return yellowPixels(cardBand()) == 0; }
