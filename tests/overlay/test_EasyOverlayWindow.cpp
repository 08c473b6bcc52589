/*
 * Qt Test cases for EasyOverlayWindow, a drawing canvas the size of its window. Each case gets a
 * fresh 100 × 80 canvas from init and reads pixels back through image() to check where each
 * drawing primitive lands and how opaque it is. The cases cover the defaults after Init, filled
 * and stroked rectangles, ovals, round rects, text, pictures, transparency, paint dispatch through
 * Refresh and Update, and mouse events turned into window coordinates. init begins the
 * OverlayScreen fixture before making the canvas, and cleanup destroys the canvas before ending
 * the fixture.
 */
#include <QImage>

#include "core/Module1.h"
#include "overlay/EasyOverlayWindow.h"
#include "support/Fakes.h"
#include "support/OverlayScreen.h"
#include "support/Pixels.h"
#include "support/TestMain.h"

namespace {

// Reads alpha at a logical point by scaling it by the image's device pixel ratio, so the same
// checks hold on a canvas backed at ratio 2, where x 10 reads device pixel 20.
int alphaAt(const QImage& image, int x, int y) {
    const double r = image.devicePixelRatio();
    return qAlpha(image.pixel(int(x * r), int(y * r)));
}

// Bounding box of the pixels at least half opaque.
bool isClear(const QImage& image) {
    // Returns true only when every pixel has alpha 0, stopping at the first visible one; an image
    // with no pixels counts as clear.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// Counts paint callbacks and keeps the window that was passed in, so a test can see whether
// Refresh or Update dispatched a paint and to whom.
class PaintCounter : public EasyOverlayWindow {
public:
    void Event_Paint(EasyOverlayWindow& window) override {
        ++paints;
        painted = &window;
    }
    int paints = 0;
    EasyOverlayWindow* painted = nullptr;
};

}  // namespace

class EasyOverlayWindowTest : public QObject {
    Q_OBJECT

    OverlayScreen fixture;
    std::unique_ptr<EasyOverlayWindow> canvas;

    const QImage& image() const { return canvas->image(); }

private Q_SLOTS:
    void init() {
        fixture.begin(QSize(0, 0));  // the canvas is made to its own size
        canvas = std::make_unique<EasyOverlayWindow>();
        // The 100 × 80 size is what the pixel coordinates in every case below are checked against.
        canvas->Init(0, 0, 100, 80, nullptr);
    }
    void cleanup() {
        canvas.reset();
        fixture.end();
    }

    void initLeavesAShownClearCanvasWithOpaqueBlack() {
        QVERIFY(canvas->Visible());
        QCOMPARE(canvas->Width(), 100);
        QCOMPARE(canvas->Height(), 80);
        QVERIFY(canvas->myRect.has_value());
        QCOMPARE(canvas->myRect->Width, 100.0);
        QVERIFY(isClear(image()));
        QCOMPARE(canvas->Transparency(), 255.0);
        QCOMPARE(canvas->LineWidth(), 1);
        QCOMPARE(canvas->TextFont(), QStringLiteral("Helvetica"));
        // ForeColor was never set, so this fill shows the default colour: opaque black.
        canvas->FillRect(0, 0, 10, 10);
        QCOMPARE(image().pixel(5, 5), qRgba(0, 0, 0, 255));
        QCOMPARE(fixture.fake->desktop.beeps, 0);
    }

    void failedCreateOnlyBeeps() {
        EasyOverlayWindow broken;
        // A zero-sized Init fails, and the only sign of it is exactly one beep on the fake
        // desktop.
        broken.Init(0, 0, 0, 0, nullptr);
        QCOMPARE(fixture.fake->desktop.beeps, 1);
        broken.FillRect(0, 0, 10, 10);  // draws nowhere, does not crash
    }

    void fillRectIsInWindowCoordinates() {
        canvas->ForeColor(QColor(255, 0, 0));
        // FillRect(10, 5, 20, 4) covers x 10 to 29 and y 5 to 8; the checks at x 30 and y 9 show
        // both far edges are exclusive, and x 9 shows nothing spills left.
        canvas->FillRect(10, 5, 20, 4);
        QCOMPARE(image().pixel(10, 5), qRgba(255, 0, 0, 255));
        QCOMPARE(image().pixel(29, 8), qRgba(255, 0, 0, 255));
        QCOMPARE(alphaAt(image(), 10, 9), 0);
        QCOMPARE(alphaAt(image(), 9, 5), 0);
        QCOMPARE(alphaAt(image(), 30, 5), 0);
    }

    // Coverage across the left and right edges (middle row) and the top and
    // bottom edges (middle column) of DrawRect(10, 10, 20, 20); 128 is a
    // pixel half covered by the antialiased stroke.
    void drawRect_data() {
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<QList<int>>("columns");  // pairs: x, alpha
        QTest::addColumn<QList<int>>("rows");     // pairs: y, alpha
        // Width 1 traced on row 20: the stroked path starts at x + 1 = 11, so the line covers 10.5
        // to 11.5 and pixels 10 and 11 are each half covered; the right side lies at 11 + 19 = 30,
        // which half covers 29 and 30.
        QTest::newRow("width 1: (x+1, H-h-y+1, w-1, h-1)")
            << 1 << QList<int>{9, 0, 10, 128, 11, 128, 12, 0, 28, 0, 29, 128, 30, 128, 31, 0}
            << QList<int>{8, 0, 9, 128, 10, 128, 11, 0, 27, 0, 28, 128, 29, 128, 30, 0};
        // Width 3 traced: the path starts at x + 2 = 12 and the stroke covers 10.5 to 13.5, so 10
        // and 13 are half covered and 11 and 12 are full; the right side at 12 + 17 = 29 covers
        // 27.5 to 30.5.
        QTest::newRow("width 3: (x+2, H-h-y+2, w-3, h-3)")
            << 3 << QList<int>{9,  0, 10, 128, 11, 255, 12, 255, 13, 128, 14, 0,
                               26, 0, 27, 128, 28, 255, 29, 255, 30, 128, 31, 0}
            << QList<int>{8,  0, 9,  128, 10, 255, 11, 255, 12, 128, 13, 0,
                          25, 0, 26, 128, 27, 255, 28, 255, 29, 128, 30, 0};
    }
    void drawRect() {
        QFETCH(int, lineWidth);
        QFETCH(QList<int>, columns);
        QFETCH(QList<int>, rows);
        canvas->LineWidth(lineWidth);
        canvas->DrawRect(10, 10, 20, 20);
        // Left and right edges are read on row 20 and top and bottom on column 20, each within 16
        // alpha levels to allow for antialiasing.
        for (int i = 0; i < columns.size(); i += 2)
            QVERIFY2(
                qAbs(alphaAt(image(), columns[i], 20) - columns[i + 1]) <= 16,
                qPrintable(
                    QStringLiteral("x %1: alpha %2").arg(columns[i]).arg(alphaAt(image(), columns[i], 20))));
        for (int i = 0; i < rows.size(); i += 2)
            QVERIFY2(
                qAbs(alphaAt(image(), 20, rows[i]) - rows[i + 1]) <= 16,
                qPrintable(QStringLiteral("y %1: alpha %2").arg(rows[i]).arg(alphaAt(image(), 20, rows[i]))));
    }

    void drawStringAtOriginHasItsBaselineTextSizeBelowTheTop() {
        canvas->TextSize(30);
        // Drawing at y 0 puts the baseline one text size down, at y 30, so the glyphs' ink must
        // end on row 29 and start below row 0.
        canvas->DrawString(QStringLiteral("HH"), 0, 0);
        const QRect ink = inkBox(image());
        QVERIFY(!ink.isEmpty());
        QCOMPARE(ink.bottom(), 29);  // the row just above the baseline at y = 30
        QVERIFY(ink.top() > 0);
        QVERIFY(ink.left() <= 4);
    }

    void drawStringWithShadowDrawsTheShadowBehindAtTheOffset() {
        canvas->ForeColor(QColor(255, 0, 0));
        canvas->TextSize(30);
        // The shadow is drawn in blue at offset 4 with alpha 255 and the text in red over it; the
        // offset leaves part of the shadow showing.
        canvas->DrawStringWithShadow(QStringLiteral("I"), 10, 10, 4, 255, QColor(0, 0, 255));
        // After drawing, the shadow call has restored the foreground colour and transparency it
        // changed.
        QCOMPARE(canvas->ForeColor(), QColor(255, 0, 0));
        QCOMPARE(canvas->Transparency(), 255.0);
        int red = 0, blue = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x) {
                const QRgb p = image().pixel(x, y);
                // Only fully opaque, clearly red or clearly blue pixels count, so antialiased
                // edges don't affect either total.
                if (qAlpha(p) == 255 && qRed(p) > 200 && qBlue(p) < 50)
                    ++red;
                if (qAlpha(p) == 255 && qBlue(p) > 200 && qRed(p) < 50)
                    ++blue;
            }
        QVERIFY(red > 20);
        QVERIFY(blue > 10);
    }

    void ovals_data() {
        QTest::addColumn<bool>("stroke");
        QTest::addColumn<QRect>("box");
        // DrawOval moves the ellipse right and down by Int(LW/2) = 2 and
        // strokes it 2 pixels either side; FillOval fills it in place.
        QTest::newRow("DrawOval, line width 4") << true << QRect(QPoint(10, 10), QPoint(53, 33));
        QTest::newRow("FillOval") << false << QRect(QPoint(10, 10), QPoint(49, 29));
    }
    void ovals() {
        QFETCH(bool, stroke);
        QFETCH(QRect, box);
        canvas->LineWidth(4);
        if (stroke)
            canvas->DrawOval(10, 10, 40, 20);
        else
            canvas->FillOval(10, 10, 40, 20);
        const QRect ink = inkBox(image());
        // Each side of the ink box may be off by one pixel from the expected box.
        QVERIFY2(qAbs(ink.left() - box.left()) <= 1 && qAbs(ink.right() - box.right()) <= 1 &&
                     qAbs(ink.top() - box.top()) <= 1 && qAbs(ink.bottom() - box.bottom()) <= 1,
                 qPrintable(QStringLiteral("ink %1,%2 - %3,%4")
                                .arg(ink.left())
                                .arg(ink.top())
                                .arg(ink.right())
                                .arg(ink.bottom())));
        // A stroked oval is hollow.
        QCOMPARE(alphaAt(image(), 32, 22) != 0, !stroke);
    }

    void transparencyZeroDrawsNothingVisible() {
        // At transparency 0 every primitive below draws with alpha 0, and a colour chosen
        // meanwhile also stays invisible.
        canvas->Transparency(0);
        canvas->ForeColor(QColor(255, 0, 0));  // colour set while invisible stays invisible
        canvas->LineWidth(3);
        canvas->TextSize(20);
        canvas->FillRect(0, 0, 50, 50);
        canvas->DrawRect(5, 5, 40, 40);
        canvas->DrawLine(0, 0, 99, 79);
        canvas->DrawString(QStringLiteral("Hello"), 10, 10);
        canvas->FillOval(10, 10, 30, 30);
        canvas->DrawOval(10, 10, 30, 30);
        canvas->FillRoundRect(50, 10, 40, 40, 8, 8);
        canvas->DrawRoundRect(50, 10, 40, 40, 8, 8);
        canvas->DrawBevelFrame(2, 2, 90, 70, QColor(255, 255, 255), QColor(0, 0, 0));
        QVERIFY(isClear(image()));

        // Raising transparency to 255 gives the red chosen while invisible full opacity again.
        canvas->Transparency(255);
        canvas->FillRect(0, 0, 10, 10);
        QCOMPARE(image().pixel(5, 5), qRgba(255, 0, 0, 255));
    }

    void halfTransparencyBlendsTheColour() {
        canvas->ForeColor(QColor(0, 0, 255));
        canvas->Transparency(128);
        canvas->FillRect(0, 0, 10, 10);
        // Transparency maps straight to alpha: 128 gives alpha 128 on an otherwise clear canvas.
        QCOMPARE(alphaAt(image(), 5, 5), 128);
    }

    void drawPictureIsUprightAtItsTopLeft() {
        // A 10 × 6 picture, red in rows 0 to 2 and blue in rows 3 to 5.
        QImage picture(10, 6, QImage::Format_RGB32);
        picture.fill(QColor(255, 0, 0));
        for (int y = 3; y < 6; ++y)
            for (int x = 0; x < 10; ++x)
                picture.setPixel(x, y, qRgb(0, 0, 255));
        // Placed at (5, 7) it covers x 5 to 14 and y 7 to 12; red on the top rows 7 to 9 shows it
        // is not flipped vertically.
        canvas->DrawPicture(picture, 5, 7);
        QCOMPARE(image().pixel(5, 7), qRgba(255, 0, 0, 255));
        QCOMPARE(image().pixel(14, 9), qRgba(255, 0, 0, 255));
        QCOMPARE(image().pixel(5, 10), qRgba(0, 0, 255, 255));
        QCOMPARE(image().pixel(14, 12), qRgba(0, 0, 255, 255));
        QCOMPARE(alphaAt(image(), 4, 7), 0);
        QCOMPARE(alphaAt(image(), 5, 13), 0);
        // A null image is refused and DrawPicture returns false.
        QVERIFY(!canvas->DrawPicture(QImage(), 0, 0));
    }

    void roundRectsKeepTheirCornersClear() {
        canvas->FillRoundRect(10, 10, 40, 30, 10, 10);
        QCOMPARE(alphaAt(image(), 30, 25), 255);
        // The corner pixel lies outside the rounded corner, while the middle of the top edge at
        // (30, 10) is filled.
        QCOMPARE(alphaAt(image(), 10, 10), 0);  // cut corner
        QCOMPARE(alphaAt(image(), 30, 10), 255);
        canvas->Clear();
        canvas->LineWidth(2);
        canvas->DrawRoundRect(10, 10, 40, 30, 10, 10);
        QCOMPARE(alphaAt(image(), 30, 25), 0);    // hollow
        // With line width 2 the top edge is stroked one pixel inside the box, at y 11.
        QVERIFY(alphaAt(image(), 30, 11) > 200);  // top edge, moved in by LW/2
    }

    void bevelFrameUsesTheSecondColourBottomRight() {
        canvas->LineWidth(2);
        canvas->DrawBevelFrame(10, 10, 30, 30, QColor(255, 255, 255), QColor(0, 0, 255));
        // The frame changes neither the line width nor the foreground colour, which is still the
        // default black.
        QCOMPARE(canvas->LineWidth(), 2);
        QCOMPARE(canvas->ForeColor(), QColor(0, 0, 0));
        // Left edge in the first colour, right edge in the second.
        const QRgb left = image().pixel(11, 25), right = image().pixel(38, 25);
        QVERIFY(qAlpha(left) > 100 && qRed(left) > 100 && qGreen(left) > 100);
        QVERIFY(qAlpha(right) > 100 && qBlue(right) > 100 && qRed(right) < 50);
    }

    void stringWidthMeasuresInTheTextFont() {
        // Before any TextSize is set, every string measures 0.
        QCOMPARE(canvas->StringWidth(QStringLiteral("abc")), 0);  // no size yet
        canvas->TextSize(20);
        const int one = canvas->StringWidth(QStringLiteral("m"));
        QVERIFY(one > 5);
        // Widths add up: four m's come within 4 pixels of four times one m.
        QVERIFY(qAbs(canvas->StringWidth(QStringLiteral("mmmm")) - 4 * one) <= 4);
    }

    void refreshPaintsOnlyWithContextAndRect() {
        PaintCounter counter;
        // Before Init there is nothing to paint on, so Refresh calls no paint.
        counter.Refresh();
        QCOMPARE(counter.paints, 0);
        counter.Init(0, 0, 20, 20, nullptr);
        counter.Refresh();
        QCOMPARE(counter.paints, 1);
        QCOMPARE(counter.painted, &counter);
        // Without myRect, Refresh skips the paint again even though the window exists.
        counter.myRect.reset();
        counter.Refresh();
        QCOMPARE(counter.paints, 1);
    }

    void updateTakesTheScreenAndClearsIt() {
        // The user screen size is set to match the 100 × 80 window that Update works with.
        Module1.UserScreenWidth = 100;
        Module1.UserScreenHeight = 80;
        PaintCounter counter;
        counter.Init(0, 0, 100, 80, nullptr);
        counter.FillRect(0, 0, 100, 80);
        counter.Update();
        QCOMPARE(counter.paints, 1);
        // Update dispatches a single paint and leaves the canvas fully clear afterwards.
        QVERIFY(isClear(counter.image()));
    }

    void mouseEventsArriveInWindowCoordinates() {
        EasyOverlayWindow window;
        // The window sits at left 100 and top 50, so the screen point (130, 70) is (30, 20) in the
        // window.
        window.Init(100, 50, 200, 100, nullptr);
        QList<QPoint> downs, drags, ups, moves, drops;
        bool accept = false;
        window.MouseDown = [&](int x, int y, int, int, int) {
            downs << QPoint(x, y);
            return accept;
        };
        window.MouseDrag = [&](int x, int y, int, int) { drags << QPoint(x, y); };
        window.MouseUp = [&](int x, int y, int, int, int) { ups << QPoint(x, y); };
        window.MouseMove = [&](int x, int y, int) { moves << QPoint(x, y); };
        window.WindowDragAction = [&](int left, int top) { drops << QPoint(left, top); };

        // Not taken by the handler: no drag or up events follow.
        QVERIFY(!window.Event_MouseDown(130.7, 70.2, 0, 1, 1));
        // Window coordinates are truncated: 130.7 − 100 gives 30 and 70.2 − 50 gives 20.
        QCOMPARE(downs, QList<QPoint>{QPoint(30, 20)});
        QVERIFY(!window.MouseClicked);
        window.Event_MouseDragged(135, 72, 0, 5, 2, 1);
        window.Event_MouseUp(135, 72, 0, 1, 1);
        QVERIFY(drags.isEmpty() && ups.isEmpty() && drops.isEmpty());
        QCOMPARE(window.Left(), 100);

        // Taken, on a moveable window: dragging moves it.
        accept = true;
        window.Moveable = true;
        QVERIFY(window.Event_MouseDown(130, 70, 0, 1, 1));
        QVERIFY(window.MouseClicked);
        // The fourth and fifth arguments (10, 3) move the window by that much, and the drag
        // handler returns false.
        QVERIFY(!window.Event_MouseDragged(140, 73, 0, 10, 3, 1));
        QCOMPARE(window.Left(), 110);
        QCOMPARE(window.Top(), 53);
        QCOMPARE(drops, QList<QPoint>{QPoint(110, 53)});
        // The drag position is given relative to the moved window: 140 − 110 = 30 and 73 − 53 =
        // 20.
        QCOMPARE(drags, QList<QPoint>{QPoint(30, 20)});
        window.Event_MouseDragged(140, 73, 0, 0, 0, 1);  // no movement: no drag action
        QCOMPARE(drops.size(), 1);
        QVERIFY(!window.Event_MouseUp(150, 80, 0, 1, 1));
        // The release at (150, 80) becomes (40, 27) relative to the window now at (110, 53).
        QCOMPARE(ups, QList<QPoint>{QPoint(40, 27)});
        QVERIFY(!window.Event_MouseMoved(111, 54, 0, 1, 1));
        // Moves use the same conversion: (111, 54) − (110, 53) gives (1, 1).
        QCOMPARE(moves, QList<QPoint>{QPoint(1, 1)});
    }
};

RECALLO_TEST_MAIN(EasyOverlayWindowTest)
#include "test_EasyOverlayWindow.moc"
