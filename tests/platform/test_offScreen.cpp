/*
 * Tests how windows that would open off every screen are brought back. windowOnScreen takes a
 * position as 64-bit integers, the window size and the screens' rectangles, and returns the
 * top-left corner to use. A second test writes a stored Control Panel position into a fresh
 * preferences file and starts the program through RunFixture. It then checks that the Control
 * Panel and the Setup window it opens lie on the primary screen with room for a title bar, and
 * that the preference now holds the shown position.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <limits>

#include "control_panel/RunFixture.h"
#include "platform/RecalloWindow.h"
#include "support/TestMain.h"

namespace {
// The ends of int's range, which must still land on the screen when passed as qint64.
constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();
const QRect Laptop(0, 0, 1440, 900);
}  // namespace

// Windows that would open off the screens come back wholly on the nearest
// one, or, when larger than it, with their top-left corner on it.
class OffScreenTest : public QObject {
    Q_OBJECT

    RunFixture f;

private Q_SLOTS:
    void cleanup() { f.finish(); }

    void windowLandsOnTheNearestScreen_data() {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<QPoint>("expected");
        const QList<QRect> one{Laptop};
        // For 351x373 on the 1440x900 laptop, the furthest right the left edge can go is 1440-351
        // = 1089, and the lowest the top can go is 900-373 = 527.
        const QSize panel(351, 373);
        QTest::newRow("on screen stays") << one << panel << qint64(10) << qint64(40) << QPoint(10, 40);
        QTest::newRow("far right and below")
            << one << panel << qint64(5000) << qint64(5000) << QPoint(1089, 527);
        QTest::newRow("above and left") << one << panel << qint64(-500) << qint64(-800) << QPoint(0, 0);
        QTest::newRow("largest int") << one << panel << qint64(Max) << qint64(Max) << QPoint(1089, 527);
        QTest::newRow("smallest int") << one << panel << qint64(Min) << qint64(Min) << QPoint(0, 0);
        QTest::newRow("half over the right edge")
            << one << panel << qint64(1300) << qint64(300) << QPoint(1089, 300);
        QTest::newRow("under the top edge") << one << panel << qint64(300) << qint64(-10) << QPoint(300, 0);
        // Even with the title bar on the screen, the window must lie wholly on it, so the top
        // moves from 870 up to 527.
        QTest::newRow("title bar on, the rest below")
            << one << panel << qint64(100) << qint64(870) << QPoint(100, 527);
        // When the window is larger than the screen in both directions, its corner goes to (0, 0)
        // whatever the position.
        QTest::newRow("larger than the screen")
            << one << QSize(1600, 1000) << qint64(5000) << qint64(5000) << QPoint(0, 0);
        // Only the width is too large, so x is pinned to 0 while y 700 is clamped to 900-300 =
        // 600.
        QTest::newRow("wider than the screen")
            << one << QSize(1600, 300) << qint64(200) << qint64(700) << QPoint(0, 600);
        // Only the height is too large, so y is pinned to 0 while x 1300 is clamped to 1440-300 =
        // 1140.
        QTest::newRow("taller than the screen")
            << one << QSize(300, 1000) << qint64(1300) << qint64(100) << QPoint(1140, 0);
        const QList<QRect> two{Laptop, QRect(1440, 0, 1920, 1080)};
        QTest::newRow("second screen keeps it")
            << two << panel << qint64(2000) << qint64(600) << QPoint(2000, 600);
        // The second screen's right edge is 1440+1920 = 3360, so the left edge can be at most
        // 3360-351 = 3009.
        QTest::newRow("beyond the second screen")
            << two << panel << qint64(5000) << qint64(100) << QPoint(3009, 100);
        QTest::newRow("across both screens")
            << two << panel << qint64(1300) << qint64(100) << QPoint(1300, 100);
        // Only the first screen is near, so the top is clamped to that screen's 527, not to the
        // second's 707.
        QTest::newRow("below the first screen only")
            << two << panel << qint64(100) << qint64(950) << QPoint(100, 527);
        // At (1300, 700), 211x373 of the window lies over the second screen against 140x200 over
        // the first, so it moves fully onto the second: x becomes 1440, and y 700 fits because
        // 700+373 is at most 1080.
        QTest::newRow("mostly on the second, below the first")
            << two << panel << qint64(1300) << qint64(700) << QPoint(1440, 700);
        // 1080-373 = 707.
        QTest::newRow("below the second screen")
            << two << panel << qint64(2000) << qint64(5000) << QPoint(2000, 707);
        // 1600x1000 does not fit the first screen but fits the second, so x goes to the second
        // screen's left edge 1440 and y 100 is clamped to 1080-1000 = 80.
        QTest::newRow("larger than the first, fits the second")
            << two << QSize(1600, 1000) << qint64(-3000) << qint64(100) << QPoint(1440, 80);
        QTest::newRow("larger than both")
            << two << QSize(2000, 1200) << qint64(-3000) << qint64(100) << QPoint(0, 0);
        const QList<QRect> mirrored{Laptop, Laptop};
        // Two identical screens give the same result as the single laptop screen.
        QTest::newRow("mirrored screens count once")
            << mirrored << panel << qint64(1300) << qint64(300) << QPoint(1089, 300);
    }

    void windowLandsOnTheNearestScreen() {
        QFETCH(QList<QRect>, screens);
        QFETCH(QSize, size);
        QFETCH(qint64, left);
        QFETCH(qint64, top);
        QFETCH(QPoint, expected);
        QCOMPARE(windowOnScreen(left, top, size.width(), size.height(), screens), expected);
    }

    void storedControlPanelPositionsComeBackOnScreen_data() {
        QTest::addColumn<QByteArray>("position");
        QTest::newRow("5000,5000") << QByteArray("5000,5000");
        QTest::newRow("-500,-800") << QByteArray("-800,-500");
        QTest::newRow("largest int") << QByteArray("2147483647,2147483647");
        QTest::newRow("smallest int") << QByteArray("-2147483648,-2147483648");
    }

    // The whole window with its title bar (assumed 32 pixels until a frame
    // is known) lies on the screen, for the Control Panel and the windows
    // that open at fixed or copied positions.
    void storedControlPanelPositionsComeBackOnScreen() {
        QFETCH(QByteArray, position);
        // The preferences file is written before start, so the stored position is read when the
        // program comes up.
        f.fake = std::make_unique<FreshProgram>();
        QDir().mkpath(f.fake->folders.prefs);
        QFile prefs(preferencesFilePath());
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write("#Window1Position " + position + "\n");
        prefs.close();
        f.start();
        // The available area is used, so the windows must also keep clear of areas the desktop
        // reserves.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        f.panel().Setup->click();  // opens at the Control Panel's position
        for (RecalloWindow* window :
             {static_cast<RecalloWindow*>(&f.panel()), static_cast<RecalloWindow*>(&f.setup())}) {
            const QRect g = window->geometry();
            // Moving the top up by 32 adds the title bar above the window's client geometry.
            QVERIFY2(
                screen.contains(g.adjusted(0, -32, 0, 0)),
                qPrintable(QString("%1 at %2,%3").arg(window->windowTitle()).arg(g.left()).arg(g.top())));
        }
        // The position kept is the one the user now sees.
        QCOMPARE(prefModule.Window1Left, f.panel().Left());
        QCOMPARE(prefModule.Window1Top, f.panel().Top());
    }
};

RECALLO_TEST_MAIN(OffScreenTest)
#include "test_offScreen.moc"
