#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>

#include "support/PanelOnScreen.h"
#include "support/TestMain.h"
#include "support/XTools.h"

namespace {

// Another program's window: a flat colour that counts the clicks it gets,
// with a line edit that holds the keyboard focus.
class OtherProgram : public QWidget {
public:
    OtherProgram() {
        edit = new QLineEdit(this);
        edit->setGeometry(10, 10, 200, 30);
    }
    QLineEdit* edit;
    int clicks = 0;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(40, 170, 60)); }
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
};

int yellowPixels(const QImage& screen, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = screen.pixel(x, y);
            n += qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 90;
        }
    return n;
}

}  // namespace

// The real program on each test desktop: a clear overlay never takes a
// click or the keyboard, and overlays stay out of the window lists.
class DesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramOnScreen> app;

    void start(const QString& onscreenMs, const QString& periodMs) {
        QVERIFY2(app->start(panelPrefs({{"OnscreenTime", onscreenMs}, {"PeriodBetweenFlashes", periodMs}}),
                            {"Hi\tthere", "Ho\tthere"}, QProcess::ForwardedChannels),
                 "the Control Panel did not appear");
    }

    // A point of the Control Panel's content on the screen.
    QPoint onPanel(QPoint inContent) const { return panelContent(app->panel).topLeft() + inContent; }

    // The band where text cards show, on this 1280 x 800 screen.
    static QRect cardBand() { return QRect(0, 320, 1280, 390); }

private Q_SLOTS:
    void init() { app = std::make_unique<ProgramOnScreen>(); }
    void cleanup() { app.reset(); }

    // Start-up leaves the picture canvas clear over the whole screen: the
    // Control Panel's buttons work all the same.
    void controlPanelButtonsTakeClicks_data() {
        QTest::addColumn<QPoint>("button");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Setup") << QPoint(157, 27) << "^Recallo Setup$";
        QTest::newRow("Start") << QPoint(57, 27) << QString();
    }

    void controlPanelButtonsTakeClicks() {
        QFETCH(QPoint, button);
        QFETCH(QString, opens);
        start("3000", "6000");
        if (!opens.isEmpty()) {
            clickAt(onPanel(button));
            QVERIFY2(!waitForWindow(opens, 10000).isEmpty(), "the click did not reach the button");
        } else {
            clickAt(onPanel(button));
            QVERIFY2(QTest::qWaitFor([&] { return yellowPixels(grabScreen(), cardBand()) > 100; }, 10000),
                     "the click did not start a run");
        }
    }

    // While cards flash, another program keeps the keyboard, and a click
    // beside a card's glyphs reaches the window beneath.
    void anotherProgramKeepsFocusAndClicks() {
        start("3000", "5000");
        clickAt(onPanel(QPoint(57, 27)));  // Start
        OtherProgram other;
        other.setWindowTitle(QStringLiteral("Another program"));
        other.setGeometry(QRect(400, 300, 480, 440));  // under the middle of the band
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        const QString otherId = QString::number(other.winId());
        QVERIFY2(giveFocus(otherId), "the other program could not take the focus");
        other.edit->setFocus();

        QImage shot;
        auto cardShown = [&] {
            shot = grabScreen();
            return yellowPixels(shot, cardBand()) > 100;
        };
        auto cardGone = [&] { return yellowPixels(grabScreen(), cardBand()) == 0; };
        QVERIFY2(QTest::qWaitFor([&] { return cardShown(); }, 15000), "no card");
        shot.save(screenshotFolder() + "/card-over-other-program.png");
        QCOMPARE(focusedWindow(), otherId);

        // Beside the glyphs, in the band, inside the other window.
        const QPoint beside = other.mapToGlobal(QPoint(30, 300));
        QVERIFY(cardBand().contains(beside));
        QVERIFY(yellowPixels(shot, QRect(beside - QPoint(20, 20), QSize(40, 40))) == 0);
        other.clicks = 0;
        clickAt(beside);
        QTRY_COMPARE_WITH_TIMEOUT(other.clicks, 1, 5000);

        QVERIFY2(QTest::qWaitFor(cardGone, 15000), "the card stayed");
        QCOMPARE(focusedWindow(), otherId);
        QVERIFY2(QTest::qWaitFor([&] { return cardShown(); }, 15000), "no second card");
        QCOMPARE(focusedWindow(), otherId);
        other.edit->clear();
        runTool("xdotool", {"type", "abc"});
        QTRY_COMPARE(other.edit->text(), QStringLiteral("abc"));
    }

    // The overlays bypass the window manager or keep out of its lists; the
    // window manager lists only the program's real windows, by their titles.
    void overlaysStayOutOfWindowLists() {
        start("3000", "5000");
        clickAt(onPanel(QPoint(57, 27)));  // Start: the text overlay shows
        QVERIFY2(QTest::qWaitFor([&] { return yellowPixels(grabScreen(), cardBand()) > 100; }, 15000),
                 "no card");
        const QStringList overlays = findWindows("^Recallo overlay$", false);
        QCOMPARE(overlays.size(), 2);
        for (const QString& id : overlays) {
            const QString state = runTool("xprop", {"-id", id, "_NET_WM_STATE"});
            QVERIFY2(isOverrideRedirect(id) || (state.contains("_NET_WM_STATE_SKIP_TASKBAR") &&
                                                state.contains("_NET_WM_STATE_SKIP_PAGER")),
                     qPrintable(state));
        }
        if (!testDesktopHasWindowManager())
            return;
        QTRY_COMPARE(managedWindowTitles(), QStringList{"Recallo"});
        clickAt(onPanel(QPoint(57, 27)));   // Stop
        clickAt(onPanel(QPoint(157, 27)));  // Setup
        QVERIFY(!waitForWindow("^Recallo Setup", 10000).isEmpty());
        auto sortedTitles = [] {
            QStringList titles = managedWindowTitles();
            titles.sort();
            return titles;
        };
        QTRY_COMPARE(sortedTitles(), (QStringList{"Recallo", "Recallo Setup"}));
    }
};

RECALLO_TEST_MAIN(DesktopTest)
#include "test_desktop.moc"
