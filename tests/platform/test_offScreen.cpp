#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <limits>

#include "control_panel/RunFixture.h"
#include "platform/RecalloWindow.h"
#include "support/TestMain.h"

namespace {
constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();
const QRect Laptop(0, 0, 1440, 900);
}  // namespace

// Windows that would open off every screen come back with their whole
// title bar on the nearest one.
class OffScreenTest : public QObject {
    Q_OBJECT

    RunFixture f;

private Q_SLOTS:
    void cleanup() { f.finish(); }

    void titleBarLandsOnTheNearestScreen_data() {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<QPoint>("expected");
        const QList<QRect> one{Laptop};
        // A 351 × 30 title bar.
        QTest::newRow("on screen stays") << one << qint64(10) << qint64(40) << QPoint(10, 40);
        QTest::newRow("far right and below") << one << qint64(5000) << qint64(5000) << QPoint(1089, 870);
        QTest::newRow("above and left") << one << qint64(-500) << qint64(-800) << QPoint(0, 0);
        QTest::newRow("largest int") << one << qint64(Max) << qint64(Max) << QPoint(1089, 870);
        QTest::newRow("smallest int") << one << qint64(Min) << qint64(Min) << QPoint(0, 0);
        QTest::newRow("half over the right edge") << one << qint64(1300) << qint64(300) << QPoint(1089, 300);
        QTest::newRow("under the top edge") << one << qint64(300) << qint64(-10) << QPoint(300, 0);
        const QList<QRect> two{Laptop, QRect(1440, 0, 1920, 1080)};
        QTest::newRow("second screen keeps it") << two << qint64(2000) << qint64(1000) << QPoint(2000, 1000);
        QTest::newRow("beyond the second screen") << two << qint64(5000) << qint64(100) << QPoint(3009, 100);
        QTest::newRow("across both screens") << two << qint64(1300) << qint64(100) << QPoint(1300, 100);
        QTest::newRow("below the first screen only") << two << qint64(100) << qint64(950) << QPoint(100, 870);
    }

    void titleBarLandsOnTheNearestScreen() {
        QFETCH(QList<QRect>, screens);
        QFETCH(qint64, left);
        QFETCH(qint64, top);
        QFETCH(QPoint, expected);
        QCOMPARE(titleBarOnScreen(left, top, 351, 30, screens), expected);
    }

    void storedControlPanelPositionsComeBackOnScreen_data() {
        QTest::addColumn<QByteArray>("position");
        QTest::newRow("5000,5000") << QByteArray("5000,5000");
        QTest::newRow("-500,-800") << QByteArray("-800,-500");
        QTest::newRow("largest int") << QByteArray("2147483647,2147483647");
        QTest::newRow("smallest int") << QByteArray("-2147483648,-2147483648");
    }

    // The whole title bar (assumed 32 pixels until a frame is known) lies
    // on the screen, for the Control Panel and the windows that open at
    // fixed or copied positions.
    void storedControlPanelPositionsComeBackOnScreen() {
        QFETCH(QByteArray, position);
        f.fake = std::make_unique<FreshProgram>();
        QDir().mkpath(f.fake->folders.prefs);
        QFile prefs(preferencesFilePath());
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write("#Window1Position " + position + "\n");
        prefs.close();
        f.start();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        f.panel().Setup->click();  // opens at the Control Panel's position
        for (RecalloWindow* window :
             {static_cast<RecalloWindow*>(&f.panel()), static_cast<RecalloWindow*>(&f.setup())}) {
            const QRect g = window->geometry();
            const QRect titleBar(g.left(), g.top() - 32, g.width(), 32);
            QVERIFY2(
                screen.contains(titleBar),
                qPrintable(QString("%1 at %2,%3").arg(window->windowTitle()).arg(g.left()).arg(g.top())));
        }
        // The position kept is the one the user now sees.
        QCOMPARE(prefModule.Window1Left, f.panel().Left());
        QCOMPARE(prefModule.Window1Top, f.panel().Top());
    }
};

RECALLO_TEST_MAIN(OffScreenTest)
#include "test_offScreen.moc"
