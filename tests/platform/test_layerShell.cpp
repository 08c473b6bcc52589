/*
 * Tests the path an overlay card takes to a Wayland layer-shell surface, using a fake surface that
 * records every frame it is asked to show. placeOnOutput turns a frame's shown box and global
 * origin into a size and margins relative to one output, a source rectangle in the content's
 * device pixels and a buffer size. fillLayerBuffer then writes that source into raw memory. Other
 * tests check which presenter a platform name selects, and how OverlayWindowMBS sends its canvas
 * to the surface, or back to its widget once the surface is unusable. init installs the fake
 * factory for each test and cleanup removes it.
 */
#include <QWidget>
#include <QtEndian>
#include <cstring>
#include <vector>

#include "platform/CGContextMBS.h"
#include "platform/OverlayWindowMBS.h"
#include "platform/wayland/LayerShell.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

namespace {

// Stands for the compositor's layer surface: records what it is asked to show.
struct FakeLayer {
    // Every frame passed to show, in order; the tests count shows by its size and read the last
    // one.
    std::vector<LayerFrame> shown;
    int hides = 0;
    bool mapped = false;
    // A test clears this to stand for a lost compositor connection; usable() reports it.
    bool usable = true;
};

// Writes every call through to a FakeLayer held by reference, so the test still sees the state
// after the window drops its surface; that FakeLayer must outlive the surface.
class FakeLayerSurface final : public LayerShellSurface {
public:
    explicit FakeLayerSurface(FakeLayer& layer) : layer_(layer) {}
    void show(const LayerFrame& frame) override {
        layer_.shown.push_back(frame);
        layer_.mapped = true;
    }
    void hide() override {
        ++layer_.hides;
        layer_.mapped = false;
    }
    bool mapped() const override { return layer_.mapped; }
    bool usable() const override { return layer_.usable; }

private:
    FakeLayer& layer_;
};

// The buffer's pixel at (x, y), read as the compositor reads it: a
// little-endian 0xAARRGGBB word.
QRgb bufferPixel(const std::vector<uchar>& memory, int stride, int x, int y) {
    // The 4 bytes are copied rather than read through a cast, so any offset is fine;
    // qFromLittleEndian gives the same word on any host byte order.
    quint32 word;
    std::memcpy(&word, memory.data() + y * stride + x * 4, 4);
    return qFromLittleEndian(word);
}

LayerFrame frameOf(const QImage& content, const QRect& shown, const QPoint& origin) {
    return LayerFrame{content, shown, origin, 1.0};
}

}  // namespace

class LayerShellTest : public QObject {
    Q_OBJECT

    FakeLayer layer;
    // A fresh FakePlatform for each test, made in init and dropped in cleanup.
    std::unique_ptr<FakePlatform> fake;

private Q_SLOTS:
    void init() {
        // Reset for each test, so shows and the mapped state of the previous test don't carry
        // over.
        layer = FakeLayer();
        fake = std::make_unique<FakePlatform>();
        // From here on, every layer surface the code asks for is a fake writing into this test's
        // layer; cleanup passes an empty factory to undo this.
        makeLayerShellSurfaceForTests([this] { return std::make_unique<FakeLayerSurface>(layer); });
    }
    void cleanup() {
        makeLayerShellSurfaceForTests({});
        fake.reset();
    }

    // Margins count from the output's own top-left corner; what lies beyond
    // the output is cut off, and the content's part shown goes with it.
    void placement_data() {
        QTest::addColumn<QRect>("shown");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("output");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("margins");
        QTest::addColumn<QRect>("source");
        QTest::addColumn<QSize>("buffer");
        // The first output sits at the desktop's origin, so its margins equal the global position.
        const QRect first(0, 0, 1280, 800);
        QTest::newRow("whole content")
            << QRect(0, 0, 100, 50) << QPoint(10, 320) << 1.0 << first << 1 << QSize(100, 50)
            << QPoint(10, 320) << QRect(0, 0, 100, 50) << QSize(100, 50);
        // Margins are the origin plus the shown box's corner, (10+200, 320+30) = (210, 350); at
        // ratio 1 the source is the shown box itself.
        QTest::newRow("fitted card") << QRect(200, 30, 80, 40) << QPoint(10, 320) << 1.0 << first << 1
                                     << QSize(80, 40) << QPoint(210, 350) << QRect(200, 30, 80, 40)
                                     << QSize(80, 40);
        // Margins are taken relative to an output starting at x 1280: (1290+200-1280, 432+30) =
        // (210, 462).
        QTest::newRow("second output")
            << QRect(200, 30, 80, 40) << QPoint(1290, 432) << 1.0 << QRect(1280, 0, 1920, 1080) << 1
            << QSize(80, 40) << QPoint(210, 462) << QRect(200, 30, 80, 40) << QSize(80, 40);
        // With the output at x -1920, the margin x is -1000 - (-1920) = 920.
        QTest::newRow("output left of the first")
            << QRect(0, 0, 300, 200) << QPoint(-1000, 100) << 1.0 << QRect(-1920, 0, 1920, 1080) << 1
            << QSize(300, 200) << QPoint(920, 100) << QRect(0, 0, 300, 200) << QSize(300, 200);
        // At content ratio 2 and output scale 2, the logical size stays 80x40, while the source
        // doubles to (400, 60, 160, 80) in device pixels and so does the buffer.
        QTest::newRow("scale 2") << QRect(200, 30, 80, 40) << QPoint(10, 320) << 2.0 << first << 2
                                 << QSize(80, 40) << QPoint(210, 350) << QRect(400, 60, 160, 80)
                                 << QSize(160, 80);
        // The buffer follows the output's scale (160x80), while the source stays in the content's
        // own 1x pixels, so fillLayerBuffer must scale it up.
        QTest::newRow("content at 1, output at 2")
            << QRect(0, 0, 80, 40) << QPoint(0, 0) << 1.0 << first << 2 << QSize(80, 40) << QPoint(0, 0)
            << QRect(0, 0, 80, 40) << QSize(160, 80);
        // At x 1250 on a 1280-wide output, only 30 of the 100 columns remain, so the size, source
        // and buffer all shrink to 30 wide.
        QTest::newRow("beyond the right edge")
            << QRect(0, 0, 100, 50) << QPoint(1250, 0) << 1.0 << first << 1 << QSize(30, 50)
            << QPoint(1250, 0) << QRect(0, 0, 30, 50) << QSize(30, 50);
        // At (-20, -10), 20 columns and 10 rows fall off the output. That leaves 80x40 at margins
        // (0, 0), with the source starting at logical (20, 10), which is (40, 20) in the ratio-2
        // content.
        QTest::newRow("above and left of the output")
            << QRect(0, 0, 100, 50) << QPoint(-20, -10) << 2.0 << first << 2 << QSize(80, 40) << QPoint(0, 0)
            << QRect(40, 20, 160, 80) << QSize(160, 80);
        // Wholly past the right edge, the placement is empty.
        QTest::newRow("off the output") << QRect(0, 0, 100, 50) << QPoint(1300, 0) << 1.0 << first << 1
                                        << QSize() << QPoint() << QRect() << QSize();
        // Scale 0 is treated as 1, so the buffer is the same 10x10 as the size.
        QTest::newRow("scale below 1 counts as 1")
            << QRect(0, 0, 10, 10) << QPoint(5, 5) << 1.0 << first << 0 << QSize(10, 10) << QPoint(5, 5)
            << QRect(0, 0, 10, 10) << QSize(10, 10);
    }
    void placement() {
        QFETCH(QRect, shown);
        QFETCH(QPoint, origin);
        QFETCH(qreal, ratio);
        QFETCH(QRect, output);
        QFETCH(int, scale);
        // The content is 1400x900 logical pixels times the ratio, larger than every shown box, so
        // each row's source lies inside it.
        QImage content(QSize(1400, 900) * ratio, QImage::Format_ARGB32_Premultiplied);
        content.setDevicePixelRatio(ratio);
        const LayerPlacement placement = placeOnOutput(frameOf(content, shown, origin), output, scale);
        // An empty placement is compared as default values, so whatever its other fields hold need
        // not match the row.
        QTEST(placement.size.isEmpty() ? QSize() : placement.size, "size");
        QTEST(placement.isEmpty() ? QPoint() : placement.margins, "margins");
        QTEST(placement.isEmpty() ? QRect() : placement.source, "source");
        QTEST(placement.isEmpty() ? QSize() : placement.bufferSize(), "buffer");
    }

    // The buffer holds premultiplied ARGB words in little-endian order,
    // row after row `stride` bytes apart, whatever the content's format.
    void bufferHoldsPremultipliedLittleEndianWords_data() {
        QTest::addColumn<int>("format");
        QTest::newRow("straight alpha") << int(QImage::Format_ARGB32);
        QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("bytes RGBA") << int(QImage::Format_RGBA8888);
    }
    void bufferHoldsPremultipliedLittleEndianWords() {
        QFETCH(int, format);
        // The pixels are set in straight ARGB32 and only then converted, so every row starts from
        // the same colours in the format under test.
        QImage content(3, 2, QImage::Format_ARGB32);
        content.fill(Qt::transparent);
        content.setPixel(0, 0, qRgba(200, 100, 50, 128));
        content.setPixel(2, 1, qRgba(10, 20, 30, 255));
        content = content.convertToFormat(QImage::Format(format));
        const int stride = 3 * 4 + 8;  // wider rows than the pixels need
        // Filled with 0xEE so that bytes the fill leaves alone, such as row padding, can be told
        // from written ones.
        std::vector<uchar> memory(size_t(stride) * 2, 0xEE);
        // The frame's shown box and origin are left empty; the source rectangle picks the whole
        // 3x2 image.
        fillLayerBuffer(memory.data(), stride, QSize(3, 2), frameOf(content, {}, {}), QRect(0, 0, 3, 2));
        // Alpha 128 means each colour channel is scaled by about 128/255; the opaque pixel at (2,
        // 1) is expected exactly as set.
        const QRgb half = qPremultiply(qRgba(200, 100, 50, 128));
        QCOMPARE(bufferPixel(memory, stride, 0, 0), half);
        // Byte by byte as wl_shm's ARGB8888 lays it out: blue, green, red, alpha.
        QCOMPARE(memory[0], uchar(qBlue(half)));
        QCOMPARE(memory[1], uchar(qGreen(half)));
        QCOMPARE(memory[2], uchar(qRed(half)));
        QCOMPARE(memory[3], uchar(128));
        QCOMPARE(bufferPixel(memory, stride, 2, 1), qRgba(10, 20, 30, 255));
        // A transparent pixel reads as the zero word.
        QCOMPARE(bufferPixel(memory, stride, 1, 0), QRgb(0));
        // The padding at the end of a row is not the buffer's to write.
        QCOMPARE(memory[3 * 4], uchar(0xEE));
        QCOMPARE(memory[stride - 1], uchar(0xEE));
    }

    // A reused buffer shows only the new frame: the source part, cut from
    // the content in its device pixels, at the frame's opacity.
    void bufferHoldsTheSourcePartOnly() {
        // At ratio 2, logical (10, 5) is device (20, 10), so the 2x2 logical shown box covers
        // device pixels 20..23 by 10..13.
        QImage content(40, 20, QImage::Format_ARGB32_Premultiplied);
        content.fill(Qt::transparent);
        content.setDevicePixelRatio(2);
        content.setPixel(20, 10, qRgba(0, 0, 255, 255));  // logical (10, 5)
        content.setPixel(21, 11, qRgba(255, 0, 0, 255));
        std::vector<uchar> memory(4 * 4 * 4, 0xFF);  // an old frame, opaque white
        LayerFrame frame = frameOf(content, QRect(10, 5, 2, 2), QPoint());
        // Output scale 2 matches the content's ratio, so the buffer is 4x4 and the source is those
        // same device pixels.
        const LayerPlacement placement = placeOnOutput(frame, QRect(0, 0, 100, 100), 2);
        QCOMPARE(placement.bufferSize(), QSize(4, 4));
        // Stride 16 is 4 pixels of 4 bytes, with no padding.
        fillLayerBuffer(memory.data(), 16, placement.bufferSize(), frame, placement.source);
        QCOMPARE(bufferPixel(memory, 16, 0, 0), qRgba(0, 0, 255, 255));
        QCOMPARE(bufferPixel(memory, 16, 1, 1), qRgba(255, 0, 0, 255));
        // The old opaque white must be overwritten with transparent wherever the content has
        // nothing.
        QCOMPARE(bufferPixel(memory, 16, 1, 0), QRgb(0));
        QCOMPARE(bufferPixel(memory, 16, 3, 3), QRgb(0));
        // Half opacity halves every premultiplied channel, so 255 becomes about 128; one step of
        // rounding is allowed.
        frame.opacity = 0.5;
        fillLayerBuffer(memory.data(), 16, placement.bufferSize(), frame, placement.source);
        QVERIFY(qAbs(qAlpha(bufferPixel(memory, 16, 0, 0)) - 128) <= 1);
        QVERIFY(qAbs(qBlue(bufferPixel(memory, 16, 0, 0)) - 128) <= 1);
    }

    // A card drawn at 1 on an output at scale 2 fills the larger buffer.
    void bufferScalesTheContentToTheOutput() {
        QImage content(10, 10, QImage::Format_ARGB32_Premultiplied);
        content.fill(qRgba(0, 128, 0, 255));
        const LayerFrame frame = frameOf(content, QRect(0, 0, 10, 10), QPoint());
        const LayerPlacement placement = placeOnOutput(frame, QRect(0, 0, 100, 100), 2);
        // 20x20 pixels of 4 bytes each, with rows 80 bytes apart.
        std::vector<uchar> memory(size_t(20 * 4 * 20), 0);
        fillLayerBuffer(memory.data(), 20 * 4, placement.bufferSize(), frame, placement.source);
        // The corners and the centre of the 20x20 buffer must all be green, so the 10x10 source
        // has to be stretched over all of it, not only its top-left quarter.
        for (const QPoint at : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19), QPoint(10, 10)})
            QCOMPARE(bufferPixel(memory, 80, at.x(), at.y()), qRgba(0, 128, 0, 255));
    }

    void presenterChoice_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("layer");
        // Layer shell is chosen only for a Wayland platform name, and only when the compositor
        // offers it; an xcb name with the offer stands for XWayland and still gets the window.
        QTest::newRow("Wayland with layer shell") << "wayland" << true << true;
        QTest::newRow("Wayland EGL with layer shell") << "wayland-egl" << true << true;
        QTest::newRow("Wayland without (mutter)") << "wayland" << false << false;
        QTest::newRow("XWayland") << "xcb" << true << false;
        QTest::newRow("X11") << "xcb" << false << false;
        QTest::newRow("offscreen") << "offscreen" << false << false;
    }
    void presenterChoice() {
        QFETCH(QString, platform);
        QFETCH(bool, offered);
        QTEST(overlayPresenterFor(platform, offered) == OverlayPresenter::LayerShell, "layer");
    }

    // On a layer surface, a fitted card goes there as its painted box, the
    // picture canvas whole; the Qt window never maps; clear or hidden, the
    // surface goes.
    void overlayShowsOnTheLayerSurface_data() {
        QTest::addColumn<bool>("fitted");
        QTest::addColumn<QRect>("shown");
        // The box matches the FillRect below: y-up (30, 20, 40, 20) in the 100-high canvas covers
        // rows 100-20-20 = 60 to 79 and columns 30 to 69.
        QTest::newRow("text card, fitted") << true << QRect(30, 60, 40, 20);
        QTest::newRow("picture canvas") << false << QRect(0, 0, 300, 100);
    }
    void overlayShowsOnTheLayerSurface() {
        QFETCH(bool, fitted);
        QFETCH(QRect, shown);
        OverlayWindowMBS window;
        window.FitToContent(fitted);
        // A result of 0 counts as success; with the fake factory installed, the window must end up
        // on the layer surface.
        QCOMPARE(window.Create(10, 320, 300, 100), 0);
        QVERIFY(window.onLayerSurface());
        window.Show();
        const auto context = window.Context();
        context->FillRect(CGMakeRectMBS(30, 20, 40, 20));  // y up: rows 60..79
        window.Flush();
        // QTRY lets the event loop run until the show arrives; exactly one frame must have been
        // sent.
        QTRY_COMPARE(layer.shown.size(), size_t(1));
        QCOMPARE(layer.shown.back().shown, shown);
        QCOMPARE(layer.shown.back().origin, QPoint(10, 320));
        // (40, 70) lies inside the filled box, so the painted black must reach the frame's
        // content.
        QCOMPARE(layer.shown.back().content.pixel(40, 70), qRgba(0, 0, 0, 255));
        QVERIFY(window.ShowsContent());
        QVERIFY(!window.widget()->isVisible());

        // Moved with the card on screen (the Control Panel's screen changed):
        // the surface follows.
        window.Bounds(QRect(1290, 320, 300, 100));
        QTRY_COMPARE(layer.shown.size(), size_t(2));
        QCOMPARE(layer.shown.back().origin, QPoint(1290, 320));

        // Clearing the whole canvas leaves nothing to show, so the surface is unmapped and the
        // window no longer holds pixels.
        context->ClearRect(CGMakeRectMBS(0, 0, 300, 100));
        window.Flush();
        QTRY_VERIFY(!layer.mapped);
        QVERIFY(!window.ShowsContent());
        QVERIFY(!window.holdsPixels());

        context->FillRect(CGMakeRectMBS(30, 20, 40, 20));
        window.Flush();
        QTRY_VERIFY(layer.mapped);
        // Hide unmaps at once, without the event loop running, as the plain QVERIFY after it
        // requires.
        window.Hide();
        QVERIFY(!layer.mapped);
        QVERIFY(!window.ShowsContent());
        QVERIFY(!window.widget()->isVisible());
    }

    // Once the connection to the compositor is lost, cards go back to the
    // Qt window, and the surface is taken down.
    void lostConnectionFallsBackToTheWindow() {
        OverlayWindowMBS window;
        window.FitToContent(true);
        QCOMPARE(window.Create(0, 0, 200, 100), 0);
        window.Show();
        window.Context()->FillRect(CGMakeRectMBS(10, 10, 20, 20));
        window.Flush();
        QTRY_VERIFY(layer.mapped);
        // Once the fake is marked unusable, onLayerSurface reports false right away, before any
        // Flush.
        layer.usable = false;
        QVERIFY(!window.onLayerSurface());
        window.Flush();
        QTRY_VERIFY(window.widget()->isVisible());
        QVERIFY(!layer.mapped);
        // The widget takes the fitted card's box: y-up (10, 10, 20, 20) in the 100-high window is
        // rows 70 to 89, at the window's origin (0, 0).
        QCOMPARE(window.widget()->geometry(), QRect(10, 70, 20, 20));
    }
};

RECALLO_TEST_MAIN(LayerShellTest)
#include "test_layerShell.moc"
