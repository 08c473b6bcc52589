/*
 * Tests the platform drawing layer: CGContextMBS with its origin at bottom left and y counting up,
 * image creation with masks, the OverlayWindowMBS window and its visibility, input mask and bounds
 * events, and ATSUTextLayoutMBS line breaking and measuring. A context y therefore lands on image
 * row height - 1 - y. A window's image is cleared on Hide, its widget is mapped only while pixels
 * are held after a Flush, and its context object outlives resizes. Each test gets a fresh
 * FakePlatform from init, which cleanup destroys.
 */
#include <QProcess>
#include <QWidget>
#include <QWindow>
#include <numbers>

#include "platform/ATSUStyleMBS.h"
#include "platform/ATSUTextLayoutMBS.h"
#include "platform/CGContextMBS.h"
#include "platform/OverlayWindowMBS.h"
#include "support/Fakes.h"
#include "support/Pixels.h"
#include "support/ProgramState.h"
#include "support/TestMain.h"

namespace {

// Counts the pixels in one row with alpha of at least 128, used to compare the widths of rows of a
// glyph.
int inkInRow(const QImage& image, int y) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += qAlpha(image.pixel(x, y)) >= 128;
    return n;
}

class BoundsWatcher : public OverlayWindowMBS {
public:
    // Counts how often a bounds setter raises the event.
    void Event_WindowBoundsChanged() override { ++changes; }
    int changes = 0;
};

}  // namespace

class OverlayWindowMBSTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fake;

private Q_SLOTS:
    void init() { fake = std::make_unique<FakePlatform>(); }
    void cleanup() { fake.reset(); }

    void contextOriginIsBottomLeftWithYUp() {
        auto c = CGContextMBS::offscreen(QSize(40, 30));
        c->SetRGBFillColor(1, 0, 0, 1);
        // In a 40 x 30 context this rect covers columns 0..9 and image rows 30 - 5 = 25 through
        // 29.
        c->FillRect(CGMakeRectMBS(0, 0, 10, 5));
        QCOMPARE(c->image().pixel(0, 29), qRgba(255, 0, 0, 255));
        QCOMPARE(c->image().pixel(9, 25), qRgba(255, 0, 0, 255));
        QCOMPARE(qAlpha(c->image().pixel(0, 24)), 0);
        // Clears columns 0..4 of the same rows, leaving column 5 filled.
        c->ClearRect(CGMakeRectMBS(0, 0, 5, 5));
        QCOMPARE(qAlpha(c->image().pixel(0, 29)), 0);
        QCOMPARE(qAlpha(c->image().pixel(5, 29)), 255);
    }

    void transformsApplyToPathsAndAreSavedAndRestored() {
        auto c = CGContextMBS::offscreen(QSize(40, 40));
        c->SaveGState();
        c->TranslateCTM(20, 10);
        c->ScaleCTM(2, 2);
        c->SetRGBFillColor(0, 0, 1, 1);
        c->FillRect(CGMakeRectMBS(0, 0, 5, 5));  // context (20..30, 10..20): image rows 20..29
        c->RestoreGState();
        // The restore brings back the identity transform and the default black fill, so this 2 x 2
        // rect lands at image rows 38..39.
        c->FillRect(CGMakeRectMBS(0, 0, 2, 2));  // black again, at the origin
        // The union of both rects spans columns 0..29 and rows 20..39.
        QCOMPARE(inkBox(c->image(), 255), QRect(QPoint(0, 20), QPoint(29, 39)));
        QCOMPARE(c->image().pixel(25, 25), qRgba(0, 0, 255, 255));
        QCOMPARE(c->image().pixel(0, 39), qRgba(0, 0, 0, 255));
    }

    void arcsTurnCounterClockwiseWithYUp() {
        // The half disc from angle 0 to pi, counter-clockwise, lies above
        // its centre (y up), so in the upper half of the image.
        auto c = CGContextMBS::offscreen(QSize(40, 40));
        c->BeginPath();
        c->MoveToPoint(20, 20);
        c->AddArc(20, 20, 15, 0, std::numbers::pi, false);
        c->ClosePath();
        c->FillPath();
        QCOMPARE(qAlpha(c->image().pixel(20, 10)), 255);
        QCOMPARE(qAlpha(c->image().pixel(20, 30)), 0);
        // The same angles clockwise take the lower half.
        auto d = CGContextMBS::offscreen(QSize(40, 40));
        d->MoveToPoint(20, 20);
        d->AddArc(20, 20, 15, 0, std::numbers::pi, true);
        d->FillPath();
        QCOMPARE(qAlpha(d->image().pixel(20, 10)), 0);
        QCOMPARE(qAlpha(d->image().pixel(20, 30)), 255);
    }

    // A stroke width set before the scale is applied after the restore, so it stays 2 px instead
    // of growing with the 40 x 20 scale.
    void strokeWidthIsNotScaledWithThePathAfterRestore() {
        auto c = CGContextMBS::offscreen(QSize(100, 100));
        c->SetLineWidth(2);
        c->BeginPath();
        c->SaveGState();
        c->TranslateCTM(50, 50);
        c->ScaleCTM(40, 20);
        c->MoveToPoint(1, 0);
        // Under the scale, the unit circle around (50, 50) becomes an ellipse from x 10 to 90 and
        // y 30 to 70.
        c->AddArc(0, 0, 1, 0, 2 * std::numbers::pi, false);
        c->ClosePath();
        c->RestoreGState();
        c->StrokePath();
        // A thin ellipse 80 x 40: the left edge 2 pixels thick, the centre clear.
        QCOMPARE(inkBox(c->image()), QRect(QPoint(9, 29), QPoint(90, 70)));
        QCOMPARE(qAlpha(c->image().pixel(50, 50)), 0);
        // x 13 is 3 px inside the left edge at 10; a stroke scaled by 40 would have filled it.
        QCOMPARE(qAlpha(c->image().pixel(13, 50)), 0);
    }

    void textAndPicturesAreUpright() {
        auto c = CGContextMBS::offscreen(QSize(60, 60));
        c->SelectFont(QStringLiteral("DejaVu Sans"), 40, 1);
        c->ShowTextAtPoint(QStringLiteral("T"), 10, 10);
        const QRect ink = inkBox(c->image());
        QVERIFY(!ink.isEmpty());
        // The baseline is 10 up from the bottom of a 60-high image, so the lowest ink sits on row
        // 60 - 1 - 10 = 49.
        QCOMPARE(ink.bottom(), 49);  // baseline at y = 10 from the bottom
        // The crossbar near the top must be much wider than the stem near the bottom, which shows
        // the T is not upside down.
        QVERIFY(inkInRow(c->image(), ink.top() + 1) > 3 * inkInRow(c->image(), ink.bottom() - 1));

        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, 3, qRgb(0, 0, 255));  // bottom row blue
        auto p = CGContextMBS::offscreen(QSize(20, 20));
        // An 8 x 8 rect at the bottom left of a 20-high context covers image rows 12..19.
        p->DrawPicture(CGCreateImageMBS(picture), CGMakeRectMBS(0, 0, 8, 8));  // bottom-left 8 x 8
        QCOMPARE(p->image().pixel(4, 12), qRgba(255, 0, 0, 255));
        // The blue bottom row of the picture, scaled by 2, fills rows 18..19, so the picture is
        // not flipped.
        QCOMPARE(p->image().pixel(4, 19), qRgba(0, 0, 255, 255));
        QCOMPARE(qAlpha(p->image().pixel(4, 11)), 0);
    }

    void imageMaskGivesAlpha() {
        QImage picture(2, 1, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QImage mask(2, 1, QImage::Format_RGB32);
        mask.setPixel(0, 0, qRgb(0, 0, 0));
        mask.setPixel(1, 0, qRgb(255, 255, 255));
        const auto image = CGCreateImageMBS(picture, mask);
        // A black mask pixel gives full alpha and a white one gives none.
        QCOMPARE(qAlpha(image->image().pixel(0, 0)), 255);
        QCOMPARE(qAlpha(image->image().pixel(1, 0)), 0);
        // A null image yields no image.
        QVERIFY(!CGCreateImageMBS(QImage()));
    }

    void createChecksTheSize_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("ok");
        QTest::newRow("normal") << QSize(300, 200) << true;
        QTest::newRow("empty") << QSize(0, 200) << false;
        QTest::newRow("negative") << QSize(300, -1) << false;
    }
    void createChecksTheSize() {
        QFETCH(QSize, size);
        QFETCH(bool, ok);
        OverlayWindowMBS window;
        // Create returns 0 only for a positive width and height; zero and negative sizes fail and
        // leave created() false.
        QCOMPARE(window.Create(10, 20, size.width(), size.height()) == 0, ok);
        QCOMPARE(window.created(), ok);
        window.Show();  // acts on the uncreated window without harm
        window.Hide();
        if (ok) {
            QCOMPARE(window.image().size(), size);
            QCOMPARE(window.widget()->geometry(), QRect(QPoint(10, 20), size));
        }
    }

    void windowNeverTakesFocusAndStaysOnTop() {
        OverlayWindowMBS window;
        QCOMPARE(window.Create(0, 0, 100, 50), 0);
        const Qt::WindowFlags flags = window.widget()->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        // The window type is exactly Tool, on top of the stay-on-top, frameless and no-focus
        // flags.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(window.widget()->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(window.widget()->testAttribute(Qt::WA_TranslucentBackground));
    }

    void hideClearsAndTheContextLivesOn() {
        OverlayWindowMBS window;
        QCOMPARE(window.Create(0, 0, 50, 40), 0);
        // The context is taken once and reused after Hide, Show and resize to show that it lives
        // on.
        const auto context = window.Context();
        window.Show();
        context->FillRect(CGMakeRectMBS(0, 0, 50, 40));
        QCOMPARE(qAlpha(window.image().pixel(10, 10)), 255);
        window.Hide();
        QVERIFY(!window.Visible());
        // Hide clears the image, and a later Show brings nothing back.
        QVERIFY(inkBox(window.image(), 1).isEmpty());
        window.Show();
        QVERIFY(inkBox(window.image(), 1).isEmpty());
        QCOMPARE(window.Context(), context);
        // A resized window keeps its content, and the context draws into
        // the new image with the new height.
        context->FillRect(CGMakeRectMBS(0, 0, 5, 5));
        // The 5 x 5 rect filled image rows 35..39 of the 40-high image; after growing to 60 it
        // stays at row 39 while the context origin moves to row 59.
        window.Height(60);
        QCOMPARE(window.image().height(), 60);
        QCOMPARE(qAlpha(window.image().pixel(0, 39)), 255);
        context->FillRect(CGMakeRectMBS(20, 0, 5, 5));
        QCOMPARE(qAlpha(window.image().pixel(20, 59)), 255);
    }

    // A window holds pixels only while something is drawn on it: none when
    // made, shown or resized clear, none again once cleared or hidden.
    void pixelsOnlyWhileSomethingIsDrawn() {
        OverlayWindowMBS window;
        QCOMPARE(window.Create(0, 0, 400, 300), 0);
        const auto c = window.Context();
        window.Show();
        c->ClearRect(CGMakeRectMBS(0, 0, 400, 300));
        window.Flush();
        // Resizing a cleared window must not make it hold pixels.
        window.Width(500);
        QVERIFY(!window.holdsPixels());
        c->FillRect(CGMakeRectMBS(10, 10, 20, 20));
        QVERIFY(window.holdsPixels());
        window.Flush();
        // QTRY_VERIFY polls while events are processed, because the widget is mapped or unmapped
        // only after the Flush is handled.
        QTRY_VERIFY(window.widget()->isVisible());
        c->ClearRect(CGMakeRectMBS(0, 0, 500, 300));
        window.Flush();
        QTRY_VERIFY(!window.widget()->isVisible());
        QVERIFY(!window.holdsPixels());
        c->FillRect(CGMakeRectMBS(10, 10, 20, 20));
        // Hide clears even pixels drawn since the last Flush, while the size stays at 500 x 300.
        window.Hide();
        QVERIFY(!window.holdsPixels());
        QCOMPARE(window.image().size(), QSize(500, 300));
        QVERIFY(inkBox(window.image(), 1).isEmpty());
    }

    void boundsSettersRaiseBoundsChanged() {
        BoundsWatcher window;
        QCOMPARE(window.Create(0, 0, 50, 40), 0);
        window.Left(5);
        window.Top(6);
        window.Width(70);
        // Setting the same height raises nothing, so three changes come from the three real moves
        // or resizes.
        window.Height(40);  // unchanged
        QCOMPARE(window.changes, 3);
        QCOMPARE(window.widget()->geometry(), QRect(5, 6, 70, 40));
    }

    void paintedRegionFollowsAlpha() {
        QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setPixel(3, 2, qRgba(0, 0, 0, 255));
        image.setPixel(4, 2, qRgba(0, 0, 0, 255));
        image.setPixel(3, 3, qRgba(0, 0, 0, 255));
        image.setPixel(4, 3, qRgba(0, 0, 0, 255));
        image.setPixel(10, 5, qRgba(0, 0, 0, 40));  // faint: an antialiased edge
        // A pixel joins the region when its alpha reaches the threshold, so the faint pixel with
        // alpha 40 counts at 1 but not at 128.
        QCOMPARE(OverlayWindowMBS::paintedRegion(image, 1), QRegion(3, 2, 2, 2) + QRegion(10, 5, 1, 1));
        QCOMPARE(OverlayWindowMBS::paintedRegion(image, 128), QRegion(3, 2, 2, 2));
        image.fill(Qt::transparent);
        QVERIFY(OverlayWindowMBS::paintedRegion(image, 1).isEmpty());
    }

    // Without X11 (here: offscreen), a clear overlay stays unmapped and a
    // painted one takes input only where it is painted.
    void clearOverlayNeverBlocksTheDesktop() {
        OverlayWindowMBS window;
        QCOMPARE(window.Create(0, 0, 100, 100), 0);
        window.Show();
        // Visible() reports the shown state while the widget stays unmapped until something is
        // drawn.
        QVERIFY(window.Visible());
        QVERIFY(!window.widget()->isVisible());
        window.Context()->FillRect(CGMakeRectMBS(10, 10, 20, 20));
        window.Flush();
        QTRY_VERIFY(window.widget()->isVisible());
        // The mask takes the painted rect, whose context y 10..30 in a 100-high window maps to
        // widget rows 70..89.
        QCOMPARE(window.widget()->mask(), QRegion(10, 70, 20, 20));
        window.IgnoreClicks(true);
        // Ignoring clicks makes the window transparent for input.
        QTRY_VERIFY(window.widget()->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
        window.Hide();
        QVERIFY(!window.widget()->isVisible());
    }

    // Runs itself again with a scale factor of 2.
    void crispAtDevicePixelRatio2() {
        // When runsAtDevicePixelRatio2 returns false, the test ends here.
        if (!runsAtDevicePixelRatio2("crispAtDevicePixelRatio2"))
            return;
        OverlayWindowMBS window;
        QCOMPARE(window.Create(0, 0, 100, 50), 0);
        window.Show();
        QCOMPARE(window.image().devicePixelRatio(), 2.0);
        // A 100 x 50 window gives a 200 x 100 image at ratio 2.
        QCOMPARE(window.image().size(), QSize(200, 100));
        // A one-pixel line on the half-pixel grid covers two whole device
        // pixels: no blurred edge.
        const auto c = window.Context();
        c->SetLineWidth(1);
        // The 1 px line centred on x = 10 covers 9.5..10.5 in logical units, which is exactly
        // device columns 19 and 20.
        c->StrokeRect(CGMakeRectMBS(10, 10, 20, 20));
        const QImage& image = window.image();
        // Device row 50 is logical row 25, context y 50 - 25 = 25, which lies within the rect's
        // side from 10 to 30.
        QCOMPARE(qAlpha(image.pixel(19, 50)), 255);
        QCOMPARE(qAlpha(image.pixel(20, 50)), 255);
        QCOMPARE(qAlpha(image.pixel(18, 50)), 0);
        QCOMPARE(qAlpha(image.pixel(21, 50)), 0);
        // Text is laid out at device resolution.
        c->SelectFont(QStringLiteral("DejaVu Sans"), 20, 1);
        c->ShowTextAtPoint(QStringLiteral("H"), 50, 10);
        const QRect ink = inkBox(image);
        // A 20-point H measures more than 28 device pixels tall, so the text was laid out at
        // double resolution.
        QVERIFY(ink.height() > 28);
    }

    void layoutBreaksAtWordsThatFit() {
        ATSUStyleMBS style;
        style.Create();
        style.Size(20);
        const QString text = QStringLiteral("alpha beta gamma delta");
        ATSUTextLayoutMBS layout;
        layout.Create();
        layout.SetTextPointerLocation(text, -1, -1, int(text.size()));
        layout.SetRunStyle(style, -1, int(text.size()));
        const QFontMetricsF metrics(style.font());
        const double twoWords = metrics.horizontalAdvance(QStringLiteral("alpha beta"));
        // BreakLine returns the index where the next line starts: the 11 characters of "alpha beta
        // " with its trailing blank.
        QCOMPARE(layout.BreakLine(0, twoWords + 2, true), 11);  // "alpha beta " with its blank
        QCOMPARE(layout.BreakLine(11, 1e6, true), int(text.size()));
        // A width of 1 fits not even one letter, so the break stays at the start.
        QCOMPARE(layout.BreakLine(0, 1, true), 0);  // not even a letter fits
        // Only the break at 11 is kept as a soft break; the break at the end of the text and the
        // empty one at 0 are not.
        QCOMPARE(layout.softBreaks(), std::vector<int>{11});
        const ATSUTextMeasureMBS whole = layout.MeasureText(0, int(text.size()));
        // The measured advance of the whole text must be within 2 px of Qt's own measure.
        QVERIFY(qAbs(whole.after - metrics.horizontalAdvance(text)) < 2);
        QVERIFY(whole.ascent > 10 && whole.descent > 2);

        // Only the first line is drawn.
        auto c = CGContextMBS::offscreen(QSize(400, 50));
        layout.SetCGContext(c->Handle());
        // DrawText stops at the soft break, so the ink ends near the right edge of "alpha beta"
        // even though the whole range is asked for.
        layout.DrawText(0, int(text.size()), 0, 20);
        const QRect ink = inkBox(c->image(), 64);
        QVERIFY(ink.right() <= twoWords + 1);
        QVERIFY(ink.right() > twoWords - 10);
    }

    void sizeZeroDrawsNothing() {
        ATSUStyleMBS style;
        style.Size(0);
        ATSUTextLayoutMBS layout;
        layout.SetTextPointerLocation(QStringLiteral("word"), -1, -1, 4);
        layout.SetRunStyle(style, -1, 4);
        auto c = CGContextMBS::offscreen(QSize(100, 50));
        layout.SetCGContext(c->Handle());
        layout.DrawText(0, 4, 10, 20);
        QVERIFY(inkBox(c->image(), 1).isEmpty());
        // Size zero also measures to zero advance.
        QCOMPARE(layout.MeasureText(0, 4).after, 0.0);
    }
};

// Expands to the test program's main, which runs this test class.
RECALLO_TEST_MAIN(OverlayWindowMBSTest)
#include "test_OverlayWindowMBS.moc"
