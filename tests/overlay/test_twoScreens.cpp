// The cards on a desktop of two screens: they use the screen that holds the
// Control Panel and follow it. Runs on the offscreen platform configured
// with two screens, the second right of the first and reaching above it.
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTemporaryFile>
#include <map>

#include "control_panel/RunFixture.h"
#include "overlay/CardScreen.h"
#include "platform/Platform.h"
#include "support/Pixels.h"
#include "support/TestMain.h"

#if RECALLO_HAVE_QPA
#include <qpa/qplatformnativeinterface.h>
#endif

namespace {

const QRect ScreenA(0, 0, 1440, 900);
const QRect ScreenB(1440, -200, 1280, 1024);

QJsonObject screenConfig(const QString& name, const QRect& r) {
    // clang-format off
    return QJsonObject{{"name", name},         {"x", r.x()},       {"y", r.y()},
                       {"width", r.width()},   {"height", r.height()}, {"logicalDpi", 96},
                       {"logicalBaseDpi", 96}, {"dpr", 1.0}};
    // clang-format on
}

QJsonObject desktopConfig(bool withB) {
    QJsonArray screens{screenConfig("a", ScreenA)};
    if (withB)
        screens.append(screenConfig("b", ScreenB));
    return QJsonObject{{"screens", screens}};
}

// Gives the offscreen platform these screens while the program runs (they
// are plugged, unplugged or resized); false where this Qt offers no way to.
bool configureScreens(const QJsonObject& config) {
#if RECALLO_HAVE_QPA
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    auto set =
        native ? reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"))
               : nullptr;
    if (!set)
        return false;
    set(config, native);
    return true;
#else
    Q_UNUSED(config);
    return false;
#endif
}

QRect bounds(const OverlayWindowMBS& o) { return QRect(o.Left(), o.Top(), o.Width(), o.Height()); }

// A box of the overlay's pixels on the desktop, in its coordinates.
QRect onDesktop(const QRect& pixels, const OverlayWindowMBS& o) {
    const double r = o.devicePixelRatio();
    return QRectF(pixels.x() / r, pixels.y() / r, pixels.width() / r, pixels.height() / r)
        .toAlignedRect()
        .translated(o.Left(), o.Top());
}

// A JPEG of one colour, upright (taller than wide).
void writePicture(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(QColor(0, 200, 0));
    QVERIFY(image.save(path, "JPG", 95));
}

// The box of the picture's green on the canvas.
QRect greenBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qGreen(p) > 150 && qRed(p) < 80 && qBlue(p) < 80)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

}  // namespace

class TwoScreensTest : public QObject {
    Q_OBJECT

    RunFixture run;

    // Starts the program with the Control Panel saved at left, top.
    void startWithPanelSavedAt(QPoint at) {
        run.fake = std::make_unique<FreshProgram>();
        platform().desktop = &qtDesktop();  // the real screens (the guard restores the fake)
        QDir().mkpath(run.fake->folders.prefs);
        QVERIFY(writeTextLines(preferencesFilePath(),
                               {QStringLiteral("#Window1Position %1,%2").arg(at.y()).arg(at.x())}));
        run.start();
    }

    void startWithPanelAt(QPoint at) {
        startWithPanelSavedAt(at);
        QCOMPARE(QPoint(run.panel().Left(), run.panel().Top()), at);
    }

    void movePanelTo(QPoint at) {
        run.panel().Left(at.x());
        run.panel().Top(at.y());
        // Its move has been seen once the position to save has it.
        QTRY_COMPARE(QPoint(prefModule.Window1Left, prefModule.Window1Top), at);
    }

    // The text card as the flash timer shows it, and where its ink lies on
    // the desktop.
    QRect flashText() {
        Module1.TheText = QStringLiteral("Lisboa");
        run.setup().flashTextCard();
        return onDesktop(inkBox(Module1.w->image()), *Module1.w);
    }

    // A picture card as the flash timer shows it; the green of the picture
    // on the desktop.
    QRect flashPicture() {
        Module1.PictureTablePointer = CardList::Pictures;
        Module1.RandomSeqMode = CardOrder::StepThrough;
        Module1.StartFlag = true;
        run.setup().flashPictureCard();
        return onDesktop(greenBox(Module1.myEasyOverlay->image()), *Module1.myEasyOverlay);
    }

    static QRect usedScreen() {
        return QRect(Module1.UserScreenLeft, Module1.UserScreenTop, Module1.UserScreenWidth,
                     Module1.UserScreenHeight);
    }

    // Screen changes reach the program as events: waits for them.
    void expectCardsOn(const QRect& screen) {
        QTRY_COMPARE(usedScreen(), screen);
        QCOMPARE(cardScreen(), screen);
        QCOMPARE(Module1.Scale, screen.width() / 340);
        QCOMPARE(bounds(*Module1.myEasyOverlay), screen);
        QCOMPARE(bounds(*Module1.w), textOverlayBounds(screen));
    }

    // Centred across the screen; the text just above its middle, the
    // picture over its whole height.
    void expectCentredText(const QRect& ink, const QRect& screen) {
        QVERIFY2(screen.contains(ink), qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                                                      .arg(ink.x())
                                                      .arg(ink.y())
                                                      .arg(ink.width())
                                                      .arg(ink.height())));
        QVERIFY(qAbs(ink.center().x() - screen.center().x()) <= 8);
        QVERIFY(ink.bottom() < screen.center().y() && ink.bottom() > screen.center().y() - 40);
    }
    void expectCentredPicture(const QRect& green, const QRect& screen) {
        QVERIFY(!green.isEmpty());
        QVERIFY(qAbs(green.center().x() - screen.center().x()) <= 2);
        QVERIFY(green.top() - screen.top() <= 4 && screen.bottom() - green.bottom() <= 4);
    }

private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::screens().at(1)->geometry(), ScreenB);
    }

    void cleanup() {
        configureScreens(desktopConfig(true));
        run.finish();
    }

    void cardsAreCentredOnThePanelsScreen_data() {
        QTest::addColumn<QPoint>("panel");
        QTest::addColumn<QRect>("screen");
        QTest::newRow("main screen") << QPoint(300, 200) << ScreenA;
        QTest::newRow("screen right and above") << QPoint(1600, -100) << ScreenB;
    }
    void cardsAreCentredOnThePanelsScreen() {
        QFETCH(QPoint, panel);
        QFETCH(QRect, screen);
        startWithPanelAt(panel);
        expectCardsOn(screen);

        expectCentredText(flashText(), screen);
        run.setup().FlashTime_Action();

        writePicture(run.picturesFolder() + "/Porto.jpg");
        Module1.Pictures = {QStringLiteral("Porto.jpg")};
        Module1.NumPictures = 1;
        Module1.LastN = 0;
        expectCentredPicture(flashPicture(), screen);
    }

    // The card on screen finishes where it is; the next one comes on the
    // panel's new screen. With no card on screen the overlays follow at once.
    void movingThePanelMovesTheNextCard() {
        startWithPanelAt(QPoint(300, 200));
        const QRect first = flashText();
        expectCentredText(first, ScreenA);

        movePanelTo(QPoint(1600, -100));
        QVERIFY(Module1.w->Visible());
        QCOMPARE(bounds(*Module1.w), textOverlayBounds(ScreenA));
        QCOMPARE(inkBox(Module1.w->image()).translated(Module1.w->Left(), Module1.w->Top()), first);

        run.setup().FlashTime_Action();
        expectCardsOn(ScreenB);
        expectCentredText(flashText(), ScreenB);
        run.setup().FlashTime_Action();

        movePanelTo(QPoint(100, 500));
        expectCardsOn(ScreenA);

        // The same for a picture card.
        writePicture(run.picturesFolder() + "/Porto.jpg");
        Module1.Pictures = {QStringLiteral("Porto.jpg")};
        Module1.NumPictures = 1;
        Module1.LastN = 0;
        expectCentredPicture(flashPicture(), ScreenA);
        QTRY_VERIFY(Module1.myEasyOverlay->ShowsContent());
        movePanelTo(QPoint(2000, 0));
        QCOMPARE(bounds(*Module1.myEasyOverlay), ScreenA);
        run.setup().PictureFlashTime_Action();
        expectCardsOn(ScreenB);
        expectCentredPicture(flashPicture(), ScreenB);
    }

    // Unplugging the screen that held the panel brings the panel onto the
    // one left, and the cards with it; plugging it in again changes nothing
    // while the panel stays where it is.
    void unpluggingThePanelsScreenMovesTheCards() {
        startWithPanelAt(QPoint(1600, -100));
        expectCardsOn(ScreenB);
        if (!configureScreens(desktopConfig(false)))
            QSKIP("this Qt cannot change the offscreen platform's screens while it runs");
        QCOMPARE(QGuiApplication::screens().size(), 1);
        QTRY_VERIFY(ScreenA.contains(run.panel().frameGeometry().topLeft()));
        expectCardsOn(ScreenA);
        expectCentredText(flashText(), ScreenA);
        run.setup().FlashTime_Action();

        QVERIFY(configureScreens(desktopConfig(true)));
        QCOMPARE(QGuiApplication::screens().size(), 2);
        expectCardsOn(ScreenA);
    }

    // Monitors at different scales (as QT_SCREEN_SCALE_FACTORS="a=1;b=2"
    // gives them): the overlays take the scale of the screen they move to,
    // so a card keeps its size and its place in the middle on both.
    void cardsTakeTheScaleOfTheirScreen() {
        startWithPanelAt(QPoint(1600, -100));
        writePicture(run.picturesFolder() + "/Porto.jpg");
        Module1.Pictures = {QStringLiteral("Porto.jpg")};
        Module1.NumPictures = 1;
        Module1.LastN = 0;
        // The cards at scale 1 on both screens.
        std::map<int, std::pair<QRect, QRect>> atScaleOne;  // by screen left: text, picture
        for (const QRect& screen : {ScreenB, ScreenA}) {
            movePanelTo(screen.topLeft() + QPoint(100, 100));
            expectCardsOn(screen);
            atScaleOne[screen.left()].first = flashText();
            run.setup().FlashTime_Action();
            atScaleOne[screen.left()].second = flashPicture();
            run.setup().PictureFlashTime_Action();
        }

        QJsonObject config = desktopConfig(true);
        QJsonArray screens = config["screens"].toArray();
        QJsonObject b = screens[1].toObject();
        b["dpr"] = 2.0;
        screens[1] = b;
        config["screens"] = screens;
        if (!configureScreens(config))
            QSKIP("this Qt cannot change the offscreen platform's screens while it runs");
        QTRY_COMPARE(QGuiApplication::screens().value(1)->devicePixelRatio(), 2.0);

        for (const auto& [screen, ratio] : {std::pair{ScreenB, 2.0}, std::pair{ScreenA, 1.0}}) {
            const QByteArray where = "at scale " + QByteArray::number(ratio);
            movePanelTo(screen.topLeft() + QPoint(100, 100));
            expectCardsOn(screen);
            const auto& [text, picture] = atScaleOne[screen.left()];
            const QRect textNow = flashText();
            QCOMPARE(Module1.w->devicePixelRatio(), ratio);
            QCOMPARE(Module1.w->image().size(), textOverlayBounds(screen).size() * ratio);
            expectCentredText(textNow, screen);
            QVERIFY2(qAbs(textNow.width() - text.width()) <= 3 && qAbs(textNow.height() - text.height()) <= 3,
                     where);
            run.setup().FlashTime_Action();

            const QRect pictureNow = flashPicture();
            QCOMPARE(Module1.myEasyOverlay->devicePixelRatio(), ratio);
            expectCentredPicture(pictureNow, screen);
            QVERIFY2(qAbs(pictureNow.width() - picture.width()) <= 3 &&
                         qAbs(pictureNow.height() - picture.height()) <= 3,
                     where);
            run.setup().PictureFlashTime_Action();
        }
    }

    // A saved Control Panel position comes back with the whole panel and
    // its title bar (32 pixels until a frame is known) on one screen: the
    // nearest, or the one holding most of it.
    void savedPositionComesBackWhollyOnAScreen_data() {
        QTest::addColumn<QPoint>("saved");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<bool>("stays");
        QTest::newRow("on the second screen") << QPoint(2000, 0) << ScreenB << true;
        QTest::newRow("far right and below") << QPoint(5000, 5000) << ScreenB << false;
        QTest::newRow("left of the first") << QPoint(-800, 300) << ScreenA << false;
        QTest::newRow("below the first") << QPoint(300, 5000) << ScreenA << false;
        QTest::newRow("mostly beside the first, above it") << QPoint(1400, -150) << ScreenB << false;
        QTest::newRow("across both, low") << QPoint(1300, 800) << ScreenA << false;
    }
    void savedPositionComesBackWhollyOnAScreen() {
        QFETCH(QPoint, saved);
        QFETCH(QRect, screen);
        QFETCH(bool, stays);
        startWithPanelSavedAt(saved);
        const QRect panel = run.panel().geometry();
        QVERIFY2(screen.contains(panel.adjusted(0, -32, 0, 0)),
                 qPrintable(QStringLiteral("at %1,%2").arg(panel.left()).arg(panel.top())));
        QCOMPARE(panel.topLeft() == saved, stays);
    }

    // A screen whose size changes under the panel takes the cards with it.
    void resolutionChangeResizesTheCards() {
        startWithPanelAt(QPoint(300, 200));
        QJsonObject config = desktopConfig(true);
        QJsonArray screens = config["screens"].toArray();
        const QRect smaller(0, 0, 1024, 768);
        screens[0] = screenConfig("a", smaller);
        config["screens"] = screens;
        if (!configureScreens(config))
            QSKIP("this Qt cannot change the offscreen platform's screens while it runs");
        expectCardsOn(smaller);
        expectCentredText(flashText(), smaller);
        run.setup().FlashTime_Action();
        QVERIFY(configureScreens(desktopConfig(true)));
        expectCardsOn(ScreenA);
    }
};

// The offscreen platform with two screens, set before the application starts.
int main(int argc, char** argv) {
    QTemporaryFile config(QDir::tempPath() + "/recallo-screens-XXXXXX.json");
    if (!config.open())
        return 1;
    config.write(QJsonDocument(desktopConfig(true)).toJson());
    config.flush();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toUtf8());
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    Class1 app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    TwoScreensTest tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "test_twoScreens.moc"
