/*
 * Tests the scan that fills Module1.Pictures, NumPictures and LastN from the RCPictures folder,
 * together with pictureAnswer, picturesFolderPath and noPicturesMessage. Each test gets a new
 * FakePlatform whose documents folder is the default home of the pictures folder, and Module1 is
 * reset to defaults. A name counts when its last three characters are "jpg" in any case, whether
 * it is a file or a folder. The list is sorted ignoring case, with ties broken the same way each
 * time. The later tests cover a missing or blocked folder and a folder that changes between scans.
 */
#include <QDir>
#include <QFile>

#include "app/App.h"
#include "core/Module1.h"
#include "library/PictureFolder.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

// The scan of the pictures folder into the picture list.
class PictureFolderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fake;

    QString folder() const { return fake->folders.documents + "/RCPictures"; }

    // Names ending in "/" are made as folders, the others as files.
    void makeEntries(const QStringList& names) {
        // The folder is made even for an empty list, so the scan finds an existing, empty folder;
        // missingFolderIsCreated leaves it out on purpose.
        QVERIFY(QDir().mkpath(folder()));
        for (const QString& name : names) {
            if (name.endsWith('/')) {
                // chopped(1) removes the trailing "/" that marks a folder.
                QVERIFY(QDir(folder()).mkdir(name.chopped(1)));
            } else {
                // Opening for writing creates an empty file; the scan never looks at its content.
                QFile f(folder() + "/" + name);
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
        }
    }

private Q_SLOTS:
    void init() {
        fake = std::make_unique<FakePlatform>();
        // Resetting Module1 keeps counts and lists from earlier tests out of the checks.
        Module1 = {};
    }
    void cleanup() { fake.reset(); }

    void whatCountsAsAPicture_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("pictures");
        QTest::newRow("ending in any case") << QStringList{"Beach.JPG"} << QStringList{"Beach.JPG"};
        QTest::newRow(".jpeg does not count") << QStringList{"Beach.jpeg"} << QStringList{};
        // The test is on the ending only, not on an extension after a dot.
        QTest::newRow("no dot needed") << QStringList{"photojpg"} << QStringList{"photojpg"};
        QTest::newRow("a folder counts") << QStringList{"x.jpg/"} << QStringList{"x.jpg"};
        QTest::newRow("a hidden entry counts") << QStringList{".x.jpg"} << QStringList{".x.jpg"};
        QTest::newRow("blanks in the name") << QStringList{"Any File.jpg"} << QStringList{"Any File.jpg"};
        QTest::newRow("the content is not looked at, other files skipped")
            << QStringList{"notes.txt", "a.png", "jpg.txt", "b.jpg"} << QStringList{"b.jpg"};
        QTest::newRow("sorted by name, case ignored")
            << QStringList{"cherry.jpg", "Banana.jpg", "apple.JPG", "Éclair.jpg", "date.jpg"}
            << QStringList{"apple.JPG", "Banana.jpg", "cherry.jpg", "date.jpg", "Éclair.jpg"};
        // Names equal but for case come out as B before b, whatever order the entries were made
        // in.
        QTest::newRow("names equal but for case keep one order")
            << QStringList{"b.jpg", "B.jpg", "a.jpg"} << QStringList{"a.jpg", "B.jpg", "b.jpg"};
    }

    void whatCountsAsAPicture() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, pictures);
        makeEntries(entries);
        // LastN starts at 99 to show that the scan sets it to NumPictures - 1, which is -1 when
        // there are none.
        Module1.LastN = 99;
        App().getListOfImageFiles();
        QCOMPARE(Module1.NumPictures, pictures.size());
        QCOMPARE(Module1.LastN, pictures.size() - 1);
        if (!pictures.isEmpty())
            QCOMPARE(Module1.Pictures, pictures);
        // The scan only reads the folder: the listing still has every entry that was made,
        // pictures or not.
        QCOMPARE(folderListing(picturesFolderPath()).size(), entries.size());
    }

    void answerDropsTheLastFourCharacters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Beach.JPG") << "Beach.JPG"
                                   << "Beach";
        // The last four characters go whatever they are: "photojpg" loses "tjpg", and the
        // three-character "jpg" leaves "".
        QTest::newRow("photojpg") << "photojpg"
                                  << "phot";
        QTest::newRow("Any File.jpg") << "Any File.jpg"
                                      << "Any File";
        QTest::newRow("jpg") << "jpg"
                             << "";
    }

    void answerDropsTheLastFourCharacters() {
        QFETCH(QString, name);
        QTEST(pictureAnswer(name), "answer");
    }

    void emptyFolderHasNoPictures() {
        makeEntries({});
        // NumPictures is preset to 3 so that the scan visibly sets it to 0.
        Module1.NumPictures = 3;
        App().getListOfImageFiles();
        QCOMPARE(Module1.NumPictures, 0);
        QCOMPARE(Module1.LastN, -1);
    }

    void missingFolderIsCreated() {
        Module1.NumPictures = 3;
        Module1.LastN = 7;
        App().getListOfImageFiles();
        QVERIFY(QFileInfo(folder()).isDir());
        QCOMPARE(Module1.NumPictures, 0);
        // In a missing folder, LastN keeps its old value, unlike the empty folder, where it
        // becomes -1.
        QCOMPARE(Module1.LastN, 7);  // left alone
    }

    // Where the Documents folder cannot hold the pictures folder, the home
    // folder does: the message names a folder the scan then makes.
    void picturesFolderThatCanBeMade_data() {
        QTest::addColumn<QString>("inTheWay");  // a file at this path under the fake's root
        QTest::addColumn<bool>("inDocuments");
        QTest::newRow("Documents is a folder") << QString() << true;
        // "-" means Documents is removed and nothing is put in its place.
        QTest::newRow("no Documents folder yet") << "-" << true;
        QTest::newRow("a file named Documents") << "Documents" << false;
        QTest::newRow("a file named RCPictures") << "Documents/RCPictures" << false;
    }
    void picturesFolderThatCanBeMade() {
        QFETCH(QString, inTheWay);
        QFETCH(bool, inDocuments);
        const QString documents = fake->folders.documents;
        // Every case except the first starts without Documents.
        if (!inTheWay.isEmpty())
            QVERIFY(QDir(documents).removeRecursively());
        if (inTheWay.contains(u'/'))
            QVERIFY(QDir().mkpath(documents));
        // When inTheWay is empty, the || skips the open, so Documents stays as the fake made it.
        if (inTheWay != u"-") {
            // The path is taken from Documents' parent, so "Documents/RCPictures" lands inside the
            // recreated Documents folder.
            QFile file(QFileInfo(documents).absolutePath() + u'/' + inTheWay);
            QVERIFY(inTheWay.isEmpty() || file.open(QIODevice::WriteOnly));
        }
        // When Documents cannot hold the folder, RCPictures in the home folder is used instead.
        const QString expected = inDocuments ? folder() : QDir::home().filePath("RCPictures");
        QCOMPARE(picturesFolderPath(), expected);
        QVERIFY2(noPicturesMessage().contains(" " + expected + " folder."), qPrintable(noPicturesMessage()));
        App().getListOfImageFiles();
        QVERIFY(QFileInfo(expected).isDir());
        // Removing the folder keeps a home-folder RCPictures from staying behind after the test.
        QVERIFY(QDir(expected).removeRecursively());
    }

    void aFreshScanSeesTheFolderAsItIsNow() {
        makeEntries({"b.jpg", "a.jpg"});
        App().getListOfImageFiles();
        // Each scan rebuilds the list from the folder, sorted, not from the old list: "a" is gone
        // and "c" is taken in.
        std::reverse(Module1.Pictures.begin(), Module1.Pictures.end());  // as a scramble would
        makeEntries({"c.jpg"});
        QVERIFY(QFile::remove(folder() + "/a.jpg"));
        App().getListOfImageFiles();
        QCOMPARE(Module1.Pictures, (QStringList{"b.jpg", "c.jpg"}));
    }
    // The real folders: the pictures folder lies in the Documents folder
    // under the name the desktop gives it (user-dirs.dirs, localised), and
    // the no-pictures message names it so.
    void picturesFolderInTheDesktopsDocumentsFolder() {
        const QString home = QDir::homePath();
        // The test relies on XDG_CONFIG_HOME being set to a folder it may write to.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(!config.isEmpty());
        QVERIFY(QDir().mkpath(config));
        QVERIFY(QDir().mkpath(home + "/Dokumente"));
        QFile dirs(config + "/user-dirs.dirs");
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
        dirs.close();
        // The checks below run on a copy of platform() whose folders are taken from qtFolders(),
        // so the real desktop folders are used instead of the fake ones.
        Platform real = platform();
        real.folders = &qtFolders();
        PlatformGuard guard(real);
        const QString expected = home + "/Dokumente/RCPictures";
        const QString path = picturesFolderPath();
        const QString message = noPicturesMessage();
        // The file is removed before the checks, because a failing QCOMPARE returns at once and
        // would leave it behind.
        dirs.remove();
        QCOMPARE(path, expected);
        QVERIFY2(message.startsWith("There are no jpg pictures in the " + expected + " folder.  "),
                 qPrintable(message));
    }
};

RECALLO_TEST_MAIN(PictureFolderTest)
#include "test_pictureFolder.moc"
