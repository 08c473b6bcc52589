/*
 * Tests reading and writing the preferences file through prefModule, with some values landing in
 * Module1. Each test gets a new FreshProgram from init, which cleanup drops. writePrefs puts raw
 * bytes at preferencesFilePath() before loadPrefs reads them, and savePrefs returns a FileStatus
 * that is checked and whose written bytes are compared. The data-driven cases pin down the line
 * grammar, number parsing and clamping, and the output layout. That layout is eleven fixed lines
 * in a fixed order, followed by the later settings only when they differ from their defaults.
 * Other cases check that a failed save reports an error and leaves the previous file unchanged.
 */
#include <QDir>
#include <QFile>

#include "core/Module1.h"
#include "platform/TextFiles.h"
#include "prefs/prefModule.h"
#include "support/ProgramState.h"
#include "support/SmallTmpfs.h"
#include "support/SpecialFiles.h"
#include "support/TestMain.h"

#include <optional>

// Registers WriteStage with Qt's meta-type system.
Q_DECLARE_METATYPE(WriteStage)

class PrefModuleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshProgram> fake;

    // Creates the preferences folder first, because a fresh program may not have it. A failing
    // QVERIFY here returns only from this helper, not from the calling test.
    void writePrefs(const QByteArray& bytes) {
        QDir().mkpath(fake->folders.prefs);
        QFile f(preferencesFilePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private Q_SLOTS:
    // A new fake program for every test, so no file or setting carries over from one test to the
    // next.
    void init() { fake = std::make_unique<FreshProgram>(); }
    void cleanup() { fake.reset(); }

    // With no file the defaults stay in place. Saving then writes eleven lines in this order, and
    // leaves out the later settings because they are at their defaults.
    void noFileGivesDefaultsAndFirstRunWritesElevenLines() {
        prefModule.loadPrefs();
        QCOMPARE(prefModule.Window1Top, 70);
        QCOMPARE(prefModule.Window1Left, 10);
        QCOMPARE(Module1.OnscreenTime, 5000);
        QVERIFY(prefModule.savePrefs());
        QFile f(preferencesFilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("#Window1Position 70,10\n#Mode Random\n#OnscreenTime 5000\n"
                                         "#PeriodBetweenFlashes 10000\n#PictureTextMode Text\n"
                                         "#RandomSeqMode Random\n#AutoManualMode Auto\n#RGBcolor 0,0,0\n"
                                         "#MyFontBold True\n#MyFontSize Normal\n#MyKeepScore True\n"));
    }

    void emptyFileGivesFirstRunValues() {
        // An empty file behaves like an absent one.
        writePrefs("");
        prefModule.loadPrefs();
        QCOMPARE(prefModule.Window1Top, 70);
        QCOMPARE(prefModule.Mode, QString("Random"));
        QCOMPARE(Module1.OnscreenTime, 5000);
        QCOMPARE(Module1.PictureTextMode, CardKind::Text);
        QCOMPARE(Module1.RandomSeqMode, CardOrder::Random);
        QCOMPARE(Module1.AutoManualMode, FlashMode::Auto);
        QVERIFY(prefModule.MyKeepScore);
    }

    // Keys the file lacks take their first-run values.
    void grammar_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("onscreen");
        QTest::addColumn<QString>("fontSize");

        // Keys are matched without regard to letter case.
        QTest::newRow("key in capitals")
            << QByteArray("#MODE StepThrough\n") << "StepThrough" << 70 << 10 << 5000 << "Normal";
        // Mode keeps only the text before the first comma, while MyFontSize keeps the whole value,
        // comma included.
        QTest::newRow("comma: Mode takes field 1, MyFontSize the whole value")
            << QByteArray("#Mode Random,extra\n#MyFontSize Up,One\n") << "Random" << 70 << 10 << 5000
            << "Up,One";
        // Only one blank separates the key from the value, so "#Mode  Random" gives " Random".
        QTest::newRow("two blanks keep the second in the value")
            << QByteArray("#Mode  Random\n") << " Random" << 70 << 10 << 5000 << "Normal";
        // With no comma, left reads as 0, not as its default of 10.
        QTest::newRow("position without comma")
            << QByteArray("#Window1Position 120\n") << "Random" << 120 << 0 << 5000 << "Normal";
        QTest::newRow("negative position")
            << QByteArray("#Window1Position -5,-7\n") << "Random" << -5 << -7 << 5000 << "Normal";
        // A leading sign is accepted, and the fraction and any trailing text are dropped, so
        // "+4500.9ms" gives 4500.
        QTest::newRow("number with sign and fraction")
            << QByteArray("#OnscreenTime +4500.9ms\n") << "Random" << 70 << 10 << 4500 << "Normal";
        // With no digits before the point, "-.9" and ".5x" both read as 0.
        QTest::newRow("fraction without its whole part")
            << QByteArray("#Window1Position -.9,.5x\n") << "Random" << 0 << 0 << 5000 << "Normal";
        // "12." reads as 12, and a lone "+" reads as 0.
        QTest::newRow("point without digits, and a sign alone")
            << QByteArray("#Window1Position 12.,+\n") << "Random" << 12 << 0 << 5000 << "Normal";
        // A value that is not a number gives 0, not the default 5000.
        QTest::newRow("value not a number")
            << QByteArray("#OnscreenTime abc\n") << "Random" << 70 << 10 << 0 << "Normal";
        // A line starting with an apostrophe, an unknown key and "#Mode" with no blank are all
        // skipped, and the following line still applies.
        QTest::newRow("comment, unknown key and # line without blank skipped")
            << QByteArray("'a comment\n#Nonsense 1\n#Mode\n#Mode StepThrough\n") << "StepThrough" << 70 << 10
            << 5000 << "Normal";
        // Reading stops at the empty line, so the position after it keeps its default.
        QTest::newRow("blank line ends the reading")
            << QByteArray(
                   "#Mode StepThrough\n#OnscreenTime 3000\n#MyFontSize UpOne\n\n#Window1Position 5,5\n")
            << "StepThrough" << 70 << 10 << 3000 << "UpOne";
        QTest::newRow("line starting with a space ends the reading")
            << QByteArray("#Mode Random\n #Window1Position 5,5\n") << "Random" << 70 << 10 << 5000
            << "Normal";
        // With a blank right after '#', the key is empty and matches nothing, so Mode keeps
        // "Random".
        QTest::newRow("blank right after # gives an empty key")
            << QByteArray("# Mode StepThrough\n") << "Random" << 70 << 10 << 5000 << "Normal";
        QTest::newRow("repeated key: the last wins") << QByteArray("#Mode Random\n#Mode StepThrough\n")
                                                     << "StepThrough" << 70 << 10 << 5000 << "Normal";
        // The byte-order mark is skipped, and a lone CR ends a line just as LF or CRLF does.
        QTest::newRow("CR line ends and a byte-order mark")
            << QByteArray("\xEF\xBB\xBF#Mode StepThrough\r#OnscreenTime 2000\r\n") << "StepThrough" << 70
            << 10 << 2000 << "Normal";
        // A value too large for int is clamped to INT_MAX.
        QTest::newRow("huge number is clamped")
            << QByteArray("#OnscreenTime 99999999999999\n") << "Random" << 70 << 10 << 2147483647 << "Normal";
        // Clamped to INT_MIN, which is written as -2147483647 - 1 because 2147483648 on its own is
        // not an int literal.
        QTest::newRow("huge negative number is clamped")
            << QByteArray("#Window1Position -99999999999999,1\n") << "Random" << int(-2147483647 - 1) << 1
            << 5000 << "Normal";
    }

    // "Banana", a missing value and an empty value leave Text and Random in place. "Manual,x"
    // reads as Manual, so mode words also use only the text before the comma.
    void modeWordsThatMeanNothingGiveFirstRunValues() {
        writePrefs("#PictureTextMode Banana\n#RandomSeqMode\n#RandomSeqMode \n#AutoManualMode Manual,x\n");
        prefModule.loadPrefs();
        QCOMPARE(Module1.PictureTextMode, CardKind::Text);
        QCOMPARE(Module1.RandomSeqMode, CardOrder::Random);
        QCOMPARE(Module1.AutoManualMode, FlashMode::Manual);
    }

    void grammar() {
        QFETCH(QByteArray, file);
        writePrefs(file);
        prefModule.loadPrefs();
        // QTEST compares against the data column with the given name.
        QTEST(prefModule.Mode, "mode");
        QTEST(prefModule.Window1Top, "top");
        QTEST(prefModule.Window1Left, "left");
        QTEST(Module1.OnscreenTime, "onscreen");
        QTEST(prefModule.MyFontSize, "fontSize");
    }

    // What cannot be read as a file gives the defaults, and is never read
    // (a pipe would block the start).
    void unreadableFileGivesDefaults_data() {
        QTest::addColumn<QString>("kind");
        // One row for each special file kind that support provides, plus a file whose read
        // permission is removed.
        for (const QString& kind : specialFileKinds())
            QTest::newRow(qPrintable(kind)) << kind;
        QTest::newRow("no read permission") << "unreadable";
    }
    void unreadableFileGivesDefaults() {
        QFETCH(QString, kind);
        QDir().mkpath(fake->folders.prefs);
        const QString path = preferencesFilePath();
        if (kind != u"unreadable") {
            QVERIFY(makeSpecialFile(path, kind));
        } else {
            writePrefs("#Mode StepThrough\n");
            // Clearing every permission should make the file unreadable. If it still opens, the
            // test cannot show this case and skips.
            QFile::setPermissions(path, {});
            if (QFile(path).open(QIODevice::ReadOnly))
                QSKIP("running as a user who reads every file");
        }
        prefModule.loadPrefs();
        // The StepThrough written above must not be read.
        QCOMPARE(prefModule.Mode, QString("Random"));
        QCOMPARE(Module1.OnscreenTime, 5000);
    }

    void saveRoundTripsHandEditedValues() {
        writePrefs("#Window1Position 200,300\n#Mode StepThrough\n#MyFontSize Up,One\n#RGBcolor 255,0,10\n");
        prefModule.loadPrefs();
        QVERIFY(prefModule.savePrefs());
        // readTextLines returns an optional, which is dereferenced here on the expectation that it
        // holds lines.
        const QStringList lines = *readTextLines(preferencesFilePath());
        // The file had four keys, but a save always writes the eleven fixed lines, using first-run
        // values for keys the file lacked.
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines[0], QString("#Window1Position 200,300"));
        QCOMPARE(lines[1], QString("#Mode StepThrough"));
        QCOMPARE(lines[2], QString("#OnscreenTime 5000"));
        QCOMPARE(lines[7], QString("#RGBcolor 255,0,10"));
        // The whole value "Up,One" survives, comma included.
        QCOMPARE(lines[9], QString("#MyFontSize Up,One"));
    }

    // A file in the program's own form is written back byte for byte; one
    // in another order or letter case comes back in that form.
    void filesComeBackInTheWrittenForm_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("written");
        const QByteArray firstRun =
            "#Window1Position 70,10\n#Mode Random\n#OnscreenTime 5000\n"
            "#PeriodBetweenFlashes 10000\n#PictureTextMode Text\n#RandomSeqMode Random\n"
            "#AutoManualMode Auto\n#RGBcolor 0,0,0\n#MyFontBold True\n"
            "#MyFontSize Normal\n#MyKeepScore True\n";
        // Every key differs from its default, so the later four keys are written too, after the
        // eleven lines.
        const QByteArray everyKeyChanged =
            "#Window1Position 120,340\n#Mode StepThrough\n#OnscreenTime 2500\n#PeriodBetweenFlashes 12000\n"
            "#PictureTextMode Picture\n#RandomSeqMode WeakCardsFirst\n#AutoManualMode Manual\n"
            "#RGBcolor 12,34,56\n#MyFontBold False\n#MyFontSize UpOne\n#MyKeepScore False\n"
            "#PauseWhenAway False\n#AwayMinutes 7\n#HoldForFullScreen False\n#ShowTrayIcon False\n";
        QTest::newRow("first run") << firstRun << firstRun;
        QTest::newRow("every key changed") << everyKeyChanged << everyKeyChanged;
        // Keys are matched ignoring case and written back in their own spelling and fixed order.
        // "false" reads as False, and the two non-default later keys follow the eleven lines.
        QTest::newRow("another order and letter case")
            << QByteArray(
                   "#SHOWTRAYICON false\n#awayminutes 7\n#mykeepscore false\n#onscreentime 2500\n"
                   "#Mode StepThrough\n#Window1Position 120,340\n")
            << QByteArray(
                   "#Window1Position 120,340\n#Mode StepThrough\n#OnscreenTime 2500\n"
                   "#PeriodBetweenFlashes 10000\n#PictureTextMode Text\n#RandomSeqMode Random\n"
                   "#AutoManualMode Auto\n#RGBcolor 0,0,0\n#MyFontBold True\n#MyFontSize Normal\n"
                   "#MyKeepScore False\n#AwayMinutes 7\n#ShowTrayIcon False\n");
        // Later lines override earlier ones, so every value ends at its first-run value and the
        // output equals firstRun.
        QTest::newRow("the last line of a key wins")
            << QByteArray("#Mode StepThrough\n#OnscreenTime 2500\n#mode Random\n#ONSCREENTIME 5000\n")
            << firstRun;
    }
    void filesComeBackInTheWrittenForm() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, written);
        writePrefs(file);
        prefModule.loadPrefs();
        QVERIFY(prefModule.savePrefs());
        QFile f(preferencesFilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), written);
    }

    // The later settings: absent keys give their defaults, and only values
    // other than the defaults are written, after the eleven lines.
    void laterSettings_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("pauseWhenAway");
        QTest::addColumn<int>("awayMinutes");
        QTest::addColumn<bool>("holdForFullScreen");
        QTest::addColumn<bool>("showTrayIcon");
        QTest::addColumn<QStringList>("written");  // after the eleven lines

        QTest::newRow("absent") << QByteArray("#Mode Random\n") << true << 3 << true << true << QStringList{};
        QTest::newRow("defaults written by hand")
            << QByteArray(
                   "#PauseWhenAway True\n#AwayMinutes 3\n#HoldForFullScreen True\n#ShowTrayIcon True\n")
            << true << 3 << true << true << QStringList{};
        // Lowercase "false" and the word "no" both read as False.
        QTest::newRow("all changed")
            << QByteArray(
                   "#pausewhenaway false\n#AWAYMINUTES 12\n#HoldForFullScreen False\n#ShowTrayIcon no\n")
            << false << 12 << false << false
            << QStringList{"#PauseWhenAway False", "#AwayMinutes 12", "#HoldForFullScreen False",
                           "#ShowTrayIcon False"};
        // AwayMinutes is clamped to 1 through 30: 90 becomes 30, 0 becomes 1, and "soon" reads as
        // 0 and so becomes 1. Each clamped value differs from the default of 3, so it is written.
        QTest::newRow("minutes above the range") << QByteArray("#AwayMinutes 90\n") << true << 30 << true
                                                 << true << QStringList{"#AwayMinutes 30"};
        QTest::newRow("minutes below the range")
            << QByteArray("#AwayMinutes 0\n") << true << 1 << true << true << QStringList{"#AwayMinutes 1"};
        QTest::newRow("minutes not a number") << QByteArray("#AwayMinutes soon\n") << true << 1 << true
                                              << true << QStringList{"#AwayMinutes 1"};
    }
    void laterSettings() {
        QFETCH(QByteArray, file);
        QFETCH(bool, pauseWhenAway);
        QFETCH(int, awayMinutes);
        QFETCH(bool, holdForFullScreen);
        QFETCH(bool, showTrayIcon);
        QFETCH(QStringList, written);

        writePrefs(file);
        prefModule.loadPrefs();
        QCOMPARE(prefModule.PauseWhenAway, pauseWhenAway);
        QCOMPARE(prefModule.AwayMinutes, awayMinutes);
        QCOMPARE(prefModule.HoldForFullScreen, holdForFullScreen);
        QCOMPARE(prefModule.ShowTrayIcon, showTrayIcon);
        QVERIFY(prefModule.savePrefs());
        const QStringList lines = *readTextLines(preferencesFilePath());
        // The eleven fixed lines always come first, and MyKeepScore stays the eleventh of them.
        QCOMPARE(lines.size(), 11 + written.size());
        QCOMPARE(lines.mid(11), written);
        QCOMPARE(lines[10], QString("#MyKeepScore True"));

        // Read back, they give the same settings.
        prefModule = {};
        prefModule.loadPrefs();
        QCOMPARE(prefModule.PauseWhenAway, pauseWhenAway);
        QCOMPARE(prefModule.AwayMinutes, awayMinutes);
        QCOMPARE(prefModule.HoldForFullScreen, holdForFullScreen);
        QCOMPARE(prefModule.ShowTrayIcon, showTrayIcon);
    }

    // Whatever stops the write, the previous file stays byte for byte and
    // the caller learns why.
    void failedSaveKeepsThePreviousFile_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("open fails") << "open";
        QTest::newRow("write fails") << "write";
        QTest::newRow("flush fails (a full disk)") << "flush";
        QTest::newRow("commit fails") << "commit";
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("real full disk") << "full";
    }
    void failedSaveKeepsThePreviousFile() {
        QFETCH(QString, how);
        const QByteArray old = "#Mode StepThrough\n";
        // The read-only and full-disk cases need a small mounted file system over the preferences
        // folder.
        std::optional<SmallTmpfs> disk;
        if (how == u"read-only" || how == u"full")
            disk.emplace(fake->folders.prefs, 64);
        writePrefs(old);
        // Random differs from the StepThrough in the old file, so a save that went through would
        // change the bytes.
        prefModule.Mode = "Random";
        std::optional<WriteFaultForTesting> fault;
        const QMap<QString, WriteStage> stages{{"open", WriteStage::Open},
                                               {"write", WriteStage::Write},
                                               {"flush", WriteStage::Flush},
                                               {"commit", WriteStage::Commit}};
        if (stages.contains(how)) {
            // The injected fault makes the save fail at the named stage.
            fault.emplace(stages[how]);
        } else if (how == u"full") {
            // When mounting is impossible, the real full-disk case cannot run.
            if (!disk->mounted())
                QSKIP("no tmpfs can be mounted here");
            disk->fill();
        } else if (!disk->makeReadOnly()) {
            // No mount: a folder without write permission, which root ignores.
            QFile::setPermissions(fake->folders.prefs, QFile::ReadOwner | QFile::ExeOwner);
            // If writing into the folder still works, as it does for root, the read-only case
            // cannot be shown and the test skips.
            QFile probe(fake->folders.prefs + "/probe");
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("running as a user who writes everywhere, where no tmpfs can be mounted");
            }
        }
        const FileStatus saved = prefModule.savePrefs();
        QVERIFY(!saved.ok());
        QVERIFY(!saved.error().isEmpty());
        // Restores write permission so the file can be read back and the folder removed
        // afterwards.
        QFile::setPermissions(fake->folders.prefs, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile f(preferencesFilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
    }

    // A file where the preferences folder should be stops root too.
    void fileWhereTheFolderShouldBe() {
        // Creates only the parent, then puts a one-byte file at the folder's path, so savePrefs
        // cannot create the folder.
        QDir().mkpath(QFileInfo(fake->folders.prefs).absolutePath());
        QFile blocker(fake->folders.prefs);
        QVERIFY(blocker.open(QIODevice::WriteOnly) && blocker.write("x") == 1);
        blocker.close();
        const FileStatus saved = prefModule.savePrefs();
        QVERIFY(!saved.ok());
        QVERIFY(!saved.error().isEmpty());
        // The blocking file is left as it was: still a file, one byte long.
        QVERIFY(QFileInfo(fake->folders.prefs).isFile());
        QCOMPARE(QFileInfo(fake->folders.prefs).size(), 1);
    }
};

RECALLO_TEST_MAIN(PrefModuleTest)
#include "test_prefModule.moc"
