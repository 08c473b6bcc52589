// The overlays on a real X server, on each test desktop (window managers
// and compositing managers): what the user sees, where clicks go, and who
// keeps the keyboard.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "overlay/MyOverlay.h"
#include "overlay/MyOverlayWindowMBS.h"
#include "scheduler/Window2.h"
#include "support/Fakes.h"
#include "support/Pixels.h"
#include "support/TestMain.h"
#include "support/XTools.h"
#if RECALLO_HAVE_X11
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include "platform/x11/OverlayShapeX11.h"
#endif

namespace {

const QColor desktopColour(40, 170, 60);

// Where Beneath draws its marker, away from the overlays under test.
const QRect markerRect(1240, 760, 30, 30);

// Stands for whatever lies beneath the overlay: a flat colour that counts
// the clicks it gets. Its marker changes colour on request: once the screen
// shows the new colour, everything asked of the server before it is on the
// screen too, compositing managers included.
class Beneath : public QWidget {
public:
    Beneath() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
    }
    QList<QPoint> clicks;
    QColor marker = Qt::white;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), desktopColour);
        painter.fillRect(QRect(mapFromGlobal(markerRect.topLeft()), markerRect.size()), marker);
    }
    void mousePressEvent(QMouseEvent* event) override { clicks << event->globalPosition().toPoint(); }
};

// A text overlay that counts the clicks it takes itself.
class CountingBand : public MyOverlayWindowMBS {
public:
    int presses = 0;
    bool Event_MouseDown(double, double, int, int, int) override {
        ++presses;
        return false;
    }
};

#if RECALLO_HAVE_X11
// The rectangles of a window's input shape.
int inputRectangles(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    int count = 0, ordering = 0;
    XRectangle* rects =
        XShapeGetRectangles(x11->display(), Window(window->winId()), ShapeInput, &count, &ordering);
    if (rects)
        XFree(rects);
    return count;
}
#endif

bool isDesktop(QRgb p) {
    return qAbs(qRed(p) - desktopColour.red()) <= 8 && qAbs(qGreen(p) - desktopColour.green()) <= 8 &&
           qAbs(qBlue(p) - desktopColour.blue()) <= 8;
}

bool isGlyph(QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; }

QImage screenshot() { return grabScreen().convertToFormat(QImage::Format_RGB32); }

void xdotool(const QStringList& args) { runTool(QStringLiteral("xdotool"), args); }

void click(QPoint at) {
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

}  // namespace

class OverlayDisplayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<Beneath> beneath;
    std::unique_ptr<QLineEdit> typing;
    const bool compositor = qEnvironmentVariableIntValue("RECALLO_TEST_COMPOSITOR") == 1;

    // The box of the pixels the overlay keeps: all painted ones with a
    // compositing manager, the half-opaque ones without.
    QRect shownBox(const QImage& content) const { return inkBox(content, compositor ? 1 : 128); }

    QString shotPath(const QString& what) const { return screenshotFolder() + "/" + what + ".png"; }

    // Waits until the screen shows everything asked of the X server so far.
    void settle() {
        beneath->marker = beneath->marker == Qt::white ? QColor(Qt::blue) : QColor(Qt::white);
        beneath->update();
        const QRgb wanted = beneath->marker.rgb();
        QVERIFY2(
            QTest::qWaitFor(
                [&] { return (screenshot().pixel(markerRect.center()) & 0xffffff) == (wanted & 0xffffff); },
                10000),
            "the screen did not catch up");
    }

    // The area of the screen the test checks pixel by pixel: away from the
    // line edit's window and its frame, and from the marker.
    static bool checked(int x, int y) {
        return y >= 200 && !markerRect.adjusted(-4, -4, 4, 4).contains(x, y);
    }

private Q_SLOTS:
    void initTestCase() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X server");
        fake = std::make_unique<FakePlatform>();
        fake->desktop.screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        Module1 = {};
        Module1.UserScreenWidth = fake->desktop.screen.width();
        Module1.UserScreenHeight = fake->desktop.screen.height();
        Module1.Scale = int(Module1.UserScreenWidth / 340.0);
        implicitInstance<Window2>().FontSize->setEditText(QStringLiteral("Normal"));
        Module1.myColor = QColor(220, 20, 20);  // after the Setup window, which opens with the saved colour

        beneath = std::make_unique<Beneath>();
        beneath->setGeometry(QRect(QPoint(0, 0), fake->desktop.screen));
        beneath->show();
        typing = std::make_unique<QLineEdit>();
        typing->setGeometry(20, 20, 300, 40);
        typing->show();
        typing->activateWindow();
        typing->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(beneath.get()));
        QVERIFY(QTest::qWaitForWindowActive(typing.get()));
        QTRY_COMPARE(focusedWindow(), QString::number(typing->winId()));
    }

    void cleanupTestCase() {
        typing.reset();
        beneath.reset();
        fake.reset();
    }

    void compositorIsDetected() {
#if RECALLO_HAVE_X11
        QVERIFY(x11OverlayAvailable());
        QCOMPARE(x11CompositorRunning(), compositor);
#else
        QSKIP("built without X11");
#endif
    }

    // The picture canvas as start-up leaves it: shown, clear, over the
    // whole screen. Nothing of it may be seen or clicked.
    void clearCanvasNeverBlocksTheDesktop() {
        MyOverlay canvas;
        Module1.myEasyOverlay = &canvas;
        canvas.Init(0, 0, Module1.UserScreenWidth, Module1.UserScreenHeight, nullptr);
        canvas.Moveable = false;
        canvas.IgnoreClicks(false);
        canvas.Transparency(255);
        settle();
        const QImage shot = screenshot();
        for (int y = 0; y < shot.height(); y += 7)
            for (int x = 0; x < shot.width(); x += 7)
                if (checked(x, y))
                    QVERIFY2(isDesktop(shot.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        beneath->clicks.clear();
        click(QPoint(640, 500));
        QTRY_COMPARE(beneath->clicks.size(), 1);
        QCOMPARE(focusedWindow(), QString::number(typing->winId()));
        Module1.myEasyOverlay = nullptr;
    }

    // The band's window, or one fitted to each card's box as the program
    // uses it (where input shapes do not reach the compositor, only the
    // window's own rectangle counts).
    void textCardShowsOnlyItsGlyphs_data() {
        QTest::addColumn<bool>("fitted");
        QTest::newRow("band") << false;
        QTest::newRow("fitted to the card") << true;
    }
    void textCardShowsOnlyItsGlyphs() {
        QFETCH(bool, fitted);
        CountingBand band;
        band.FitToContent(fitted);
        band.InstallEventHandler();
        const double W = Module1.UserScreenWidth, H = Module1.UserScreenHeight;
        QCOMPARE(band.Create(10, int(0.4 * H), int(W - 10), int(H / 2 - 10)), 0);
        Module1.TheText = QStringLiteral("Bonjour tout le monde");
        band.Show();
        band.drawwindow();

        // Where the glyphs are, from the overlay's own content.
        QRect ink, solid;
        QPoint solidPixel;
        const QImage& content = band.image();
        for (int y = 0; y < content.height(); ++y)
            for (int x = 0; x < content.width(); ++x) {
                const int alpha = qAlpha(content.pixel(x, y));
                if (alpha > 0)
                    ink |= QRect(x, y, 1, 1);
                if (alpha == 255 && solid.isNull()) {
                    solid = QRect(x, y, 1, 1);
                    solidPixel = QPoint(x, y);
                }
            }
        QVERIFY(!ink.isEmpty());
        QVERIFY(
            runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(band.widget()->winId()),
                                              QStringLiteral("_COMPTON_SHADOW")})
                .endsWith(QStringLiteral("= 0")));
        const QPoint origin(band.Left(), band.Top());
        const QRect glyphs = ink.translated(origin).adjusted(-3, -3, 3, 3);
        const QRect bandRect(origin, QSize(band.Width(), band.Height()));

        QImage shot;
        auto glyphsShown = [&] {
            shot = screenshot();
            int n = 0;
            for (int y = glyphs.top(); y <= glyphs.bottom(); ++y)
                for (int x = glyphs.left(); x <= glyphs.right(); ++x)
                    n += isGlyph(shot.pixel(x, y));
            return n > 200;
        };
        QVERIFY2(QTest::qWaitFor(glyphsShown, 5000), "no glyphs on the screen");
        shot.save(shotPath(QStringLiteral("text-card")));
        if (fitted)
            QTRY_COMPARE(band.widget()->geometry(), shownBox(content).translated(origin));

        // Every pixel of the band away from the glyphs shows what is beneath.
        int wrong = 0;
        QPoint firstWrong;
        for (int y = bandRect.top(); y <= bandRect.bottom() && y < shot.height(); ++y)
            for (int x = bandRect.left(); x <= bandRect.right() && x < shot.width(); ++x)
                if (checked(x, y) && !glyphs.contains(x, y) && !isDesktop(shot.pixel(x, y)) && !wrong++)
                    firstWrong = QPoint(x, y);
        QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels differ, first at %2,%3 (%4)")
                                            .arg(wrong)
                                            .arg(firstWrong.x())
                                            .arg(firstWrong.y())
                                            .arg(shot.pixel(firstWrong), 0, 16)));

        // A click away from the glyphs reaches the window beneath; one on a
        // glyph is the overlay's, until it ignores clicks.
        beneath->clicks.clear();
        const QPoint away(bandRect.left() + 40, bandRect.bottom() - 20);
        QVERIFY(!glyphs.contains(away));
        click(away);
        QTRY_COMPARE(beneath->clicks, QList<QPoint>{away});
        const QPoint onGlyph = solidPixel + origin;
        click(onGlyph);
        QTRY_COMPARE(band.presses, 1);
        QCOMPARE(beneath->clicks.size(), 1);
        band.IgnoreClicks(true);
#if RECALLO_HAVE_X11
        QTRY_COMPARE(inputRectangles(band.widget()), 0);
#endif
        click(onGlyph);
        QTRY_COMPARE(beneath->clicks.size(), 2);
        QCOMPARE(band.presses, 1);

        // The keyboard stayed where it was: typing goes on undisturbed.
        QCOMPARE(focusedWindow(), QString::number(typing->winId()));
        typing->clear();
        xdotool({QStringLiteral("type"), QStringLiteral("abc")});
        QTRY_COMPARE(typing->text(), QStringLiteral("abc"));

        // Hidden, then shown with another phrase: nothing of the first.
        band.Hide();
        Module1.TheText = QStringLiteral("x");
        band.Show();
        band.drawwindow();
        QRect xInk;
        for (int y = 0; y < content.height(); ++y)
            for (int x = 0; x < content.width(); ++x)
                if (qAlpha(content.pixel(x, y)) == 255)
                    xInk |= QRect(x, y, 1, 1);
        xInk.translate(origin);
        QVERIFY(!xInk.isEmpty());
        // The new phrase shows, and nothing of the old one beside it.
        int remains = 0;
        auto onlyNewPhrase = [&] {
            shot = screenshot();
            int n = 0;
            for (int y = xInk.top(); y <= xInk.bottom(); ++y)
                for (int x = xInk.left(); x <= xInk.right(); ++x)
                    n += isGlyph(shot.pixel(x, y));
            remains = 0;
            for (int y = glyphs.top(); y <= glyphs.bottom(); ++y)
                for (int x = glyphs.left(); x <= glyphs.right(); ++x)
                    remains += !xInk.adjusted(-3, -3, 3, 3).contains(x, y) && !isDesktop(shot.pixel(x, y));
            return n > 20 && remains == 0;
        };
        if (!QTest::qWaitFor(onlyNewPhrase, 5000)) {
            shot.save(shotPath(QStringLiteral("text-card-remains")));
            QFAIL(qPrintable(QStringLiteral("%1 pixels of the old phrase remain").arg(remains)));
        }
        // A fitted window shrinks to the new card.
        if (fitted)
            QTRY_COMPARE(band.widget()->geometry(), shownBox(content).translated(origin));
    }

    void pictureCardCoversTheScreen() {
        // A card made of a picture: opaque, it takes the whole screen.
        QDir().mkpath(fake->folders.documents + QStringLiteral("/RCPictures"));
        QImage picture(300, 400, QImage::Format_RGB32);
        picture.fill(QColor(30, 60, 200));
        QVERIFY(picture.save(fake->folders.documents + QStringLiteral("/RCPictures/Blue.jpg"), "JPG"));
        Module1.Pictures = QStringList{QStringLiteral("Blue.jpg")};
        Module1.NumPictures = 1;
        Module1.LastN = 0;
        Module1.StartFlag = true;
        Module1.PictureTablePointer = CardList::Pictures;
        Module1.RandomSeqMode = CardOrder::StepThrough;

        MyOverlay canvas;
        Module1.myEasyOverlay = &canvas;
        canvas.Init(0, 0, Module1.UserScreenWidth, Module1.UserScreenHeight, nullptr);
        Module1.CT = canvas.Context();
        canvas.Show();
        canvas.Refresh();
        // The test hides the card itself, once it has looked at it.
        implicitInstance<Window2>().PictureFlashTime->setMode(Timer::ModeOff);
        const int middle = Module1.UserScreenWidth / 2;
        QImage shot;
        QTRY_VERIFY_WITH_TIMEOUT((shot = screenshot(), qBlue(shot.pixel(middle, 400)) > 150), 5000);
        shot.save(shotPath(QStringLiteral("picture-card")));
        QCOMPARE(shot.pixel(5, 400), qRgb(0, 0, 0));  // black beside the picture
        QCOMPARE(focusedWindow(), QString::number(typing->winId()));
        canvas.Hide();
        QTRY_VERIFY_WITH_TIMEOUT(isDesktop(screenshot().pixel(middle, 400)), 5000);
        Module1.myEasyOverlay = nullptr;
    }
};

RECALLO_TEST_MAIN(OverlayDisplayTest)
#include "test_overlay_display.moc"
