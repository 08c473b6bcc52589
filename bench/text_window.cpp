// The text floor of the start-up benchmark: the empty window of
// empty_window.cpp drawing 30 lines of text in the desktop's font, as a
// window with labels and buttons must. Fonts are loaded and matched as in
// any window with text; nothing else is.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {
class TextWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int step = fontMetrics().lineSpacing();
        for (int line = 0; line < 30; ++line)
            painter.drawText(8, step * (line + 1),
                             QStringLiteral("Line %1: the quick brown fox jumps").arg(line + 1));
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TextWindow window;
    window.setWindowTitle(QStringLiteral("Text"));
    window.resize(331, 311);
    window.show();
    return app.exec();
}
