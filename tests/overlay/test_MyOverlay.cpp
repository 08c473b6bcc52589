/*
 * Qt Test cases for MyOverlay, the full-screen picture-card canvas, driven the way the flash timer
 * drives it: each card points Module1.CT at the canvas context, shows the canvas and refreshes it.
 * The tests then read the chosen name, answer, scale, offset and decoded picture from Module1, and
 * the drawn pixels from the canvas. Pictures are JPEGs written to an RCPictures folder under the
 * fake documents folder and listed in Module1.Pictures. The helpers build JPEGs with a red left
 * half and a blue right half, add an orientation tag or forge the frame size. The cases cover
 * scaling and centring, device pixel ratio 2, step-through and random card order, missing, damaged
 * and non-regular files, and the Window2 hide timer each card arms.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QProcess>

#include "control_panel/Window1.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "overlay/MyOverlay.h"
#include "platform/JpegHeader.h"
#include "scheduler/Window2.h"
#include "support/Fakes.h"
#include "support/OverlayScreen.h"
#include "support/ProgramState.h"
#include "support/SpecialFiles.h"
#include "support/TestMain.h"

namespace {

// The thresholds leave room for JPEG compression noise around pure red and pure blue.
bool reddish(QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; }
bool bluish(QRgb p) { return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60; }
// The black margins beside a card are checked for exact black.
bool black(QRgb p) { return p == qRgb(0, 0, 0) || p == qRgba(0, 0, 0, 255); }

// A JPEG whose left half is red and right half blue.
QByteArray jpeg(QSize size, bool progressive = false) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Quality 95 keeps both halves close enough to pure colour for the thresholds above.
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// The same JPEG with an EXIF orientation: 6 is "turn 90 degrees clockwise".
QByteArray withOrientation(QByteArray bytes, int orientation) {
    const QByteArray tiff = QByteArray("MM\x00\x2A\x00\x00\x00\x08", 8) + QByteArray("\x00\x01", 2) +
                            QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8) + QByteArray(1, 0) +
                            QByteArray(1, char(orientation)) + QByteArray(2, 0) + QByteArray(4, 0);
    const QByteArray body = QByteArray("Exif\x00\x00", 6) + tiff;
    // A JPEG segment length is big-endian and counts its own two length bytes plus the body.
    const int length = int(body.size()) + 2;
    QByteArray app1 = QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xff) + body;
    // Inserted right after the two-byte start-of-image marker, so the new segment is the first one
    // a reader meets.
    bytes.insert(2, app1);
    return bytes;
}

// The same JPEG claiming other dimensions in its frame header.
QByteArray claiming(QByteArray bytes, int width, int height) {
    // Looks for the first baseline frame marker and falls back to the progressive one; with
    // neither found, the result is an empty array.
    int sof = int(bytes.indexOf(QByteArray("\xFF\xC0", 2)));
    if (sof < 0)
        sof = int(bytes.indexOf(QByteArray("\xFF\xC2", 2)));  // progressive
    if (sof < 0)
        return {};
    // After the marker come two length bytes and one precision byte, so height sits at offsets 5
    // to 6 and width at 7 to 8, each big-endian.
    bytes[sof + 5] = char(height >> 8);
    bytes[sof + 6] = char(height & 0xff);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width & 0xff);
    return bytes;
}

// Starts a new peak of the resident size (Linux: the peak becomes the
// current size). False where the kernel does not allow it.
bool resetPeakMemory() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // Succeeds only if the file opens, the single byte is written and the flush succeeds.
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1 && refs.flush();
}

// The peak resident size since the last reset, in megabytes; -1 if unknown.
long peakMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong() / 1024;
    return -1;
}

}  // namespace

class MyOverlayTest : public QObject {
    Q_OBJECT

    OverlayScreen fixture;
    FakePlatform* fake = nullptr;
    std::unique_ptr<MyOverlay> canvas;

    QString folder() const { return fake->folders.documents + QStringLiteral("/RCPictures"); }

    void addPicture(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(folder());
        QFile file(folder() + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // A list whose only entry is an empty name counts as having no pictures and is cleared
        // before the new name goes in.
        if (!Module1.Pictures.isEmpty() && Module1.Pictures.constFirst().isEmpty())
            Module1.Pictures.clear();
        Module1.Pictures.append(name);
        Module1.NumPictures = int(Module1.Pictures.size());
        // LastN points at the newest picture; the order tests below show the first card then being
        // the first picture.
        Module1.LastN = Module1.NumPictures - 1;
    }

    // One picture card as the flash timer shows it.
    void flash() {
        // The context goes into Module1.CT before Show and Refresh, which is the order the flash
        // timer uses.
        Module1.CT = canvas->Context();
        canvas->Show();
        canvas->Refresh();
    }

    // The hide timer and the missed-phrase list are the implicit Window2 and Window1 instances,
    // shared with the overlay's code.
    Timer& hideTimer() { return *implicitInstance<Window2>().PictureFlashTime; }
    ListBox& missed() { return *implicitInstance<Window1>().MissedPhrases; }

private Q_SLOTS:
    void init() {
        fixture.begin(QSize(1280, 800));
        fake = fixture.fake.get();
        // A fixed seed makes random order reproducible; randomOrderDrawsFromThePictureListOnly
        // repeats it with a second Random(7).
        Module1.R = Random(7);
        Module1.PictureTablePointer = CardList::Pictures;
        Module1.RandomSeqMode = CardOrder::StepThrough;
        Module1.StartFlag = true;
        hideTimer().setMode(Timer::ModeOff);
        // The timer and missed list are shared between cases, so they are reset before each one.
        missed().DeleteAllRows();
        canvas = std::make_unique<MyOverlay>();
        // Module1 is pointed at this canvas before Init.
        Module1.myEasyOverlay = canvas.get();
        canvas->Init(0, 0, 1280, 800, nullptr);
    }
    void cleanup() {
        canvas.reset();
        fixture.end();
    }

    void pictureFillsTheHeightCentred_data() {
        QTest::addColumn<bool>("progressive");
        QTest::newRow("baseline") << false;
        QTest::newRow("progressive") << true;
    }
    void pictureFillsTheHeightCentred() {
        QFETCH(bool, progressive);
        const QByteArray bytes = jpeg(QSize(400, 300), progressive);
        QBuffer device(const_cast<QByteArray*>(&bytes));
        QVERIFY(device.open(QIODevice::ReadOnly));
        const JpegHeader header = readJpegHeader(device);
        QVERIFY(header.valid);
        QCOMPARE(header.progressive, progressive);
        QCOMPARE(QSize(header.width, header.height), QSize(400, 300));
        // Reading the header leaves the device at position 0, so the same device can be decoded
        // afterwards.
        QCOMPARE(device.pos(), 0);

        addPicture(QStringLiteral("Lisbon.jpg"), bytes);
        flash();
        QVERIFY(fake->dialogs.messages.isEmpty());
        QCOMPARE(Module1.S, QStringLiteral("Lisbon.jpg"));
        QCOMPARE(Module1.TheAnswer, QStringLiteral("Lisbon"));
        // Scaled to the 800-pixel height, the 400-pixel width becomes 400 × 800/300 ≈ 1066.7; the
        // card is 1066 wide from x 106, which fills columns 106 to 1171.
        QCOMPARE(Module1.MyLeft, 106);
        QCOMPARE(Module1.MyScale, 800.0 / 300);
        // The picture is decoded at the drawn size, not at the file's 400 × 300.
        QCOMPARE(Module1.P.size(), QSize(1066, 800));  // decoded at the drawn size
        QCOMPARE(hideTimer().mode(), Timer::ModeSingle);
        QVERIFY(!Module1.StartFlag);
        const QImage& screen = canvas->image();
        // Top, middle and bottom rows each show a black margin, red then blue, and a black margin
        // again, right at the card's edges.
        for (int y : {0, 400, 799}) {
            QVERIFY(black(screen.pixel(105, y)));
            QVERIFY(reddish(screen.pixel(106, y)));
            QVERIFY(bluish(screen.pixel(1171, y)));
            QVERIFY(black(screen.pixel(1172, y)));
        }
        QCOMPARE(qAlpha(screen.pixel(0, 0)), 255);  // the whole card is opaque
    }

    // The full-screen canvas holds pixels only while a card shows: none
    // from its start, none again once the card is hidden.
    void canvasHoldsPixelsOnlyWhileACardShows() {
        QVERIFY(!canvas->holdsPixels());
        addPicture(QStringLiteral("Lisbon.jpg"), jpeg(QSize(40, 30)));
        for (int card = 0; card < 2; ++card) {
            flash();
            QVERIFY(canvas->holdsPixels());
            QVERIFY(canvas->ShowsContent());
            QCOMPARE(qAlpha(canvas->image().pixel(640, 400)), 255);
            // Running the hide timer's action is what takes the card down and releases the
            // canvas's pixels.
            implicitInstance<Window2>().PictureFlashTime_Action();
            QVERIFY(!canvas->holdsPixels());
            QVERIFY(!canvas->ShowsContent());
        }
    }

    // Runs itself again with a scale factor of 2: the picture is decoded
    // at device resolution and goes onto the card pixel for pixel.
    void crispAtDevicePixelRatio2() {
        if (!runsAtDevicePixelRatio2("crispAtDevicePixelRatio2"))
            return;
        addPicture(QStringLiteral("Lisbon.jpg"), jpeg(QSize(400, 300)));
        flash();
        QCOMPARE(canvas->image().size(), QSize(2560, 1600));
        // At ratio 2 the decode doubles to 2132 × 1600, while MyLeft stays 106 in logical pixels,
        // which is 212 device pixels.
        QCOMPARE(Module1.P.size(), QSize(2132, 1600));
        QCOMPARE(Module1.MyLeft, 106);
        // Pixel for pixel: the decoded picture is the card, not resampled.
        const QImage& screen = canvas->image();
        // The device region from x 212, 2132 wide, equals the decoded picture exactly once both
        // are in the same format.
        QCOMPARE(screen.copy(212, 0, 2132, 1600).convertToFormat(QImage::Format_RGB32),
                 Module1.P.convertToFormat(QImage::Format_RGB32));
        QVERIFY(black(screen.pixel(211, 800)) && black(screen.pixel(2344, 800)));
    }

    void phonePhotoIsTurnedUpright() {
        // Stored 40 x 20, left red and right blue; turned clockwise it is
        // 20 x 40 with red on top.
        addPicture(QStringLiteral("Turned.jpg"), withOrientation(jpeg(QSize(40, 20)), 6));
        flash();
        // The upright 20 × 40 picture scaled to height 800 is 400 × 800, centred at (1280 − 400)/2
        // = 440.
        QCOMPARE(Module1.P.size(), QSize(400, 800));
        QCOMPARE(Module1.MyLeft, 440);
        QVERIFY(reddish(canvas->image().pixel(640, 100)));
        QVERIFY(bluish(canvas->image().pixel(640, 700)));
        QVERIFY(black(canvas->image().pixel(439, 400)));
    }

    void stepThroughReplaysTheMissedPictures_data() {
        QTest::addColumn<QStringList>("missedAnswers");
        QTest::addColumn<QStringList>("answers");
        // Once the list has been stepped through, each missed answer is shown again in the order
        // of the missed list, and then stepping restarts at the first picture: with c and a
        // missed, a, b, c is followed by c, a and then a, b.
        QTest::newRow("none missed") << QStringList() << QStringList{"a", "b", "c", "a", "b", "c", "a"};
        QTest::newRow("b missed") << QStringList{"b"} << QStringList{"a", "b", "c", "b", "a", "b", "c"};
        QTest::newRow("two missed") << QStringList{"c", "a"}
                                    << QStringList{"a", "b", "c", "c", "a", "a", "b"};
    }
    void stepThroughReplaysTheMissedPictures() {
        QFETCH(QStringList, missedAnswers);
        QFETCH(QStringList, answers);
        for (const QString name : {"a", "b", "c"})
            addPicture(name + QStringLiteral(".jpg"), jpeg(QSize(16, 16)));
        for (const QString& answer : missedAnswers)
            missed().AddRow(QStringList{QStringLiteral("phrase"), answer, QStringLiteral("1")});
        QStringList shown;
        for (int i = 0; i < answers.size(); ++i) {
            flash();
            shown << Module1.TheAnswer;
        }
        QCOMPARE(shown, answers);
        QVERIFY(fake->dialogs.messages.isEmpty());
    }

    void randomOrderDrawsFromThePictureListOnly() {
        for (const QString name : {"a", "b", "c", "d"})
            addPicture(name + QStringLiteral(".jpg"), jpeg(QSize(16, 16)));
        missed().AddRow(QStringList{QStringLiteral("phrase"), QStringLiteral("zzz"), QStringLiteral("1")});
        Module1.RandomSeqMode = CardOrder::Random;
        Random same(7);
        QStringList expected, shown;
        for (int i = 0; i < 30; ++i) {
            // Expects exactly one InRange(0, 3) draw per card from the same seed, so the missed
            // answer "zzz" can never appear.
            expected << QStringList{"a", "b", "c", "d"}.at(same.InRange(0, 3));
            flash();
            shown << Module1.TheAnswer;
        }
        QCOMPARE(shown, expected);
        QVERIFY(fake->dialogs.messages.isEmpty());
    }

    void missingFileShowsThePreviousPictureUnderTheNewAnswer() {
        addPicture(QStringLiteral("here.jpg"), jpeg(QSize(400, 300)));
        // Listed without a file, so its card has nothing to load.
        Module1.Pictures.append(QStringLiteral("gone.jpg"));
        Module1.NumPictures = 2;
        // With LastN at 1 the first card wraps round to here.jpg and the second reaches gone.jpg.
        Module1.LastN = 1;
        flash();
        const QImage first = canvas->image();
        hideTimer().setMode(Timer::ModeOff);
        canvas->Hide();
        flash();
        QCOMPARE(fake->dialogs.messages, QStringList{"This jpg does not exist!"});
        QCOMPARE(Module1.TheAnswer, QStringLiteral("gone"));
        // The missing picture's card shows the previous picture's pixels unchanged, and the hide
        // timer is still armed.
        QCOMPARE(canvas->image(), first);
        QCOMPARE(hideTimer().mode(), Timer::ModeSingle);
    }

    void missingFirstFileIsAlsoReportedDamaged() {
        Module1.Pictures = QStringList{QStringLiteral("gone.jpg")};
        Module1.NumPictures = 1;
        Module1.LastN = 0;
        flash();
        // With no earlier picture to fall back on, the missing file is also reported as damaged
        // and no card is shown.
        QCOMPARE(fake->dialogs.messages,
                 (QStringList{"This jpg does not exist!",
                              "JPG titled gone.jpg is damaged! I will skip this file."}));
        QCOMPARE(hideTimer().mode(), Timer::ModeOff);
    }

    void damagedFilesAreReportedAndSkipped_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a picture") << QByteArray("this is no JPEG at all");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << jpeg(QSize(64, 64)).left(40);
        // Forged frame sizes check that a header claiming a huge image is refused without decoding
        // it at that size.
        QTest::newRow("header claims 60000 x 60000") << claiming(jpeg(QSize(64, 64)), 60000, 60000);
        QTest::newRow("progressive, header claims 30000 x 30000")
            << claiming(jpeg(QSize(64, 64), true), 30000, 30000);
        QTest::newRow("progressive, header claims 16000 x 12000")
            << claiming(jpeg(QSize(64, 64), true), 16000, 12000);
        QTest::newRow("header claims 65535 x 8") << claiming(jpeg(QSize(64, 64)), 65535, 8);
    }
    void damagedFilesAreReportedAndSkipped() {
        QFETCH(QByteArray, bytes);
        addPicture(QStringLiteral("broken.jpg"), bytes);
        // A peak since the program started would hide what this file costs.
        const bool measured = resetPeakMemory();
        const long before = peakMegabytes();
        QElapsedTimer clock;
        clock.start();
        flash();
        // Each damaged file must be handled within 2 seconds, and where peak memory can be
        // measured, within 300 MB of new peak.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        if (measured && before >= 0)
            QVERIFY2(peakMegabytes() - before < 300, qPrintable(QString::number(peakMegabytes() - before)));
        QCOMPARE(fake->dialogs.messages,
                 QStringList{"JPG titled broken.jpg is damaged! I will skip this file."});
        // Nothing is decoded, the hide timer stays off, and column 640 stays transparent at every
        // sampled row.
        QVERIFY(Module1.P.isNull());
        QCOMPARE(hideTimer().mode(), Timer::ModeOff);
        for (int y = 0; y < 800; y += 97)
            QCOMPARE(qAlpha(canvas->image().pixel(640, y)), 0);
    }

    // Something that is no regular file under a picture's name is there but
    // is no picture: it is damaged, and only that is said. Nothing is drawn,
    // not even the picture before it.
    void noFileUnderThePictureNameIsDamaged_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("pictureBefore");
        QTest::newRow("folder, first card") << "folder" << false;
        QTest::newRow("folder after a picture") << "folder" << true;
        QTest::newRow("pipe after a picture") << "pipe" << true;
    }
    void noFileUnderThePictureNameIsDamaged() {
        QFETCH(QString, kind);
        QFETCH(bool, pictureBefore);
        if (pictureBefore) {
            addPicture(QStringLiteral("here.jpg"), jpeg(QSize(400, 300)));
            flash();
            hideTimer().setMode(Timer::ModeOff);
            canvas->Hide();
        }
        const QString path = folder() + QStringLiteral("/odd.jpg");
        // makeSpecialFile puts a folder or pipe under the picture's name.
        QVERIFY(makeSpecialFile(path, kind));
        // The list is updated the same way addPicture does it, without writing a file.
        if (!Module1.Pictures.isEmpty() && Module1.Pictures.constFirst().isEmpty())
            Module1.Pictures.clear();
        Module1.Pictures.append(QStringLiteral("odd.jpg"));
        Module1.NumPictures = int(Module1.Pictures.size());
        Module1.LastN = Module1.NumPictures - 1;
        flash();
        QCOMPARE(fake->dialogs.messages,
                 QStringList{"JPG titled odd.jpg is damaged! I will skip this file."});
        QCOMPARE(Module1.TheAnswer, QStringLiteral("odd"));
        QCOMPARE(hideTimer().mode(), Timer::ModeOff);
        for (int y = 0; y < 800; y += 97)
            QCOMPARE(qAlpha(canvas->image().pixel(640, y)), 0);
    }

    void errorsDrawTheLastCardAgainAndStillHideIt() {
        addPicture(QStringLiteral("a.jpg"), jpeg(QSize(400, 300)));
        flash();
        const QImage card = canvas->image();
        hideTimer().setMode(Timer::ModeOff);
        canvas->Hide();
        // An index past the end is an error that produces no dialog.
        Module1.LastN = 5;  // beyond the end of the picture list
        // Transparency 0 is set here to show that the redraw brings it back to 255.
        canvas->Transparency(0);
        flash();
        QVERIFY(fake->dialogs.messages.isEmpty());
        QCOMPARE(canvas->Transparency(), 255.0);
        // The last card is drawn again unchanged and the hide timer is armed as usual.
        QCOMPARE(canvas->image(), card);
        QCOMPARE(hideTimer().mode(), Timer::ModeSingle);
    }

    void noPicturesNoCard() {
        Module1.NumPictures = 0;
        flash();
        QCOMPARE(hideTimer().mode(), Timer::ModeOff);
        QVERIFY(fake->dialogs.messages.isEmpty());
        // With no pictures, the index stays at 0 and no card or timer follows.
        QCOMPARE(Module1.MyIndex, 0);
    }
};

RECALLO_TEST_MAIN(MyOverlayTest)
#include "test_MyOverlay.moc"
