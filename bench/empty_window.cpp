// The floor of the start-up benchmark: an empty Qt window of the Control
// Panel's size, built with the same compiler, flags and Qt.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.resize(331, 311);
    window.show();
    return app.exec();
}
