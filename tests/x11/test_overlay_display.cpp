// The overlays on a real X server, bare and under a compositing manager:
// what the user sees, where clicks go, and who keeps the keyboard.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "app/ImplicitInstance.h"
#include "app/Module1.h"
#include "overlay/MyOverlay.h"
#include "overlay/MyOverlayWindowMBS.h"
#include "scheduler/Window2.h"
#include "support/Fakes.h"
#include "support/TestMain.h"
#include "support/XTools.h"
#if RECALLO_HAVE_X11
#include "platform/x11/OverlayShapeX11.h"
#endif

namespace {

const QColor desktopColour(40, 170, 60);

// Stands for whatever lies beneath the overlay: a flat colour that counts
// the clicks it gets.
class Beneath : public QWidget {
public:
    Beneath() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
    }
    QList<QPoint> clicks;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), desktopColour); }
    void mousePressEvent(QMouseEvent* event) override { clicks << event->globalPosition().toPoint(); }
};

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

    QString shotPath(const QString& what) const {
        return QStringLiteral("/tmp/recallo-%1-compositor%2.png").arg(what).arg(compositor ? 1 : 0);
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
        QTest::qWait(400);
        const QImage shot = screenshot();
        for (int y = 100; y < shot.height(); y += 7)
            for (int x = 0; x < shot.width(); x += 7)
                QVERIFY2(isDesktop(shot.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        beneath->clicks.clear();
        click(QPoint(640, 500));
        QTRY_COMPARE(beneath->clicks.size(), 1);
        QCOMPARE(focusedWindow(), QString::number(typing->winId()));
        Module1.myEasyOverlay = nullptr;
    }

    void textCardShowsOnlyItsGlyphs() {
        MyOverlayWindowMBS band;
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
        QTRY_VERIFY_WITH_TIMEOUT(glyphsShown(), 5000);
        shot.save(shotPath(QStringLiteral("text-card")));

        // Every pixel of the band away from the glyphs shows what is beneath.
        int wrong = 0;
        QPoint firstWrong;
        for (int y = bandRect.top(); y <= bandRect.bottom() && y < shot.height(); ++y)
            for (int x = bandRect.left(); x <= bandRect.right() && x < shot.width(); ++x)
                if (!glyphs.contains(x, y) && !isDesktop(shot.pixel(x, y)) && !wrong++)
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
        QTest::qWait(300);
        QCOMPARE(beneath->clicks.size(), 1);
        band.IgnoreClicks(true);
        QTest::qWait(200);
        click(onGlyph);
        QTRY_COMPARE(beneath->clicks.size(), 2);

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
        QTest::qWait(400);
        shot = screenshot();
        int left = 0;
        for (int y = glyphs.top(); y <= glyphs.bottom(); ++y)
            for (int x = glyphs.left(); x < glyphs.left() + 200; ++x)
                left += !isDesktop(shot.pixel(x, y));
        QCOMPARE(left, 0);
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
