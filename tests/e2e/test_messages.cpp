#include <QDir>
#include <QElapsedTimer>
#include <functional>

#include "support/PanelOnScreen.h"
#include "support/TestMain.h"
#include "support/XTools.h"

// The real program under X: a message during a run is seen above the
// overlays, and the run waits for it.
class MessagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramOnScreen> app;

    const QRect MyRunRect{10, 12, 95, 30};

    // Pixels of the picture card's colour: a card on the screen has many.
    static int cardPixels(const QImage& screen) {
        int n = 0;
        for (int y = 0; y < screen.height(); y += 2)
            for (int x = 0; x < screen.width(); x += 2) {
                const QColor c = screen.pixelColor(x, y);
                n += c.red() > 180 && c.blue() > 180 && c.green() < 80;
            }
        return n;
    }
    static bool cardShown() { return cardPixels(grabScreen()) > 5000; }

private Q_SLOTS:
    void init() { app = std::make_unique<ProgramOnScreen>(); }
    void cleanup() { app.reset(); }

    // A damaged picture, then a good one, one every 5 s, each on the screen
    // for 3 s (no slow screenshot misses it): while the message
    // about the damaged one is open no card comes (it would cover the box
    // and bring another box behind it); once it is closed the next card
    // comes a period later.
    void damagedPictureMessageStaysInViewAndTheRunWaits() {
        const QString pictures = app->home.filePath("Documents/RCPictures");
        QVERIFY(writeLines(pictures + "/A broken.jpg", {"no picture in here"}));
        QImage image(300, 600, QImage::Format_RGB32);
        image.fill(QColor(230, 20, 230));
        QVERIFY(image.save(pictures + "/B good.jpg", "JPG"));
        QVERIFY2(app->start(panelPrefs({{"OnscreenTime", "3000"},
                                        {"PeriodBetweenFlashes", "5000"},
                                        {"PictureTextMode", "Picture"},
                                        {"RGBcolor", "0,0,0"},
                                        {"MyFontBold", "False"}}),
                            {"Hello\tworld"}),
                 "the Control Panel did not appear");
        const QStringList before = findWindows("^Recallo$", false);
        app->click(MyRunRect);
        QString box;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         for (const QString& id : findWindows("^Recallo$"))
                             if (!before.contains(id))
                                 box = id;
                         return !box.isEmpty();
                     },
                     15000),
                 "no message about the damaged picture");
        QVERIFY(QTest::qWaitFor([&] { return isViewable(box); }, 5000));
        // More than two periods: the box stays in view and alone, no card.
        int boxes = 0;
        const bool waited = staysTrue(
            [&] {
                const QImage screen = grabScreen();
                boxes = int(findWindows("^Recallo$").size()) - 1;
                return isViewable(box) && boxes == 1 && cardPixels(screen) == 0;
            },
            11000);
        grabScreen().save(screenshotFolder() + "/message-during-run.png");
        QVERIFY2(waited, qPrintable(QStringLiteral("%1 message boxes, or a card over the box").arg(boxes)));

        QVERIFY(giveFocus(box));
        runTool("xdotool", {"key", "Return"});
        QVERIFY2(QTest::qWaitFor([&] { return !isViewable(box); }, 5000), "the message did not close");
        QElapsedTimer clock;
        clock.start();
        const bool cardCame = QTest::qWaitFor(cardShown, 15000);
        const qint64 after = clock.elapsed();
        grabScreen().save(screenshotFolder() + "/run-goes-on.png");
        QVERIFY2(cardCame, "the run did not go on after the message");
        // A period after the box closed, not at once.
        QVERIFY2(after > 3000, qPrintable(QString::number(after)));
    }
};

RECALLO_TEST_MAIN(MessagesTest)
#include "test_messages.moc"
