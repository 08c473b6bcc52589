/*
 * Tests the text band painter, MyOverlayWindowMBS, on a simulated 1280 x 800 screen. init resets
 * the shared Module1 and Window2 settings, then creates and shows a fresh band at (10, 320, 1270,
 * 390). Each test sets the phrase and width through drawn(), which calls drawwindow and returns
 * the band's image for pixel checks. The helpers tell glyph pixels from halo pixels by reading
 * Module1.myColor when they are called, so a test must change that colour before it measures.
 * cleanup destroys the band before ending the screen fixture.
 */
#include <QFontMetricsF>
#include <QPainter>

#include "app/App.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "overlay/DrawCode.h"
#include "overlay/MyOverlay.h"
#include "overlay/MyOverlayWindowMBS.h"
#include "platform/ATSUStyleMBS.h"
#include "platform/ATSUTextLayoutMBS.h"
#include "prefs/ModeWords.h"
#include "scheduler/Window2.h"
#include "support/Fakes.h"
#include "support/OverlayScreen.h"
#include "support/Pixels.h"
#include "support/TestMain.h"

namespace {

// The pixels of the glyphs themselves, in the current text colour, not
// of the halo around them.
int inkCount(const QImage& image) {
    // The halo colour is derived from the current text colour, so this count follows whatever
    // Module1.myColor holds at call time.
    const QColor halo = ATSUTextLayoutMBS::haloColor(Module1.myColor);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += isGlyphPixel(image.pixel(x, y), Module1.myColor, halo);
    return n;
}

// Bounding box of the glyph pixels only, using the same colour rule as inkCount; it is empty when
// nothing is drawn.
QRect glyphs(const QImage& image) {
    return glyphBox(image, Module1.myColor, ATSUTextLayoutMBS::haloColor(Module1.myColor));
}

// The image laid over a flat background, as the screen shows it.
QImage over(const QImage& image, QColor background) {
    // RGB32 has no alpha, so the result shows the blended colours exactly as they would appear on
    // the desktop.
    QImage shown(image.size(), QImage::Format_RGB32);
    shown.fill(background);
    QPainter(&shown).drawImage(0, 0, image);
    return shown;
}

}  // namespace

// The text painter on a 1280 x 800 screen: the band from y = 320, 390 high;
// the baseline 0.4 x 800 = 320 above its bottom, at y = 70 in the band.
class MyOverlayWindowMBSTest : public QObject {
    Q_OBJECT

    OverlayScreen fixture;
    // Rebuilt in every init, so no drawing carries over from one test to the next.
    std::unique_ptr<MyOverlayWindowMBS> band;

    // Drives the size through the Window2 font size box, the same input the band reads, rather
    // than setting a point size directly.
    void setFontSize(const QString& text) { implicitInstance<Window2>().FontSize->setEditText(text); }

    // The default width of 1270 matches the band's creation width; a different width resizes the
    // band before it draws.
    QImage drawn(const QString& phrase, int width = 1270) {
        Module1.TheText = phrase;
        band->Width(width);
        band->drawwindow();
        return band->image();
    }

private Q_SLOTS:
    void init() {
        // The screen size fixes the band's geometry described in the class comment.
        fixture.begin(QSize(1280, 800));
        Module1.Scale = 3;
        setFontSize(QStringLiteral("Normal"));
        implicitInstance<Window2>().MyBold->setChecked(false);
        band = std::make_unique<MyOverlayWindowMBS>();
        // Create returns 0 on success; any other value fails the test before it can draw.
        QCOMPARE(band->Create(10, 320, 1270, 390), 0);
        band->Show();
    }
    void cleanup() {
        band.reset();
        fixture.end();
    }

    void narrowPhraseIsCentredOnTheBaseline() {
        const QRect ink = glyphs(drawn(QStringLiteral("Hello there")));
        QVERIFY(!ink.isEmpty());
        // 635 is half of the 1270 band width; a tolerance of 4 px absorbs side bearings and
        // rounding.
        QVERIFY2(qAbs(ink.center().x() - 635) <= 4, qPrintable(QString::number(ink.center().x())));
        QCOMPARE(ink.bottom(), 69);  // capitals and x-height letters sit on y = 70
    }

    void widePhraseStartsAtTenAndShowsItsFirstLineOnly() {
        // The phrase must be wider than 400 px at 48 points so that it wraps.
        const QString phrase = QStringLiteral("alpha beta gamma delta epsilon zeta");
        const int width = 400;
        const QImage image = drawn(phrase, width);

        // The words that fit, measured on their own.
        ATSUStyleMBS style;
        // 48 points is the Normal size, the size init selects.
        style.Size(48);
        const QFontMetricsF metrics(style.font());
        const QStringList words = phrase.split(QLatin1Char(' '));
        QString firstLine;
        // Builds the greedy first line word by word, stopping before the first word that would
        // push the advance past the width.
        for (const QString& word : words) {
            const QString longer = firstLine.isEmpty() ? word : firstLine + QLatin1Char(' ') + word;
            if (metrics.horizontalAdvance(longer) > width)
                break;
            firstLine = longer;
        }
        // Guards the test's premise: at least one word fits and the phrase really wraps, otherwise
        // the comparison below would prove nothing.
        QVERIFY(!firstLine.isEmpty() && firstLine.size() < phrase.size());

        auto reference = CGContextMBS::offscreen(QSize(width, 390));
        ATSUTextLayoutMBS layout;
        layout.SetTextPointerLocation(firstLine, -1, -1, int(firstLine.size()));
        layout.SetRunStyle(style, -1, int(firstLine.size()));
        layout.SetCGContext(reference->Handle());
        layout.Halo(true);
        // In context coordinates y counts up from the bottom, so x 10 and y 320 in a 390-high
        // image put the baseline at row 70, the same as the band's.
        layout.DrawText(0, int(firstLine.size()), 10, 320);
        // A whole-image match shows the band draws only the first line, with the same style, halo
        // and origin.
        QCOMPARE(image, reference->image());
        QVERIFY(glyphs(image).left() >= 10 && glyphs(image).left() <= 14);
    }

    void longPhraseIsCutToFifty() {
        setFontSize(QStringLiteral("Down One"));
        const QString sixty = QStringLiteral("abcdefghij").repeated(6);
        // The 60 letters contain no blanks, so no word break can shorten them and any cut is by
        // character count alone.
        const QImage cut = drawn(sixty);
        QVERIFY(inkCount(cut) > 0);
        // Equal to the first 50 letters but different from the first 49, which pins the cut at
        // exactly fifty characters.
        QCOMPARE(cut, drawn(sixty.left(50)));
        QVERIFY(cut != drawn(sixty.left(49)));  // one letter less shows
    }

    void sizeFollowsTheFontSizeBox_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("step");
        // Each row gives the box text, the expected point size and the step the text scale then
        // shows; letter case is ignored and unknown text falls back to Normal at 48 points.
        QTest::newRow("Normal") << "Normal" << 48 << "Normal";
        QTest::newRow("Up One") << "Up One" << 64 << "Up One";
        QTest::newRow("Down One") << "Down One" << 32 << "Down One";
        QTest::newRow("letter case ignored") << "up one" << 64 << "Up One";
        QTest::newRow("unlisted text") << "Huge" << 48 << "Normal";
    }
    void sizeFollowsTheFontSizeBox() {
        QFETCH(QString, choice);
        QFETCH(int, points);
        setFontSize(choice);
        const QRect ink = glyphs(drawn(QStringLiteral("H")));
        // QTEST compares the shown step with the row's "step" column.
        QTEST(shownText(Module1.TextScale), "step");
        if (points == 0) {
            QVERIFY(ink.isEmpty());
            return;
        }
        ATSUStyleMBS style;
        style.Size(points);
        // The tight bounding rect of a capital H at the expected size; the drawn height must match
        // it within 2 px.
        const QRectF expected = QFontMetricsF(style.font()).tightBoundingRect(QStringLiteral("H"));
        QVERIFY2(qAbs(ink.height() - expected.height()) <= 2,
                 qPrintable(QStringLiteral("%1 vs %2").arg(ink.height()).arg(expected.height())));
    }

    void boldAndColourComeFromTheSetup() {
        // Measured in the default colour; the bold count below uses the new red, because inkCount
        // reads the current colour.
        const int regular = inkCount(drawn(QStringLiteral("Bold")));
        implicitInstance<Window2>().MyBold->setChecked(true);
        Module1.myColor = QColor(200, 0, 0);
        const QImage bold = drawn(QStringLiteral("Bold"));
        // Bold must add more than 15% ink over the regular weight.
        QVERIFY(inkCount(bold) > regular * 1.15);
        // Only fully opaque pixels, so antialiased edges and translucent halo do not count.
        const QRect ink = inkBox(bold, 255);
        QVERIFY(!ink.isEmpty());
        bool red = false;
        // Scans the middle row of the opaque box for an exact pixel of the chosen red.
        for (int x = ink.left(); x <= ink.right() && !red; ++x)
            red = bold.pixel(x, ink.center().y()) == qRgba(200, 0, 0, 255);
        QVERIFY(red);
    }

    // Dark text gets a light halo, light text a dark one; the glyphs keep
    // the user's colour, and the card reads over a desktop of its own shade.
    void haloKeepsTheCardLegible_data() {
        // Each row pairs a text colour with the halo colour haloColor must return for it.
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("halo");
        QTest::newRow("black") << QColor(0, 0, 0) << QColor(255, 255, 255);
        QTest::newRow("white") << QColor(255, 255, 255) << QColor(0, 0, 0);
        QTest::newRow("dark red") << QColor(150, 0, 0) << QColor(255, 255, 255);
        QTest::newRow("yellow") << QColor(255, 255, 0) << QColor(0, 0, 0);
    }
    void haloKeepsTheCardLegible() {
        QFETCH(QColor, text);
        QFETCH(QColor, halo);
        QCOMPARE(ATSUTextLayoutMBS::haloColor(text), halo);
        Module1.myColor = text;
        const QImage image = drawn(QStringLiteral("Hello"));
        const QRect ink = glyphs(image);
        QVERIFY(!ink.isEmpty());
        int own = 0;
        // Counts pixels inside the glyph box that keep exactly the user's colour.
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                own += image.pixel(x, y) == text.rgb();
        QVERIFY2(own > 100, "the glyphs lost their colour");

        // Over a desktop of the text's own colour, and of the halo's: a
        // good share of the card's pixels stand out from it either way.
        for (const QColor& desktop : {text, halo}) {
            const QImage shown = over(image, desktop);
            int standOut = 0;
            // The box is widened by 4 px on every side to take in the halo.
            for (int y = ink.top() - 4; y <= ink.bottom() + 4; ++y)
                for (int x = ink.left() - 4; x <= ink.right() + 4; ++x) {
                    const QColor c = shown.pixelColor(x, y);
                    // A pixel stands out when its channel differences from the desktop add up to
                    // more than 200; for example, white halo over a black desktop differs by 765
                    // while black glyphs differ by 0.
                    standOut += qAbs(c.red() - desktop.red()) + qAbs(c.green() - desktop.green()) +
                                    qAbs(c.blue() - desktop.blue()) >
                                200;
                }
            QVERIFY2(standOut > inkCount(image) / 2, qPrintable(desktop.name()));
        }
        // The halo rings the glyphs and stays within a few pixels of them.
        const QRect card = inkBox(image, 1);
        QVERIFY(card.contains(ink) && card != ink);
        // The halo reaches at most 5 px beyond the glyphs.
        QVERIFY(ink.adjusted(-5, -5, 5, 5).contains(card));
    }

    void aNewPhraseLeavesNothingOfTheLastOne() {
        drawn(QStringLiteral("a rather long first phrase here"));
        const QImage second = drawn(QStringLiteral("x"));
        // A lone "x" stays under 60 px wide at any alpha, so no pixels of the long first phrase
        // remain.
        QVERIFY(inkBox(second, 1).width() < 60);
        // An empty phrase draws no ink at all.
        QVERIFY(inkCount(drawn(QString())) == 0);
    }

    void boundsChangeRedrawsAShownPhraseOnly() {
        // The phrase is set without calling drawwindow, so any ink after the move comes from the
        // bounds change itself.
        Module1.TheText = QStringLiteral("Moved");
        band->Left(20);
        QVERIFY(inkCount(band->image()) > 0);
        band->Hide();
        band->Top(300);
        // Once hidden, moving the band draws nothing.
        QCOMPARE(inkCount(band->image()), 0);
    }

    void roundRectIsFlippedWithTheBandsHeight() {
        // Rect at x 100, y 20, 60 x 40 with 12 px corner radii, filled; its y is measured from the
        // band's top rather than from the bottom.
        band->DrawRoundRect(band->Context(), 100, 20, 60, 40, 12, 12, true);
        const QImage& image = band->image();
        QCOMPARE(qAlpha(image.pixel(130, 40)), 255);  // y counts down from the band's top
        // (101, 21) lies inside the rect's bounds but outside the rounded corner.
        QCOMPARE(qAlpha(image.pixel(101, 21)), 0);    // rounded corner
        QCOMPARE(qAlpha(image.pixel(130, 21)), 255);
        // Row 61 is just below the rect's bottom edge at 20 + 40.
        QCOMPARE(qAlpha(image.pixel(130, 61)), 0);
    }

    void startUpMakesBothOverlays_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRect>("textBand");
        QTest::addColumn<QStringList>("messages");
        // The band's left is 10 and its width the screen width minus 10; its top is 0.4 of the
        // screen height rounded down, for example 0.4 x 878 = 351.2 giving 351.
        QTest::newRow("1440 x 878") << QSize(1440, 878) << 4 << QRect(10, 351, 1430, 429) << QStringList();
        QTest::newRow("1280 x 800") << QSize(1280, 800) << 3 << QRect(10, 320, 1270, 390) << QStringList();
        // A width of 8 - 10 = -2 makes creation fail, which shows the message and leaves the band
        // with empty bounds.
        QTest::newRow("too narrow for the band")
            << QSize(8, 600) << 0 << QRect(10, 240, -2, 290) << QStringList{"Can't create overlay window!"};
    }
    void startUpMakesBothOverlays() {
        QFETCH(QSize, screen);
        QFETCH(int, scale);
        QFETCH(QRect, textBand);
        QFETCH(QStringList, messages);
        fixture.fake->desktop.screen = screen;
        // Runs the application's start-up, which builds both the text band and the full-screen
        // canvas.
        App().Event_Open();
        QCOMPARE(Module1.Scale, scale);
        QCOMPARE(fixture.fake->dialogs.messages, messages);
        QCOMPARE(QRect(Module1.w->Left(), Module1.w->Top(), Module1.w->Width(), Module1.w->Height()),
                 messages.isEmpty() ? textBand : QRect());
        // The text band starts hidden, while the canvas is shown over the whole screen, fully
        // opaque, taking clicks, not moveable and blank.
        QVERIFY(!Module1.w->Visible());
        MyOverlay& canvas = *Module1.myEasyOverlay;
        QVERIFY(canvas.Visible());
        QCOMPARE(QRect(canvas.Left(), canvas.Top(), canvas.Width(), canvas.Height()),
                 QRect(QPoint(0, 0), screen));
        QCOMPARE(canvas.Transparency(), 255.0);
        QVERIFY(!canvas.IgnoreClicks());
        QVERIFY(!canvas.Moveable);
        QCOMPARE(inkCount(canvas.image()), 0);
        // Hidden and shown again: no remains.
        Module1.w->Show();
        // Showing the band after start-up puts no glyphs on it.
        QCOMPARE(inkCount(Module1.w->image()), 0);
    }
};

RECALLO_TEST_MAIN(MyOverlayWindowMBSTest)
#include "test_MyOverlayWindowMBS.moc"
