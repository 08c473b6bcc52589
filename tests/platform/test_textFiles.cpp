/*
 * Tests the text file helpers. decodeText picks an encoding from byte-order marks, UTF-8 validity
 * and a fallback codeset, and reports which encoding it converted from. readTextFile and
 * readTextLines refuse anything that is not a regular file or that exceeds a size limit.
 * writeTextFile replaces a file so that a failure at any stage leaves the old content and no stray
 * files. WriteFaultForTesting injects failures within the process, and SmallTmpfs tries real full
 * and read-only file systems where it can mount one.
 */
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "overlay/MyOverlay.h"
#include "platform/TextFiles.h"
#include "support/SmallTmpfs.h"
#include "support/SpecialFiles.h"
#include "support/TestMain.h"

// Registered so that WriteStage can serve as a QTest data column.
Q_DECLARE_METATYPE(WriteStage)

namespace {
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // A missing file reads as the marker "<missing>", which no expected content equals.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Fails on a short write as well as on a failed open.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// U+FEFF as text, expected wherever a second mark follows the first.
const QString FEFF(QChar(0xFEFF));
}  // namespace

// Decoding, the files that are refused, and the write that keeps the old
// file whole whatever fails.
class TextFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private Q_SLOTS:
    void decoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("convertedFrom");
        const QString mueller = QString::fromUtf8("Müller\tStraße\n");
        // An empty convertedFrom means no fallback encoding was needed: the bytes were valid UTF-8
        // or carried a mark.
        QTest::newRow("UTF-8") << QByteArray(
                                      "M\xC3\xBCller\tStra\xC3\x9F"
                                      "e\n")
                               << mueller << "";
        QTest::newRow("UTF-8 with a mark") << QByteArray(
                                                  "\xEF\xBB\xBFM\xC3\xBCller\tStra\xC3\x9F"
                                                  "e\n")
                                           << mueller << "";
        // Only the first mark is taken as a sign of the encoding; the second stays in the text as
        // U+FEFF.
        QTest::newRow("two marks: the second is text") << QByteArray(
                                                              "\xEF\xBB\xBF\xEF\xBB\xBF"
                                                              "a")
                                                       << FEFF + "a"
                                                       << "";
        // The length is given because the data holds zero bytes: 2 mark bytes plus 14 characters
        // of 2 bytes each makes 30.
        QTest::newRow("UTF-16 LE with its mark")
            << QByteArray("\xFF\xFEM\0\xFC\0l\0l\0e\0r\0\t\0S\0t\0r\0a\0\xDF\0e\0\n\0", 30) << mueller << "";
        QTest::newRow("UTF-16 BE with its mark")
            << QByteArray("\xFE\xFF\0M\0\xFC\0l\0l\0e\0r\0\t\0S\0t\0r\0a\0\xDF\0e\0\n", 30) << mueller << "";
        // Length 6: two marks of 2 bytes each and one UTF-16 'a'.
        QTest::newRow("UTF-16 with a second mark") << QByteArray(
                                                          "\xFF\xFE\xFF\xFE"
                                                          "a\0",
                                                          6)
                                                   << FEFF + "a"
                                                   << "";
        // The bytes are not valid UTF-8, so the fallback is used and reported as ISO-8859-1 even
        // though the codeset passed is UTF-8.
        QTest::newRow("Latin-1 from an old export") << QByteArray(
                                                           "M\xFCller\tStra\xDF"
                                                           "e\n")
                                                    << mueller << "ISO-8859-1";
        // After a UTF-8 mark, a bad byte becomes U+FFFD instead of turning the whole text into
        // Latin-1.
        QTest::newRow("invalid UTF-8 after a UTF-8 mark is damage, not Latin-1")
            << QByteArray(
                   "\xEF\xBB\xBF"
                   "caf\xE9")
            << QString("caf") + QChar(0xFFFD) << "";
        // Surrogate code points encoded as UTF-8 are invalid UTF-8, so the three bytes become
        // three Latin-1 characters.
        QTest::newRow("an encoded surrogate is not UTF-8")
            << QByteArray("\xED\xA0\x80") << QString::fromLatin1("\xED\xA0\x80") << "ISO-8859-1";
        QTest::newRow("empty") << QByteArray() << ""
                               << "";
    }
    void decoding() {
        QFETCH(QByteArray, bytes);
        // The second argument is the codeset used for text that is not UTF-8, as the next test
        // varies it.
        const DecodedText decoded = decodeText(bytes, "UTF-8");
        QTEST(decoded.text, "text");
        QTEST(decoded.convertedFrom, "convertedFrom");
        // The same through a file.
        const QString path = dir.filePath("decoding.txt");
        QVERIFY(writeBytes(path, bytes));
        const FileResult<DecodedText> read = readTextFile(path);
        // For the file, only success and an empty error are checked; the decoded text itself is
        // compared above.
        QVERIFY(read.ok());
        QVERIFY(read.error().isEmpty());
    }

    void localeEncodingForTextThatIsNotUtf8_data() {
        QTest::addColumn<QByteArray>("codeset");
        QTest::addColumn<QString>("convertedFrom");
        // Under UTF-8 and plain ASCII locales the bytes fall back to Latin-1; a locale with an
        // 8-bit encoding of its own has them read in that encoding.
        QTest::newRow("UTF-8 locale reads Latin-1") << QByteArray("UTF-8") << "ISO-8859-1";
        QTest::newRow("C locale reads Latin-1") << QByteArray("ANSI_X3.4-1968") << "ISO-8859-1";
        QTest::newRow("a Russian locale reads its own") << QByteArray("KOI8-R") << "KOI8-R";
    }
    void localeEncodingForTextThatIsNotUtf8() {
        QFETCH(QByteArray, codeset);
        QFETCH(QString, convertedFrom);
        // The Latin-1 rows need no converter, so only the KOI8-R row can be skipped.
        if (convertedFrom != u"ISO-8859-1" && !QStringDecoder(codeset.constData()).isValid())
            QSKIP("this Qt has no converter for the encoding");
        const QByteArray bytes("\xF0\xD2\xC9\xD7\xC5\xD4");  // "Привет" in KOI8-R
        const DecodedText decoded = decodeText(bytes, codeset);
        QCOMPARE(decoded.convertedFrom, convertedFrom);
        QCOMPARE(decoded.text,
                 convertedFrom == u"KOI8-R" ? QString::fromUtf8("Привет") : QString::fromLatin1(bytes));
    }

    void linesEndByLfCrOrCrLf() {
        // "\r\n" is one line end and a lone "\r" is one too; a final line end adds no empty line,
        // and empty text gives no lines.
        QCOMPARE(splitTextLines(u"a\nb\rc\r\nd"), (QStringList{"a", "b", "c", "d"}));
        QCOMPARE(splitTextLines(u"a\r\n\r\nb\n"), (QStringList{"a", "", "b"}));
        QCOMPARE(splitTextLines(u""), QStringList());
    }

    // Files that are not regular files are refused at once, never read:
    // a pipe would block, a device never ends.
    void specialFilesAreRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("pipe") << "pipe"
                              << "it is not an ordinary file (a device, a pipe or a socket)";
        QTest::newRow("link to /dev/zero") << "link to /dev/zero"
                                           << "it is not an ordinary file (a device, a pipe or a socket)";
        QTest::newRow("folder") << "folder"
                                << "it is a folder, not a file";
        QTest::newRow("missing") << "missing"
                                 << "No such file or directory";
        QTest::newRow("over the size limit") << "large"
                                             << "the file is too large (over 1 MB)";
    }
    void specialFilesAreRefused() {
        QFETCH(QString, kind);
        // Slashes in the kind are replaced, so the name stays a single file inside the temporary
        // folder.
        const QString path = dir.filePath("special-" + QString(kind).replace('/', '_'));
        // Kinds that makeSpecialFile can build are built; "large" gets one byte over the limit;
        // any other kind gets no file here.
        if (specialFileKinds().contains(kind))
            QVERIFY(makeSpecialFile(path, kind));
        else if (kind == u"large")
            QVERIFY(writeBytes(path, QByteArray((1 << 20) + 1, 'x')));
        // The limit of 1 << 20 = 1048576 bytes is exceeded by the 1048577-byte file.
        const FileResult<DecodedText> read = readTextFile(path, 1 << 20);
        QVERIFY(!read.ok());
        QTEST(read.error(), "error");
        // readTextLines is called without a limit here, so the large file is left out of this
        // check.
        if (kind != u"large")
            QVERIFY(!readTextLines(path).ok());
        QFile file(path);
        // A refused file must leave the QFile closed.
        QVERIFY(!openRegularFile(file, 1 << 20).ok());
        QVERIFY(!file.isOpen());
    }

    // A card's picture is opened the same way: a pipe or a device named
    // like a picture gives no picture, at once.
    void pictureThatIsNoFileIsNotRead_data() {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : specialFileKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void pictureThatIsNoFileIsNotRead() {
        QFETCH(QString, kind);
        const QString path = dir.filePath("picture-" + QString(kind).replace('/', '_') + ".jpg");
        QVERIFY(makeSpecialFile(path, kind));
        QSize natural;
        // A file that is not regular must give a null image.
        QVERIFY(MyOverlay::loadPicture(path, 100, 1.0, &natural).isNull());
    }

    void aRegularFileOpensForReading() {
        const QString path = dir.filePath("plain.jpg");
        QVERIFY(writeBytes(path, "bytes"));
        QFile file(path);
        QVERIFY(openRegularFile(file).ok());
        QCOMPARE(file.readAll(), QByteArray("bytes"));
    }

    // Text that starts with U+FEFF keeps it through a write and a read.
    void aLeadingFeffSurvivesWriteAndRead() {
        const QString path = dir.filePath("feff.txt");
        // Since the reader drops one leading mark as an encoding sign, text that truly begins with
        // U+FEFF, once or twice, must still come back whole.
        for (const QString& text : {FEFF + "a\tb\n", FEFF + FEFF + "x\n", QString("plain\n")}) {
            QVERIFY(writeTextFile(path, text.toUtf8()).ok());
            const FileResult<DecodedText> read = readTextFile(path);
            QVERIFY(read.ok());
            QCOMPARE(read->text, text);
        }
    }

    void failedWriteKeepsTheOldFile_data() {
        QTest::addColumn<WriteStage>("stage");
        QTest::newRow("open") << WriteStage::Open;
        QTest::newRow("write") << WriteStage::Write;
        QTest::newRow("flush (a full disk)") << WriteStage::Flush;
        QTest::newRow("commit") << WriteStage::Commit;
    }
    void failedWriteKeepsTheOldFile() {
        QFETCH(WriteStage, stage);
        const QString path = dir.filePath("kept.txt");
        QVERIFY(writeBytes(path, "old\tfile\n"));
        {
            // The fault lasts only for this block, so the write after it runs without one.
            WriteFaultForTesting fault(stage);
            const FileStatus written = writeTextFile(path, "new content\n");
            QVERIFY(!written.ok());
            // Every injected stage reports the message for ENOSPC.
            QCOMPARE(written.error(), QString::fromLocal8Bit(strerror(ENOSPC)));
        }
        QCOMPARE(fileBytes(path), QByteArray("old\tfile\n"));
        // Hidden files are listed too, so a temporary file left next to kept.txt would show up.
        QCOMPARE(QDir(dir.path()).entryList({"kept.txt*"}, QDir::Files | QDir::Hidden),
                 QStringList{"kept.txt"});
        // Once the fault is gone, the write goes through.
        QVERIFY(writeTextFile(path, "new content\n").ok());
        QCOMPARE(fileBytes(path), QByteArray("new content\n"));
    }

    void writeWhereNothingCanBeWritten() {
        // A file where the folder should be: true for root as well.
        const QString notAFolder = dir.filePath("not-a-folder");
        QVERIFY(writeBytes(notAFolder, "x"));
        // A path cannot lead through a regular file, so this fails whatever the user's rights.
        const FileStatus written = writeTextFile(notAFolder + "/file.txt", "text");
        QVERIFY(!written.ok());
        QVERIFY(!written.error().isEmpty());
        QCOMPARE(fileBytes(notAFolder), QByteArray("x"));
    }

    // A real full disk and a real read-only file system, where the test can
    // mount a small tmpfs (CI runs as root); the injected faults above
    // cover the same paths everywhere else.
    void realFileSystemsThatRefuse_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("full") << false;
        QTest::newRow("read-only") << true;
    }
    void realFileSystemsThatRefuse() {
        QFETCH(bool, readOnly);
        const QString folder = dir.filePath(readOnly ? "ro" : "full");
        SmallTmpfs disk(folder, 64);
        // Where no tmpfs can be mounted, the injected faults of the test above are all that runs.
        if (!disk.mounted())
            QSKIP("no tmpfs can be mounted here");
        const QString path = folder + "/phrases.txt";
        QVERIFY(writeBytes(path, "old\n"));
        if (readOnly)
            QVERIFY(disk.makeReadOnly());
        else
            disk.fill();
        // The filled disk has no room for it and the read-only one refuses any write.
        const FileStatus written = writeTextFile(path, QByteArray(20000, 'n'));
        QVERIFY(!written.ok());
        QVERIFY(!written.error().isEmpty());
        // A read-only file system reports another error, so only the full disk's message is
        // compared.
        if (!readOnly)
            QCOMPARE(written.error(), QString::fromLocal8Bit(strerror(ENOSPC)));
        QCOMPARE(fileBytes(path), QByteArray("old\n"));
        // No temporary file may be left in the folder either.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"phrases.txt"});
    }
};

RECALLO_TEST_MAIN(TextFilesTest)
#include "test_textFiles.moc"
