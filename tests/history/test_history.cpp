/*
 * Tests the score history file, the memory file of each card and the weak-cards-first order. Most
 * tests press Control Panel buttons through press and then read the files back. init starts the
 * fixture with the phrases A, B and C and clears the fake message list, and cleanup finishes it. A
 * test of what is found on disk at start-up finishes that fixture, makes a new FreshProgram,
 * writes the file and calls startWithDataFiles. Others call CardMemory, RecallModel or
 * weakFirstOrder directly with fixed dates, and one replaces studyLog().clock so that time between
 * runs is set by the test.
 */
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <map>

#include "control_panel/RunFixture.h"
#include "history/CardMemory.h"
#include "history/ScoreHistory.h"
#include "history/StudyLog.h"
#include "prefs/ModeWords.h"
#include "support/SpecialFiles.h"
#include "support/TestMain.h"

// The score history, the memory of each card and the weak-cards-first
// order, through the Control Panel as the user drives it.
class HistoryTest : public QObject {
    Q_OBJECT

    RunFixture f;

    Window1& w1() { return f.panel(); }
    // Read by the lambda installed as studyLog().clock, so moving this field moves the study log's
    // time.
    QDateTime clock;  // the study log's clock in the tests that set it

    // A file that cannot be opened reads as no bytes.
    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The parent folder is made first, since a fresh program may not have its data folder yet.
    // Truncate replaces whatever was there.
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Presses: "run" (Start or Stop), "next", "wrong" (Incorrect) or
    // "flash" (the automatic timer).
    void press(const QStringList& presses) {
        // A name not listed is skipped without a word.
        for (const QString& p : presses) {
            if (p == u"run")
                w1().MyRun->click();
            else if (p == u"next")
                w1().NextFlash->click();
            else if (p == u"wrong")
                w1().WrongAnswer->click();
            else if (p == u"flash")
                f.setup().FlashTimer->fire();
        }
    }

    // Sets text cards and the given order, then ticks Manual or Auto and KeepScore. It must come
    // before the "run" press that starts the run.
    void useRun(bool manual, bool keepScore, CardOrder order = CardOrder::StepThrough) {
        Module1.PictureTextMode = CardKind::Text;
        Module1.RandomSeqMode = order;
        (manual ? w1().Manual : w1().Auto)->setChecked(true);
        w1().KeepScore->setChecked(keepScore);
    }

    // Start-up on the files as they are, once the data files are read and
    // what was wrong with them told.
    void startWithDataFiles() {
        f.start();
        // QTRY_VERIFY waits until the study log has read its files. The posted events are then
        // delivered, so whatever start-up posted has run before the test looks at the messages.
        QTRY_VERIFY(studyLog().loaded());
        QCoreApplication::sendPostedEvents();
    }

    // The fixed end time and settings make two records built alike compare equal; only the counts
    // vary.
    static RunRecord run(int shown, int correct, int incorrect, int percent) {
        return {QDateTime(QDate(2026, 12, 1), QTime(9, 30, 5)),
                CardKind::Text,
                FlashMode::Manual,
                CardOrder::Random,
                shown,
                correct,
                incorrect,
                percent};
    }

private Q_SLOTS:
    void init() {
        f.start();
        f.setPhrases({{"A", "a"}, {"B", "b"}, {"C", "c"}});
        f.fake->dialogs.messages.clear();
    }
    void cleanup() { f.finish(); }

    // ---- The history ----

    void runsGoIntoTheHistory_data() {
        // The percentage is correct out of correct plus incorrect: one right and one wrong give
        // 50, one wrong alone gives 0.
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("keepScore");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("expected");  // shown/correct/incorrect/percent; empty: no line

        // Start shows A at once in a manual run.
        QTest::newRow("manual: A missed, B right, C unanswered at Stop")
            << true << true << QStringList{"run", "wrong", "next", "next", "run"} << "3/1/1/50";
        // The third next shows a fourth card and scores C right, so 4 are shown, 3 are right and
        // the fourth is still unanswered at Stop.
        QTest::newRow("manual: all right")
            << true << true << QStringList{"run", "next", "next", "next", "run"} << "4/3/0/100";
        // An automatic run shows its first card at the first flash, and the second flash scores it
        // right.
        QTest::newRow("automatic: two flashes, the first right")
            << false << true << QStringList{"run", "flash", "flash", "run"} << "2/1/0/100";
        QTest::newRow("stopped before the first score") << true << true << QStringList{"run", "run"} << "";
        QTest::newRow("automatic, stopped before the first card")
            << false << true << QStringList{"run", "run"} << "";
        QTest::newRow("scoring off") << true << false << QStringList{"run", "next", "next", "run"} << "";
        // A card marked incorrect makes a record even with scoring off; passed cards still count
        // nothing.
        QTest::newRow("scoring off, but a card marked incorrect")
            << true << false << QStringList{"run", "wrong", "next", "run"} << "2/0/1/0";
        // Each Stop writes its own line, in the order the runs ended.
        QTest::newRow("two runs, two lines")
            << true << true << QStringList{"run", "next", "run", "run", "wrong", "run"}
            << "2/1/0/100 1/0/1/0";
    }
    void runsGoIntoTheHistory() {
        QFETCH(bool, manual);
        QFETCH(bool, keepScore);
        QFETCH(QStringList, presses);
        QFETCH(QString, expected);
        useRun(manual, keepScore);
        // One second early, so a run that ends within the same second still falls inside the time
        // range.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        press(presses);
        QVERIFY(!w1().runInProgress());

        // On the disk as soon as the run ends: nothing waits for the quit.
        const FileResult<DataRead<RunRecord>> read = readHistory(historyFilePath());
        QVERIFY(read);
        QCOMPARE(read->damagedLines, 0);
        QStringList got;
        for (const RunRecord& r : read->entries) {
            got << QStringLiteral("%1/%2/%3/%4").arg(r.shown).arg(r.correct).arg(r.incorrect).arg(r.percent);
            QCOMPARE(r.kind, CardKind::Text);
            QCOMPARE(r.mode, manual ? FlashMode::Manual : FlashMode::Auto);
            // The order is StepThrough because useRun was called with its default order.
            QCOMPARE(r.order, CardOrder::StepThrough);
            QVERIFY(r.end >= before && r.end <= QDateTime::currentDateTime().addSecs(1));
        }
        QCOMPARE(got.join(u' '), expected);
        // A run that records nothing makes no file at all; the first record makes the file with
        // its header line.
        if (expected.isEmpty())
            QVERIFY(!QFileInfo::exists(historyFilePath()));
        else
            QVERIFY(fileBytes(historyFilePath()).startsWith(historyHeader().toUtf8() + '\n'));
        // A normal run tells the user nothing.
        QVERIFY(f.fake->dialogs.messages.isEmpty());
    }

    void quittingDuringARunRecordsIt() {
        useRun(true, true);
        press({"run", "next", "wrong"});
        // Quitting during the run, after A was passed and B was marked wrong, still records one
        // right and one wrong.
        App().quitApplication(App::QuitBy::NoPerson);
        const auto read = readHistory(historyFilePath());
        QVERIFY(read);
        QCOMPARE(read->entries.size(), 1);
        QCOMPARE(read->entries[0].correct, 1);
        QCOMPARE(read->entries[0].incorrect, 1);
    }

    // A crash between runs, or in the middle of writing a line: the lines
    // written before are whole, the cut line is skipped, later runs are read.
    void aCrashLosesNoEarlierRecord_data() {
        // Each row appends the bytes a crash might leave after the first record, and then the
        // second record is appended.
        QTest::addColumn<QByteArray>("leftByTheCrash");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("damaged");
        QTest::newRow("between runs") << QByteArray() << 2 << 0;
        QTest::newRow("in the middle of a line") << QByteArray("2026-12-01 10:00:00\tText\tMan") << 2 << 1;
        // The whole text of a line with no line end after it: the next append must end that line
        // first instead of running on, so it counts as a third good record.
        QTest::newRow("after a line's text, before its end")
            << QByteArray("2026-12-01 10:00:00\tText\tManual\tRandom\t1\t1\t0\t100") << 3 << 0;
        // A lone CR left behind is not counted as a damaged line.
        QTest::newRow("after a CR line end") << QByteArray("\r") << 2 << 0;
    }
    void aCrashLosesNoEarlierRecord() {
        QFETCH(QByteArray, leftByTheCrash);
        const QString path = historyFilePath();
        const RunRecord first = run(5, 4, 1, 80);
        const RunRecord second = run(3, 0, 3, 0);
        QVERIFY(appendRun(path, first));
        const QByteArray afterFirst = fileBytes(path);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write(leftByTheCrash);
        }
        QVERIFY(appendRun(path, second));
        // The bytes after the first append must still be the start of the file, so an append never
        // rewrites what is there.
        QVERIFY(fileBytes(path).startsWith(afterFirst));
        const auto read = readHistory(path);
        QVERIFY(read);
        QFETCH(int, runs);
        QFETCH(int, damaged);
        QCOMPARE(read->entries.size(), runs);
        QCOMPARE(read->entries.first(), first);
        QCOMPARE(read->entries.last(), second);
        QCOMPARE(read->damagedLines, damaged);
    }

    // A file edited by hand: the program starts, says what it skipped, and
    // appends the next run after what is there.
    void aDamagedHistoryIsToldAtStart_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("goodRuns");
        QTest::addColumn<int>("damaged");
        const QByteArray header = historyHeader().toUtf8() + '\n';
        const QByteArray good = "2026-12-01 09:30:05\tText\tManual\tRandom\t5\t4\t1\t80\n";
        QTest::newRow("whole") << header + good + good << 2 << 0;
        // A file without the header line is still read.
        QTest::newRow("no header") << good << 1 << 0;
        QTest::newRow("a line of nonsense") << header + good + "hello world\n" + good << 2 << 1;
        QTest::newRow("a field too few")
            << header + "2026-12-01 09:30:05\tText\tManual\t5\t4\t1\t80\n" + good << 1 << 1;
        QTest::newRow("a number that is none")
            << header + "2026-12-01 09:30:05\tText\tManual\tRandom\tfive\t4\t1\t80\n"
            << 0 << 1;
        QTest::newRow("a date that is none")
            << header + "yesterday\tText\tManual\tRandom\t5\t4\t1\t80\n" + good << 1 << 1;
        QTest::newRow("a percentage over 100")
            << header + "2026-12-01 09:30:05\tText\tManual\tRandom\t5\t4\t1\t180\n"
            << 0 << 1;
        // The length is given because the literal holds a zero byte. Its two lines are the garbage
        // before the first newline and the \x7f line.
        QTest::newRow("binary garbage")
            << QByteArray("\x00\x01\xff\xfe\x80garbage\n\x7f\n", 15) + good << 1 << 2;
        // An order value the program does not know is still read as a good record, not skipped.
        QTest::newRow("an order of a later version")
            << header + "2026-12-01 09:30:05\tPicture\tAuto\tSomeday\t5\t4\t1\t80\n"
            << 1 << 0;
    }
    void aDamagedHistoryIsToldAtStart() {
        QFETCH(QByteArray, content);
        QFETCH(int, goodRuns);
        QFETCH(int, damaged);
        // A new FreshProgram is made before the file is written, so that start-up reads this
        // content.
        f.finish();
        f.fake = std::make_unique<FreshProgram>();
        writeFile(historyFilePath(), content);
        startWithDataFiles();
        QVERIFY(w1().isVisible());
        const QStringList told = f.fake->dialogs.messages;
        if (damaged == 0) {
            QCOMPARE(told, QStringList());
        } else {
            QCOMPARE(told.size(), 1);
            QVERIFY2(told[0].contains(QDir::toNativeSeparators(historyFilePath())), qPrintable(told[0]));
            QVERIFY2(told[0].contains(QStringLiteral("damaged lines")), qPrintable(told[0]));
            QVERIFY2(told[0].contains(QStringLiteral("lines skipped: %1").arg(damaged)), qPrintable(told[0]));
        }

        f.setPhrases({{"A", "a"}, {"B", "b"}});
        useRun(true, true);
        press({"run", "next", "run"});
        // The next run is appended after the content as it was, so the damaged lines stay in the
        // file and are skipped again on the next read.
        QVERIFY(fileBytes(historyFilePath()).startsWith(content));
        const auto read = readHistory(historyFilePath());
        QVERIFY(read);
        QCOMPARE(read->entries.size(), goodRuns + 1);
        QCOMPARE(read->damagedLines, damaged);
    }

    // Whatever is found at the place of a data file, the user is told,
    // nothing readable is lost, and the runs after it are kept.
    void dataFilesSurviveWhatIsFoundThere_data() {
        // Seven cases for each of the two files. The first four make a file that cannot be read at
        // all, the next two a readable file with one bad line, and the last a line with extra
        // trailing columns, which is read with no message.
        QTest::addColumn<QString>("file");  // "history" or "cards"
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("told");  // part of the message; empty: none
        for (const QString file : {"history", "cards"}) {
            const auto row = [&](const char* found, const char* told) {
                QTest::addRow("%s: %s", qPrintable(file), found) << file << QString(found) << QString(told);
            };
            row("too large", "could not be read");
            row("no permission", "could not be read");
            row("a folder", "could not be read");
            row("a pipe", "could not be read");
            row("a bad byte", "lines skipped: 1");
            row("a line cut short", "lines skipped: 1");
            row("a line with the columns of a later version", "");
        }
    }

    void dataFilesSurviveWhatIsFoundThere() {
        QFETCH(QString, file);
        QFETCH(QString, found);
        QFETCH(QString, told);
        // Root ignores file modes, so the no-permission case cannot be built.
        if (found == "no permission" && ::geteuid() == 0)
            QSKIP("root reads every file");
        const bool history = file == "history";
        // The card's name café is not ASCII, so its reading as UTF-8 is checked too; the same card
        // is played in the run below.
        const QString goodLine =
            history ? "2026-12-01 09:30:05\tText\tManual\tRandom\t5\t4\t1\t80"
                    : "Text\tcafé\t3\t1\t4.5\t5.2\t2026-12-01 09:00:00\t2026-12-01 09:00:00\tG";
        const QByteArray header =
            (history
                 ? historyHeader()
                 : QString(
                       "cards\tcard\tshown\tmissed\tstability\tdifficulty\tlast review\tlast seen\trecent"))
                .toUtf8();
        // Each bad-byte line holds a byte that is not valid UTF-8.
        QByteArray odd;
        if (found == "a bad byte")
            odd = history ? "2026-12-02 09:30:05\tText\tManual\tRandom\t5\t4\t1\t8\xff\n"
                          : "Text\tna\xefve\t3\t1\t\t\t\t2026-12-01 09:00:00\t\n";
        else if (found == "a line cut short")
            odd = history ? "2026-12-02 09:30:05\tText\tMan\n" : "Text\tZ\t3\n";
        else if (found == "a line with the columns of a later version")
            odd = (goodLine + "\tlater\tcolumns\n").toUtf8();
        // Header, a good line, the odd line, a good line: the history holds 3 good records when
        // the odd line is read, and 2 when it is skipped.
        const QByteArray content = header + '\n' + goodLine.toUtf8() + '\n' + odd + goodLine.toUtf8() + '\n';

        f.finish();
        f.fake = std::make_unique<FreshProgram>();
        const QString path = history ? historyFilePath() : cardMemoryFilePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (found == "too large") {
            writeFile(path, content);
            // truncate lengthens the file with zero bytes until it is one byte over
            // DefaultMaxTextFileBytes.
            QVERIFY(::truncate(QFile::encodeName(path).constData(), DefaultMaxTextFileBytes + 1) == 0);
        } else if (found == "a folder") {
            QVERIFY(QDir().mkpath(path + "/inside"));
        } else if (found == "a pipe") {
            QVERIFY(makeSpecialFile(path, "pipe"));
        } else {
            writeFile(path, content);
            // Only the owner's write permission is left, so the file cannot be read.
            if (found == "no permission")
                QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }
        // Taken before start-up, so the copy that was moved aside can be compared with what was
        // there.
        const bool wasFolder = QFileInfo(path).isDir();
        const qint64 size = QFileInfo(path).size();
        startWithDataFiles();

        const QStringList messages = f.fake->dialogs.messages;
        if (told.isEmpty()) {
            QCOMPARE(messages, QStringList());
        } else {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].contains(told) && messages[0].contains(QDir::toNativeSeparators(path)),
                     qPrintable(messages[0]));
        }
        // What could not be read went aside whole, and the message says where.
        QString aside;
        if (told == "could not be read") {
            // 13 is the length of "moved it to “", opening quote included, so a missing lead-in
            // gives −1 + 13 = 12 and fails the next check; the path runs up to the closing quote.
            const qsizetype from = messages[0].indexOf("moved it to “") + 13;
            QVERIFY2(from >= 13, qPrintable(messages[0]));
            aside = messages[0].mid(from, messages[0].indexOf("”", from) - from);
            const QFileInfo moved(aside);
            QCOMPARE(moved.isDir(), wasFolder);
            QCOMPARE(moved.size(), size);
            QVERIFY(!QFileInfo::exists(path));
        }

        // A run after it writes both files.
        f.setPhrases({{"A", "a"}, {"café", "c"}});
        // The run after start-up must add no new message.
        useRun(true, true);
        press({"run", "next", "next", "run"});
        QCOMPARE(f.fake->dialogs.messages, messages);
        QVERIFY(readHistory(historyFilePath()));
        if (history) {
            const QByteArray written = fileBytes(historyFilePath());
            if (aside.isEmpty())
                QVERIFY(written.startsWith(content));
            else
                QVERIFY(written.startsWith(historyHeader().toUtf8() + '\n'));
            // Records before this run: 0 when the file went aside, 3 when the extra-columns line
            // was read as good, and otherwise 2, the good lines on each side of the skipped one.
            const int earlier = aside.isEmpty() ? (told.isEmpty() ? 3 : 2) : 0;
            QCOMPARE(readHistory(historyFilePath())->entries.size(), earlier + 1);
        } else {
            // Makes the study log read its files again, as the next start would.
            resetStudyLog();
            const auto cafe = studyLog().memory().find(CardKind::Text, "café");
            QVERIFY(cafe);
            // Three times before, once in this run, unless the old file went aside.
            QCOMPARE(cafe->shown, aside.isEmpty() ? 4 : 1);
            QCOMPARE(studyLog().problems(), QStringList());
            // A file with a skipped line stays in its place, and a copy of it as it was is kept.
            // The message names the copy after "is kept in “", whose 12 characters are skipped the
            // same way.
            if (!told.isEmpty() && aside.isEmpty()) {
                // The damaged file as it was is kept beside.
                const qsizetype from = messages[0].indexOf("is kept in “") + 12;
                QVERIFY2(from >= 12, qPrintable(messages[0]));
                QCOMPARE(fileBytes(messages[0].mid(from, messages[0].indexOf("”", from) - from)), content);
            }
        }
    }

    // Both a text card with the fixed run and a picture card of an automatic, weak-first run must
    // parse back to equal records.
    void historyLinesRoundTrip() {
        for (const RunRecord& r :
             {run(1, 1, 0, 100), RunRecord{QDateTime(QDate(2027, 1, 2), QTime(23, 59, 59)), CardKind::Picture,
                                           FlashMode::Auto, CardOrder::WeakFirst, 40, 13, 27, 32}}) {
            QCOMPARE(parseHistoryLine(historyLine(r)), std::optional<RunRecord>(r));
        }
    }

    void dataFileTimesAreLocalAndFixedWidth() {
        QCOMPARE(dataFileTime(QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5))),
                 QStringLiteral("2027-01-02 03:04:05"));
        // A UTC time is written as its local time and read back equal to that local time, so the
        // file carries no time zone.
        const QDateTime utc(QDate(2026, 6, 30), QTime(23, 59, 59), Qt::UTC);
        QCOMPARE(dataFileTime(utc), utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QCOMPARE(parseDataFileTime(dataFileTime(utc)), utc.toLocalTime());
    }

    // Lines end with CR LF, and none of these fields needs quoting.
    void csvExportQuotesWhatNeedsIt() {
        const QByteArray csv = historyCsv({run(5, 4, 1, 80)});
        QCOMPARE(csv, QByteArray("end,cards,run,order,shown,correct,incorrect,percent\r\n"
                                 "2026-12-01 09:30:05,Text,Manual,Random,5,4,1,80\r\n"));
    }

    // Reading the memory first makes the study log read its files before the folder is put at the
    // history's path, so the failure comes when the run is written, not at reading.
    void aHistoryThatCannotBeWrittenIsTold() {
        // A folder where the file should be, once the files were read.
        studyLog().memory();
        QDir().mkpath(historyFilePath());
        useRun(true, true);
        press({"run", "next", "run"});
        // One message about the score history, and the run has still ended.
        QCOMPARE(f.fake->dialogs.messages.size(), 1);
        QVERIFY(f.fake->dialogs.messages[0].contains(QStringLiteral("score history")));
        QVERIFY(!w1().runInProgress());
    }

    // ---- What each card taught ----

    void runsTeachTheCardMemory() {
        useRun(true, true);
        press({"run", "wrong", "next", "next", "run"});  // A missed, B right, C seen
        const CardMemory& memory = studyLog().memory();
        const auto a = memory.find(CardKind::Text, "A");
        const auto b = memory.find(CardKind::Text, "B");
        const auto c = memory.find(CardKind::Text, "C");
        QVERIFY(a && b && c);
        // Each card was shown once; only A was missed.
        QCOMPARE((std::array{a->shown, a->missed, b->shown, b->missed, c->shown, c->missed}),
                 (std::array{1, 1, 1, 0, 1, 0}));
        // A's first answer was wrong and B's right, so each gets the model's starting stability
        // for its answer, and the miss leaves A harder than B.
        QCOMPARE(a->memory.stability, RecallModel::initialStability(false));
        QCOMPARE(b->memory.stability, RecallModel::initialStability(true));
        QVERIFY(a->memory.difficulty > b->memory.difficulty);
        // C went by unanswered when the run stopped: seen, but not scored.
        QVERIFY(!c->memory.known());
        QVERIFY(c->lastSeen.isValid());

        // Read back by the next start, as it was.
        resetStudyLog();
        // The reread entries are compared whole, so every field must come back as it was.
        QCOMPARE(studyLog().memory().find(CardKind::Text, "A"), a);
        QCOMPARE(studyLog().memory().find(CardKind::Text, "B"), b);
        QCOMPARE(studyLog().memory().find(CardKind::Text, "C"), c);
    }

    void cardMemoryFileRoundTrip() {
        CardMemory memory;
        const QDateTime when(QDate(2026, 11, 30), QTime(8, 0, 0));
        // Tab, newline, backslash, an empty name, letters outside ASCII and a CR must all survive
        // writing and parsing.
        const QStringList odd{"tab\there", "two\nlines", "back\\slash \\t", "", "Ünïcödé ✓", "cr\rend"};
        for (const QString& card : odd) {
            memory.seen(CardKind::Text, card, when);
            memory.answered(CardKind::Text, card, false, when);
        }
        // Many exposures: stability, difficulty and the kept outcomes of a
        // card with a history.
        for (int day = 0; day < 20; ++day) {
            memory.seen(CardKind::Picture, "Dog.jpg", when.addDays(day));
            memory.answered(CardKind::Picture, "Dog.jpg", day % 3 != 0, when.addDays(day).addSecs(day * 37));
        }
        memory.seen(CardKind::Text, "seen only", when);
        const QByteArray bytes = memory.fileBytes();
        QVERIFY(bytes.startsWith(
            "cards\tcard\tshown\tmissed\tstability\tdifficulty\tlast review\tlast seen\trecent\n"));
        const DataRead<CardEntry> read = CardMemory::parse(QString::fromUtf8(bytes));
        QCOMPARE(read.damagedLines, 0);
        // The six odd names, "seen only", and Dog.jpg as a picture card.
        QCOMPARE(read.entries.size(), odd.size() + 2);
        // In order of the cards, so that a save changes only the lines of cards that changed.
        QStringList order;
        for (const CardEntry& e : read.entries)
            if (e.kind == CardKind::Text)
                order << e.card;
        // Sorted only among the text cards; the picture card is left out of this list.
        QVERIFY(std::is_sorted(order.cbegin(), order.cend()));
        CardMemory back;
        for (const CardEntry& e : read.entries)
            back.add(e);
        for (const QString& card : odd + QStringList{"seen only"})
            QCOMPARE(back.find(CardKind::Text, card), memory.find(CardKind::Text, card));
        QCOMPARE(back.find(CardKind::Picture, "Dog.jpg"), memory.find(CardKind::Picture, "Dog.jpg"));
        // After twenty answers, recent comes back holding RecentKept outcomes.
        QCOMPARE(back.find(CardKind::Picture, "Dog.jpg")->recent.size(), CardMemory::RecentKept);
        // The same name under another kind is a different card.
        QVERIFY(!back.find(CardKind::Text, "Dog.jpg"));
    }

    void damagedCardLinesAreSkipped_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("skipped");
        const QByteArray head =
            "cards\tcard\tshown\tmissed\tstability\tdifficulty\tlast review\tlast seen\trecent\n";
        const QByteArray good = "Text\tA\t3\t1\t2.5\t6\t2026-12-01 09:00:00\t2026-12-01 09:00:00\tDc\n";
        // clang-format off
        QTest::newRow("boxes: no such box")      << QByteArray("cards\tcard\tshown\tmissed\tbox\tlast seen\n"
                                                               "Text\tA\t3\t1\t1\t2026-12-01 09:00:00\n"
                                                               "Text\tB\t3\t1\t9\t2026-12-01 09:00:00\n") << 1;
        // The first two rows use the older layout with a box column; box 9 and the escape \q each
        // make one damaged line.
        QTest::newRow("boxes: no such escape")   << QByteArray("cards\tcard\tshown\tmissed\tbox\tlast seen\n"
                                                               "Text\tA\t3\t1\t1\t2026-12-01 09:00:00\n"
                                                               "Text\tbad\\q\t3\t1\t1\t2026-12-01 09:00:00\n") << 1;
        QTest::newRow("no such kind")            << head + good + "Sound\tC\t3\t1\t2.5\t6\t2026-12-01 09:00:00\t\t\n" << 1;
        QTest::newRow("cut short")               << head + good + "Text\tD\t3\n" << 1;
        // A stability of 0 or not a number, or a difficulty above 10, makes the line damaged.
        QTest::newRow("stability of 0")          << head + good + "Text\tD\t3\t1\t0\t6\t2026-12-01 09:00:00\t\t\n" << 1;
        QTest::newRow("stability not a number")  << head + good + "Text\tD\t3\t1\tnan\t6\t2026-12-01 09:00:00\t\t\n" << 1;
        QTest::newRow("difficulty above 10")     << head + good + "Text\tD\t3\t1\t2\t11\t2026-12-01 09:00:00\t\t\n" << 1;
        // A line with a stability and a difficulty but no last review is damaged.
        QTest::newRow("model without a review")  << head + good + "Text\tD\t3\t1\t2\t5\t\t\t\n" << 1;
        QTest::newRow("outcome letter past j")   << head + good + "Text\tD\t3\t1\t2\t5\t2026-12-01 09:00:00\t\tAk\n" << 1;
        // A negative shown count and "yesterday" as a date make two damaged lines around the good
        // one.
        QTest::newRow("two damaged lines")       << head + "Text\tD\t-3\t1\t\t\t\t\t\n" + good + "Text\tE\t3\t1\t2\t5\tyesterday\t\t\n" << 2;
        // clang-format on
    }
    void damagedCardLinesAreSkipped() {
        QFETCH(QByteArray, content);
        QFETCH(int, skipped);
        f.finish();
        f.fake = std::make_unique<FreshProgram>();
        writeFile(cardMemoryFilePath(), content);
        startWithDataFiles();
        QCOMPARE(f.fake->dialogs.messages.size(), 1);
        QVERIFY(f.fake->dialogs.messages[0].contains(QStringLiteral("lines skipped: %1").arg(skipped)));
        // Every row leaves card A, shown 3 times, as the only card.
        QCOMPARE(studyLog().memory().size(), 1);
        QCOMPARE(studyLog().memory().find(CardKind::Text, "A")->shown, 3);

        // Started again before a run wrote the file: the copy kept the first
        // time is named again, and no second one is made.
        const QString told = f.fake->dialogs.messages[0];
        // Started again before any run: the same message, naming the same kept copy.
        resetStudyLog();
        f.fake->dialogs.messages.clear();
        discardProgramWindows();
        startWithDataFiles();
        QCOMPARE(f.fake->dialogs.messages, QStringList{told});
        // Still one cards-damaged-* file, and it holds the content as it was written.
        const QStringList kept =
            QFileInfo(cardMemoryFilePath()).dir().entryList({"cards-damaged-*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QVERIFY2(told.contains(kept[0]), qPrintable(told));
        QCOMPARE(fileBytes(QFileInfo(cardMemoryFilePath()).dir().filePath(kept[0])), content);
    }

    // A file of the boxes of earlier versions is read with its counts, its
    // boxes become a model, and it is written anew at the end of a run.
    void aBoxedFileIsConverted() {
        f.finish();
        f.fake = std::make_unique<FreshProgram>();
        writeFile(cardMemoryFilePath(),
                  "cards\tcard\tshown\tmissed\tbox\tlast seen\n"
                  "Text\tA\t4\t2\t3\t2026-12-01 09:00:00\n"
                  "Text\tB\t9\t0\t5\t2026-12-01 09:00:00\n"
                  "Text\tC\t5\t3\t1\t2026-12-01 09:00:00\n"
                  "Picture\tDog.jpg\t0\t0\t1\t\n");
        f.start();
        // The old layout with boxes is not damage, so nothing is told.
        QVERIFY(f.fake->dialogs.messages.isEmpty());
        const CardMemory& memory = studyLog().memory();
        QCOMPARE(memory.size(), 4);
        const QDateTime later(QDate(2026, 12, 5), QTime(9, 0));
        std::map<QString, double> recall;
        for (const QString card : {"A", "B", "C"}) {
            const auto stats = memory.find(CardKind::Text, card);
            QVERIFY(stats && stats->memory.known());
            recall[card] = *memory.predictedRecall(CardKind::Text, card, later);
        }
        QCOMPARE(
            (std::array{memory.find(CardKind::Text, "A")->shown, memory.find(CardKind::Text, "A")->missed}),
            (std::array{4, 2}));
        // A in box 3, B in box 5, C in box 1: four days later recall must run C < A < B, so a
        // higher box gives a stronger memory.
        QVERIFY(recall["C"] < recall["A"] && recall["A"] < recall["B"]);
        // Dog.jpg, never shown, gets no model.
        QVERIFY(!memory.find(CardKind::Picture, "Dog.jpg")->memory.known());

        useRun(true, true);
        press({"run", "next", "run"});
        const QByteArray bytes = fileBytes(cardMemoryFilePath());
        QVERIFY(bytes.startsWith("cards\tcard\tshown\tmissed\tstability\t"));
        // The run rewrites the file in the new layout, and Dog.jpg still has no model, so its five
        // model and date fields are written empty.
        QVERIFY(bytes.contains("\nPicture\tDog.jpg\t0\t0\t\t\t\t\t\n"));
    }

    // Cards that left the table are forgotten after a while; cards still
    // there are kept however long ago they were seen.
    void goneCardsAreForgottenAfterAWhile_data() {
        QTest::addColumn<bool>("inTable");
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<bool>("kept");
        QTest::newRow("in the table, seen a year ago") << true << 365 << true;
        QTest::newRow("gone, seen yesterday") << false << 1 << true;
        QTest::newRow("gone, seen 29 days ago") << false << 29 << true;
        // The limit lies between 29 and 31 days.
        QTest::newRow("gone, seen 31 days ago") << false << 31 << false;
    }
    void goneCardsAreForgottenAfterAWhile() {
        QFETCH(bool, inTable);
        QFETCH(int, daysAgo);
        QFETCH(bool, kept);
        const QDateTime now(QDate(2026, 12, 13), QTime(12, 0));
        CardMemory memory;
        memory.seen(CardKind::Text, "Old", now.addDays(-daysAgo));
        // forgetGone only touches the kind it is given, so a 400-day-old picture card of the same
        // name stays.
        memory.seen(CardKind::Picture, "Old", now.addDays(-400));  // another kind is not touched
        memory.forgetGone(CardKind::Text, inTable ? QSet<QString>{"Old"} : QSet<QString>{"New"}, now);
        QCOMPARE(memory.find(CardKind::Text, "Old").has_value(), kept);
        QVERIFY(memory.find(CardKind::Picture, "Old"));
    }

    void mostMissedComesFirst() {
        CardMemory memory;
        const QDateTime when(QDate(2026, 12, 1), QTime(9, 0));
        for (int i = 0; i < 30; ++i) {
            const QString card = QStringLiteral("card %1").arg(i);
            memory.seen(CardKind::Text, card, when);
            // Card i is missed i % 7 times, so its count runs from 0 to 6. The top 20 are the four
            // cards at each of 6, 5, 4, 3 and 2 misses, and cards never missed stay out.
            for (int m = 0; m < i % 7; ++m)
                memory.answered(CardKind::Text, card, false, when);
        }
        const QList<CardEntry> top = memory.mostMissed(20);
        QCOMPARE(top.size(), 20);
        QCOMPARE(top.first().stats.missed, 6);
        for (int i = 1; i < top.size(); ++i)
            QVERIFY(top[i - 1].stats.missed >= top[i].stats.missed);
        QVERIFY(top.last().stats.missed >= 1);
    }

    // ---- The memory model ----

    // Stability grows with right answers spaced out, and barely with those
    // of one sitting; a miss always takes it down.
    void stabilityFollowsTheAnswers_data() {
        // Each row gives a state before the answer and the days since its last review; the same
        // exposure is then scored once wrong and once right.
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("difficulty");
        QTest::addColumn<double>("elapsedDays");
        // clang-format off
        QTest::newRow("new-ish card, minutes later") << 0.2   << 8.0 << 0.005;
        QTest::newRow("new-ish card, a day later")   << 0.2   << 8.0 << 1.0;
        QTest::newRow("learnt card, an hour later")  << 10.0  << 4.0 << 0.04;
        QTest::newRow("learnt card, on time")        << 10.0  << 4.0 << 10.0;
        QTest::newRow("learnt card, long overdue")   << 10.0  << 4.0 << 200.0;
        QTest::newRow("easy card, a year later")     << 300.0 << 1.0 << 365.0;
        QTest::newRow("hard card, at once")          << 0.01  << 9.5  << 0.0;
        // clang-format on
    }
    void stabilityFollowsTheAnswers() {
        QFETCH(double, stability);
        QFETCH(double, difficulty);
        QFETCH(double, elapsedDays);
        const QDateTime last(QDate(2026, 12, 1), QTime(9, 0));
        const MemoryState state{stability, difficulty, last};
        // The days become milliseconds, so fractions of a day such as 0.005 keep their minutes.
        const QDateTime when = last.addMSecs(qint64(elapsedDays * 86400000));
        const MemoryState missed = RecallModel::afterExposure(state, when, false);
        const MemoryState right = RecallModel::afterExposure(state, when, true);
        QVERIFY2(missed.stability < stability, qPrintable(QString::number(missed.stability)));
        QVERIFY(right.stability >= stability);
        QVERIFY(missed.difficulty >= difficulty && right.difficulty <= difficulty);
        QCOMPARE(right.lastReview, when);
        // An answer inside one sitting is compared with the same right answer max(1, stability)
        // days after the last review. Its gain must be under half of that one's.
        if (elapsedDays < RecallModel::SameSittingDays) {
            // One sitting: far less than the same answer a day or more later.
            const MemoryState dayLater =
                RecallModel::afterExposure(state, last.addDays(std::max(1.0, stability)), true);
            QVERIFY2(
                right.stability - stability < (dayLater.stability - stability) / 2,
                qPrintable(QStringLiteral("%1 against %2").arg(right.stability).arg(dayLater.stability)));
        }
    }

    // The forgetting curve: sure at once, 90% after the stability, then falling.
    void recallFallsWithTime() {
        // recall(3, 0) is exactly 1 and recall(3, 3) is 0.9 within 1e-9. Each later time gives
        // less, but stays above zero.
        QCOMPARE(RecallModel::recall(3, 0), 1.0);
        QVERIFY(std::abs(RecallModel::recall(3, 3) - 0.9) < 1e-9);
        double before = 1;
        for (double days : {0.01, 1.0, 10.0, 100.0, 1000.0}) {
            const double r = RecallModel::recall(3, days);
            QVERIFY(r < before && r > 0);
            before = r;
        }
    }

    // ---- Weak cards first ----

    static void answer(CardMemory& memory, const QString& card, bool right, const QDateTime& when) {
        // Each answer is a sighting followed by its scoring at the same moment.
        memory.seen(CardKind::Text, card, when);
        memory.answered(CardKind::Text, card, right, when);
    }

    // Lowest predicted recall first, whatever the seed: a card missed and
    // passed a month ago, then one missed yesterday, then one answered right
    // two days ago; a card never missed, answered right many times days
    // apart, last. New cards come one after every three known ones.
    void weakestComeFirst() {
        const QDateTime now(QDate(2026, 12, 13), QTime(18, 0));
        CardMemory memory;
        // solid is answered right ten times, on the days 60, 54 and so on down to 6 before now.
        for (int day = 60; day >= 1; day -= 6)
            answer(memory, "solid", true, now.addDays(-day));
        answer(memory, "missed long ago", false, now.addDays(-40));
        answer(memory, "missed long ago", true, now.addDays(-30));
        answer(memory, "missed yesterday", true, now.addDays(-3));
        answer(memory, "missed yesterday", false, now.addDays(-1));
        answer(memory, "right once", true, now.addDays(-2));
        const QStringList cards{"new 1",          "solid", "right once", "new 2", "missed yesterday",
                                "missed long ago"};
        // The order must not depend on the seed: for a hundred seeds, only which new card comes
        // fourth may change.
        for (unsigned seed = 1; seed <= 100; ++seed) {
            std::mt19937 engine(seed);
            const std::vector<int> order = weakFirstOrder(cards, CardKind::Text, memory, now, {}, engine);
            QStringList names;
            for (int i : order)
                names << cards[i];
            QCOMPARE(names.size(), cards.size());
            QCOMPARE(names.mid(0, 3), (QStringList{"missed long ago", "missed yesterday", "right once"}));
            QVERIFY(names[3].startsWith(u"new"));
            QCOMPARE(names[4], QStringLiteral("solid"));
            QVERIFY(names[5].startsWith(u"new"));
        }
    }

    // The pattern of known (k) and new (n) cards, and the cards missed in
    // the run under way ahead of all.
    void newCardsComeAtASteadyRate_data() {
        QTest::addColumn<int>("known");
        QTest::addColumn<int>("fresh");
        QTest::addColumn<int>("missed");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("all new") << 0 << 5 << 0 << "nnnnn";
        QTest::newRow("all known") << 4 << 0 << 0 << "kkkk";
        // 8 known and 2 new cards: a new card after each three known ones, then the last two known
        // ones.
        QTest::newRow("more known") << 8 << 2 << 0 << "kkknkkknkk";
        // When the known cards run out, the rest of the new cards come together.
        QTest::newRow("more new") << 4 << 4 << 0 << "kkknknnn";
        // The two cards missed in the run come first, then the known and new cards keep the usual
        // pattern.
        QTest::newRow("missed in the run first") << 4 << 2 << 2 << "mmkkknkn";
    }
    void newCardsComeAtASteadyRate() {
        QFETCH(int, known);
        QFETCH(int, fresh);
        QFETCH(int, missed);
        QFETCH(QString, pattern);
        const QDateTime now(QDate(2026, 12, 13), QTime(18, 0));
        CardMemory memory;
        QStringList cards;
        QSet<QString> missedInRun;
        for (int i = 0; i < known; ++i) {
            cards << QStringLiteral("k%1").arg(i);
            // Known card i was last answered right i + 1 days ago.
            answer(memory, cards.last(), true, now.addDays(-1 - i));
        }
        for (int i = 0; i < missed; ++i) {
            cards << QStringLiteral("m%1").arg(i);
            // Missed minutes ago: by the model alone they would come last.
            answer(memory, cards.last(), true, now.addDays(-20));
            // Missed a minute ago and passed half a minute ago: missedInRun alone puts these cards
            // first.
            answer(memory, cards.last(), false, now.addSecs(-60));
            answer(memory, cards.last(), true, now.addSecs(-30));
            missedInRun.insert(cards.last());
        }
        for (int i = 0; i < fresh; ++i)
            cards << QStringLiteral("n%1").arg(i);
        std::mt19937 engine(7);
        const std::vector<int> order =
            weakFirstOrder(cards, CardKind::Text, memory, now, missedInRun, engine);
        QString kinds;
        // The first letter of each name, k, m or n, spells the pattern.
        for (int i : order)
            kinds += cards[i][0];
        QCOMPARE(kinds, pattern);
        // No index occurs twice, and the pattern's length fixes how many there are, so the order
        // holds each card once.
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    }

    // Among cards that rank the same, each place is equally likely: a
    // chi-square test over a seeded series (critical value at p = 0.001).
    void otherwiseTheChoiceIsUniform() {
        CardMemory memory;
        const QDateTime now(QDate(2026, 12, 13), QTime(18, 0));
        const QStringList cards{"a", "b", "weak", "c", "d", "e"};
        // weak is missed three times a day ago, so it must always take place 0.
        for (int i = 0; i < 3; ++i)
            answer(memory, "weak", false, now.addDays(-1));
        std::mt19937 engine(20261213);
        constexpr int Trials = 10000;
        for (int place = 1; place <= 2; ++place) {
            std::map<QString, int> seen;
            for (int t = 0; t < Trials; ++t) {
                const std::vector<int> order = weakFirstOrder(cards, CardKind::Text, memory, now, {}, engine);
                QCOMPARE(cards[order[0]], QStringLiteral("weak"));
                // Places 1 and 2 are counted separately, each over the five other cards. 10000
                // trials give 2000 expected per card.
                ++seen[cards[order[size_t(place)]]];
            }
            QCOMPARE(seen.size(), size_t(5));
            const double expected = Trials / 5.0;
            double chi2 = 0;
            for (const auto& [card, n] : seen)
                chi2 += (n - expected) * (n - expected) / expected;
            // Five cards mean four degrees of freedom, for which 18.47 is the critical value at p
            // = 0.001.
            QVERIFY2(chi2 < 18.47,
                     qPrintable(QStringLiteral("chi-square %1 at place %2").arg(chi2).arg(place)));
        }
    }

    // A manual run of six cards, one missed twice (it comes back as missed
    // cards do) and then passed: the next weak-cards-first run, minutes or
    // a day later, shows it first.
    void aCardMissedTwiceThenPassedComesFirstNextRun_data() {
        QTest::addColumn<int>("minutesLater");
        QTest::newRow("minutes later") << 10;
        QTest::newRow("a day later") << 24 * 60;
    }
    void aCardMissedTwiceThenPassedComesFirstNextRun() {
        QFETCH(int, minutesLater);
        clock = QDateTime(QDate(2026, 12, 13), QTime(17, 20));
        // From here on, the times stored for the cards are set by this test.
        studyLog().clock = [this] { return clock; };
        f.setPhrases({{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}, {"F", "f"}});
        useRun(true, true, CardOrder::StepThrough);
        press({"run"});
        int missed = 0;
        bool passed = false;
        // C is marked wrong the first two times it shows and passes the third time. The cap of 30
        // steps ends the loop if C never comes back.
        for (int step = 0; step < 30 && !passed; ++step) {
            if (Module1.TheText == u"C") {
                if (missed < 2) {
                    press({"wrong"});
                    ++missed;
                } else {
                    passed = true;  // the next card counts it right
                }
            }
            // 20 seconds between cards, as a user might take.
            clock = clock.addSecs(20);
            press({"next"});
        }
        QVERIFY(passed);
        press({"run"});
        const auto c = studyLog().memory().find(CardKind::Text, "C");
        QVERIFY(c);
        // C was shown three times and missed twice.
        QCOMPARE((std::array{c->shown, c->missed}), (std::array{3, 2}));

        // The next run starts 10 minutes or a day after Stop.
        clock = clock.addSecs(60 * minutesLater);
        useRun(true, true, CardOrder::WeakFirst);
        press({"run"});
        QCOMPARE(Module1.TheText, QStringLiteral("C"));
        press({"run"});
    }

    // Through the Control Panel: the Setup choice, a run of each mode shows
    // the weak card first; scoring and the missed turn work as in random order.
    void runsShowTheWeakCardFirst_data() {
        QTest::addColumn<bool>("manual");
        QTest::newRow("manual") << true;
        QTest::newRow("automatic") << false;
    }
    void runsShowTheWeakCardFirst() {
        QFETCH(bool, manual);
        f.setPhrases({{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}});
        // D was missed three times a day ago, so it ranks weakest of the five.
        for (int i = 0; i < 3; ++i)
            studyLog().memory().answered(CardKind::Text, "D", false,
                                         QDateTime::currentDateTime().addDays(-1));
        // Ticking Weak cards first sets the order at once, and closing Setup stores it as
        // WeakCardsFirst.
        f.setup().WeakCardsFirst->setChecked(true);
        QCOMPARE(Module1.RandomSeqMode, CardOrder::WeakFirst);
        f.setup().Win2Close->click();
        QCOMPARE(prefModule.Mode, QStringLiteral("WeakCardsFirst"));
        useRun(manual, true, CardOrder::WeakFirst);
        const QString step = manual ? "next" : "flash";

        // An automatic run shows its first card only at the first flash.
        press(manual ? QStringList{"run"} : QStringList{"run", "flash"});
        QCOMPARE(Module1.TheText, QStringLiteral("D"));
        // The first turn shows every card once, D missed again.
        QStringList turn{Module1.TheText};
        press({"wrong"});
        for (int i = 0; i < 4; ++i) {
            press({step});
            turn << Module1.TheText;
        }
        turn.sort();
        QCOMPARE(turn, (QStringList{"A", "B", "C", "D", "E"}));
        // D was marked wrong, and each of the four steps scored the card before it right: 3 right,
        // 1 wrong, and the fifth card still unanswered.
        QCOMPARE(w1().Correct->text(), QStringLiteral("3"));
        QCOMPARE(w1().Incorrect->text(), QStringLiteral("1"));
        if (!manual) {
            // The missed turn, then D leads the next turn again.
            press({"flash"});
            // The automatic run then shows D again in its turn of missed cards.
            QCOMPARE(Module1.TheText, QStringLiteral("D"));
            QCOMPARE(Module1.TablePointer, CardList::MissedPhrases);
        }
        press({step});
        // The next step starts a new turn of all the phrases, and D leads it again.
        QCOMPARE(Module1.TheText, QStringLiteral("D"));
        QCOMPARE(Module1.TablePointer, CardList::Phrases);
        press({"run"});
        const auto read = readHistory(historyFilePath());
        QVERIFY(read && read->entries.size() == 1);
        // The record keeps the weak-first order of the run.
        QCOMPARE(read->entries[0].order, CardOrder::WeakFirst);
    }
};

RECALLO_TEST_MAIN(HistoryTest)
#include "test_history.moc"
