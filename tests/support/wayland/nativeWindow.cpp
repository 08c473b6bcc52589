// A plain window of a native Wayland client, for the nested Wayland tests:
// it shows a dark area of the size asked and writes one line per event that
// reached it to a log file, flushed at once:
//   shown W H          first drawn, at that size
//   press X Y          a button pressed at X,Y in the window
//   key NAME           a key pressed (Qt's name for it)
//   focus in|out       the keyboard focus came or went
// Usage: nativeWindow LOG_FILE [WIDTH HEIGHT]
// Run it with QT_QPA_PLATFORM=wayland.
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>

namespace {

class NativeWindow : public QRasterWindow {
public:
    explicit NativeWindow(const QString& logPath) : log_(logPath) {
        log_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(QPoint(), size()), QColor(32, 32, 48));
        if (!shown_) {
            shown_ = true;
            write(QStringLiteral("shown %1 %2").arg(width()).arg(height()));
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        write(QStringLiteral("press %1 %2").arg(at.x()).arg(at.y()));
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->isAutoRepeat())
            write(QStringLiteral("key ") + QKeySequence(event->key()).toString());
    }
    void focusInEvent(QFocusEvent*) override { write(QStringLiteral("focus in")); }
    void focusOutEvent(QFocusEvent*) override { write(QStringLiteral("focus out")); }

private:
    void write(const QString& line) { log_.write((line + QLatin1Char('\n')).toUtf8()); }

    QFile log_;
    bool shown_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The Wayland app_id, for the compositor's window rules.
    QGuiApplication::setDesktopFileName(QStringLiteral("recallo-native-test"));
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    NativeWindow window(args.at(1));
    window.setTitle(QStringLiteral("Native test window"));
    if (args.size() >= 4)
        window.resize(args.at(2).toInt(), args.at(3).toInt());
    else
        window.resize(1280, 800);
    window.show();
    return app.exec();
}
