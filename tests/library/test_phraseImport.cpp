/*
 * Tests how imported files from other programs become phrase rows, and what the Maintenance window
 * and the phrase file do with them. Each test runs against a FreshProgram that init creates and
 * cleanup destroys. writeImport puts bytes into that program's startup documents folder, and the
 * fake open-file dialog answers with the path queued in openFileAnswers. Messages the program
 * shows are collected in fake->dialogs.messages, so a test clears them before the step whose
 * messages it counts. initTestCase registers the menu handlers once, so menuCommand can reach
 * "PhrasesAppend".
 */
#include <QFile>
#include <QtTest>

#include "app/App.h"
#include "core/ImplicitInstance.h"
#include "library/Maintenance.h"
#include "library/PhraseImport.h"
#include "support/ProgramState.h"
#include "support/TestMain.h"

using Rows = QList<QStringList>;
// Declared as a metatype so a list of rows can be a QTest data column and be compared with
// QCOMPARE.
Q_DECLARE_METATYPE(Rows)

// Imports from other programs' files: each format's rows, the counts that
// are reported, and Load File (replaces) against Append Phrases (adds).
class PhraseImportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshProgram> fake;

    // The cells hold ranges into one shared text, two ranges per row (phrase, then answer). The
    // loop needs i + 1 < size, so a trailing odd range is dropped: five ranges give two rows.
    static Rows rowsOf(const TextCells& cells) {
        Rows rows;
        for (size_t i = 0; i + 1 < cells.cells.size(); i += 2) {
            const auto cell = [&](size_t c) {
                const TextCells::Range r = cells.cells[c];
                return cells.text.mid(r.from, r.length);
            };
            rows.append({cell(i), cell(i + 1)});
        }
        return rows;
    }
    // Reads columns 0 and 1 of every row, for comparison with the same Rows as the parser's
    // output.
    static Rows rowsOf(const ListBox& list) {
        Rows rows;
        for (int r = 0; r < list.ListCount(); ++r)
            rows.append({list.Cell(r, 0), list.Cell(r, 1)});
        return rows;
    }
    // Truncate means each call replaces the previous import.txt. The returned path is what the
    // tests queue as the open-file answer.
    QString writeImport(const QByteArray& bytes) {
        const QString path = fake->folders.startupDocuments + "/import.txt";
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return path;
    }

private Q_SLOTS:
    // Done once for all tests; menuCommand depends on these handlers being registered.
    void initTestCase() { App().registerMenuHandlers(); }
    // A new program per test, so tables, folders and queued dialog answers never carry over
    // between tests.
    void init() { fake = std::make_unique<FreshProgram>(); }
    void cleanup() { fake.reset(); }

    void formats_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("format");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QList<int>>("counts");  // read, cut, skipped, duplicates, header, flattened
        // Formats are stored as int because the enum is not a declared QTest column type.
        const int tabs = int(ImportReport::Format::Tabs), commas = int(ImportReport::Format::Commas),
                  semicolons = int(ImportReport::Format::Semicolons),
                  notes = int(ImportReport::Format::Notes);

        // The third column "extra" is dropped, quotes stay as text, a line without TAB gets an
        // empty answer, and the empty line is not counted as read: five lines give read 4.
        QTest::newRow("tabs: the phrase file's rules")
            << QByteArray("Hund\tdog\textra\n\"quoted\"\t x \nno tab\n\nafter the empty line\tkept\n") << tabs
            << Rows{{"Hund", "dog"}, {"\"quoted\"", " x "}, {"no tab", ""}, {"after the empty line", "kept"}}
            << QList<int>{4, 0, 0, 0, 0, 0};
        // The 60-character phrase is cut to 50 and the 40-character answer to 36; cut counts rows,
        // not cells, so it is 1.
        QTest::newRow("tabs: too long, cut")
            << QByteArray(QByteArray(60, 'p') + "\t" + QByteArray(40, 'a') + "\n") << tabs
            << Rows{{QString(50, 'p'), QString(36, 'a')}} << QList<int>{1, 1, 0, 0, 0, 0};
        // The second "a\t1" is a duplicate and is left out, but "a\t3" stays because its answer
        // differs: read 4 = added 3 + duplicates 1.
        QTest::newRow("tabs: duplicates left out")
            << QByteArray("a\t1\nb\t2\na\t1\na\t3\n") << tabs << Rows{{"a", "1"}, {"b", "2"}, {"a", "3"}}
            << QList<int>{4, 0, 0, 1, 0, 0};
        // Doubled quotes give one quote, and a quoted line break becomes a blank and counts as
        // flattened. The third field is ignored, the empty line is not read, the row "," has two
        // empty cells and is skipped, and the unclosed quote runs to the end: read 5 = 4 added + 1
        // skipped.
        QTest::newRow("csv with quotes, commas and line breaks")
            << QByteArray(
                   "Hund,dog\r\n\"Paris, France\",\"capital, \"\"city\"\"\"\r\n\"two\nlines\",x,ignored\r\n"
                   "\r\n,\r\nlast,\"open")
            << commas
            << Rows{{"Hund", "dog"},
                    {"Paris, France", "capital, \"city\""},
                    {"two lines", "x"},
                    {"last", "open"}}
            << QList<int>{5, 0, 1, 0, 0, 1};
        // A trailing comma gives an empty answer, and such a row is kept, not skipped.
        QTest::newRow("csv, one column")
            << QByteArray("only,\nphrases,\n") << commas << Rows{{"only", ""}, {"phrases", ""}}
            << QList<int>{2, 0, 0, 0, 0, 0};
        // The third column "Fluss" is dropped, and a quoted semicolon stays in its cell.
        QTest::newRow("semicolons") << QByteArray("Stadt;Land;Fluss\n\"Rom; Italien\";Tiber\nBern;\"Aare\"\n")
                                    << semicolons
                                    << Rows{{"Stadt", "Land"}, {"Rom; Italien", "Tiber"}, {"Bern", "Aare"}}
                                    << QList<int>{3, 0, 0, 0, 0, 0};
        // Commas inside semicolon-separated lines stay text, so this file is taken as semicolons
        // and not as commas.
        QTest::newRow("semicolons with commas inside")
            << QByteArray("a, b;c\nd;e, f, g\n") << semicolons << Rows{{"a, b", "c"}, {"d", "e, f, g"}}
            << QList<int>{2, 0, 0, 0, 0, 0};
        // Lines starting with "#" are settings and are not counted as read; the tags column 3 is
        // dropped. Tags are removed, entities decoded, and <br> becomes a blank. The TAB inside
        // the quoted field also becomes a blank, but flattened stays 0 for notes.
        QTest::newRow("flash-card notes with headers and HTML")
            << QByteArray(
                   "#separator:tab\n#html:true\n#tags column:3\n"
                   "<b>Hund</b>\tthe <i>dog</i>&nbsp;&amp; co\tanimals\n"
                   "line<br>break\t&lt;tag&gt; &#233;t&#xE9; &quot;x&quot;\t\n"
                   "\"a \"\"quoted\"\"\ttab\"\t<div>answer</div>\n")
            << notes
            << Rows{{"Hund", "the dog & co"},
                    {"line break", QString::fromUtf8("<tag> été \"x\"")},
                    {"a \"quoted\" tab", "answer"}}
            << QList<int>{3, 0, 0, 0, 0, 0};
        // Columns 1 and 2 are named as guid and note type and are dropped, so columns 3 and 4
        // become phrase and answer. With html:false, tags are kept as text.
        QTest::newRow("notes: metadata columns and another separator")
            << QByteArray(
                   "#separator:semicolon\n#html:false\n#guid column:1\n#notetype column:2\n"
                   "abc;Basic;front <b>kept</b>;back\n")
            << notes << Rows{{"front <b>kept</b>", "back"}} << QList<int>{1, 0, 0, 0, 0, 0};
        // The 55 x's are cut to 50. "<br>\t&nbsp;" becomes two empty cells and is skipped, and the
        // second "z\t1" is a duplicate: read 4 = 2 added + 1 skipped + 1 duplicate.
        QTest::newRow("notes: cut, empty and duplicate")
            << QByteArray("#html:true\n" + QByteArray(55, 'x') + "\ty\n<br>\t&nbsp;\nz\t1\nz\t1\n") << notes
            << Rows{{QString(50, 'x'), "y"}, {"z", "1"}} << QList<int>{4, 1, 1, 1, 0, 0};

        // Separators inside cells: each line break (CR LF as one) and TAB a blank.
        QTest::newRow("csv: CR LF, CR and TAB inside quotes")
            << QByteArray("\"multi\r\nline\",ml answer\r\n\"a\rb\",\"tab\there\"\r\n") << commas
            << Rows{{"multi line", "ml answer"}, {"a b", "tab here"}} << QList<int>{2, 0, 0, 0, 0, 2};
        // Each of the two line breaks becomes one blank, giving the double blank in "Tiber  und
        // Aniene". Flattened counts the one row, not the two breaks.
        QTest::newRow("semicolons: line break in the answer")
            << QByteArray("Rom;\"Tiber\n\nund Aniene\"\n") << semicolons << Rows{{"Rom", "Tiber  und Aniene"}}
            << QList<int>{1, 0, 0, 0, 0, 1};
        // As in the HTML notes row, blanks replace the TAB and the line break, and flattened stays
        // 0 for the notes format.
        QTest::newRow("notes without HTML: TAB in a quoted field")
            << QByteArray("#separator:comma\n#html:false\n\"x\ty\",\"a\nb\"\n") << notes
            << Rows{{"x y", "a b"}} << QList<int>{1, 0, 0, 0, 0, 0};
        // Column titles in the first row only.
        QTest::newRow("csv header row")
            << QByteArray("Front,Back\nHund,dog\nfront,back\n") << commas
            << Rows{{"Hund", "dog"}, {"front", "back"}} << QList<int>{3, 0, 0, 0, 1, 0};
        // The titles match with surrounding blanks and letter case ignored. The header row is
        // still counted in read: read 2 = 1 added + 1 header.
        QTest::newRow("tsv header row, blanks and case")
            << QByteArray(" phrase \tANSWER\nHund\tdog\n") << tabs << Rows{{"Hund", "dog"}}
            << QList<int>{2, 0, 0, 0, 1, 0};
        // German titles are recognised as a header just like English ones.
        QTest::newRow("German header row") << QByteArray("Frage;Antwort\nHund;Tier\n") << semicolons
                                           << Rows{{"Hund", "Tier"}} << QList<int>{2, 0, 0, 0, 1, 0};
        // "Front" and "Answer" belong to different title pairs, so the row is not a header and is
        // kept as a card.
        QTest::newRow("titles of two different pairs are a card")
            << QByteArray("Front,Answer\nterm,meaning\n") << commas
            << Rows{{"Front", "Answer"}, {"term", "meaning"}} << QList<int>{2, 0, 0, 0, 0, 0};
        // The title row of a note export is recognised even though it holds HTML.
        QTest::newRow("header row of a note export")
            << QByteArray("#separator:tab\n#html:true\n<b>Question</b>\tAnswer\nq\ta\n") << notes
            << Rows{{"q", "a"}} << QList<int>{2, 0, 0, 0, 1, 0};
    }
    // parseImport gets the bytes decoded as UTF-8, as a file would arrive. The test then checks
    // the chosen format, the rows and each count.
    void formats() {
        QFETCH(QByteArray, file);
        QFETCH(int, format);
        QFETCH(Rows, rows);
        QFETCH(QList<int>, counts);
        const ImportedRows imported = parseImport(QString::fromUtf8(file));
        QCOMPARE(int(imported.report.format), format);
        QCOMPARE(rowsOf(imported.cells), rows);
        const ImportReport& r = imported.report;
        QCOMPARE((QList<int>{r.read, r.cut, r.skipped, r.duplicates, r.header, r.flattened}), counts);
        // added is not in the counts column; it must equal the number of expected rows.
        QCOMPARE(r.added, int(rows.size()));
        // Every row is counted once.
        QCOMPARE(r.read, r.added + r.skipped + r.duplicates + r.header);
        // No cell may keep a TAB, CR or LF, since any of them would split a row of the
        // one-TAB-per-line phrase file.
        for (const QStringList& row : rowsOf(imported.cells))
            for (const QString& cell : row)
                QVERIFY2(!cell.contains(u'\t') && !cell.contains(u'\n') && !cell.contains(u'\r'),
                         qPrintable(cell));
    }

    void htmlToPlainText_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("tags") << "<span style=\"color: red\">red</span> <b>bold</b>"
                              << "red bold";
        QTest::newRow("breaks and blocks") << "a<br/>b<div>c</div><p>d</p>"
                                           << "a b c d";
        // "&amp;lt;" is decoded only once, leaving "&lt;". An unknown entity is kept as it is, and
        // "&#0;" becomes U+FFFD.
        QTest::newRow("entities") << "&amp;lt; &#38; &#x26; &unknown; &#0;"
                                  << QString::fromUtf8("&lt; & & &unknown; \uFFFD");
        // Angle brackets that come from decoded entities are not taken for tags and stay in the
        // text.
        QTest::newRow("a decoded < is no tag") << "&lt;b&gt;kept&lt;/b&gt;"
                                               << "<b>kept</b>";
        // Runs of blanks, the line break, the TAB and &nbsp; each become one blank, and both ends
        // are trimmed.
        QTest::newRow("blanks") << "  a \n\t b&nbsp;&nbsp;c  "
                                << "a b c";
    }
    void htmlToPlainText() {
        QFETCH(QString, html);
        QTEST(plainTextOfHtml(html), "text");
    }

    // Load File replaces the table; Append Phrases adds, keeps the old rows,
    // leaves out rows the table has, and says what it did.
    void loadReplacesAppendAdds() {
        App().Event_Open();
        Maintenance& w = implicitInstance<Maintenance>();
        // The table is set to two rows, one of which ("Hund", "dog") is also in the file, so the
        // duplicate count can be checked.
        w.Wordwell->DeleteAllRows();
        w.Wordwell->AddRow({"old", "row"});
        w.Wordwell->AddRow({"Hund", "dog"});
        // Messages shown while opening the window are dropped, so only the import's messages are
        // counted.
        fake->dialogs.messages.clear();

        fake->dialogs.openFileAnswers = {writeImport("Hund,dog\nKatze,cat\n\"Maus, klein\",mouse\n")};
        App().menuCommand(QStringLiteral("PhrasesAppend"));
        QVERIFY(w.isVisible());
        QCOMPARE(rowsOf(*w.Wordwell),
                 (Rows{{"old", "row"}, {"Hund", "dog"}, {"Katze", "cat"}, {"Maus, klein", "mouse"}}));
        // The word count label follows the table: 2 old rows + 2 added.
        QCOMPARE(w.NumWords->text(), QStringLiteral("4"));
        QCOMPARE(fake->dialogs.messages.size(), 1);
        // The single summary message gives rows read (3), rows added (2), and the one row the
        // table already had.
        const QString told = fake->dialogs.messages[0];
        QVERIFY2(told.contains(QStringLiteral("Rows read from")) &&
                     told.contains(QStringLiteral(": 3. Added to the phrase table: 2.")),
                 qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("already had them: 1")), qPrintable(told));

        // Load File: the table becomes the file, after a question; a plain
        // phrase file is summed up too.
        fake->dialogs.messages.clear();
        fake->dialogs.openFileAnswers = {writeImport("x\t1\ny\t2\n")};
        // AddFile is Load File. Two messages are expected: the first is the question and the
        // second the summary, which is why messages[1] is checked.
        w.AddFile->click();
        QCOMPARE(rowsOf(*w.Wordwell), (Rows{{"x", "1"}, {"y", "2"}}));
        QCOMPARE(fake->dialogs.messages.size(), 2);
        QVERIFY(fake->dialogs.messages[1].endsWith(": 2. Added to the phrase table: 2."));
        fake->dialogs.messages.clear();
        // Another format, or rows cut, are told.
        fake->dialogs.openFileAnswers = {
            writeImport("#separator:tab\nx<br>\t1\n" + QByteArray(51, 'l') + "\t2\n")};
        w.AddFile->click();
        // The file starts with "#separator:", so it is read as notes; "x<br>" becomes "x", and the
        // 51 l's are cut to 50.
        QCOMPARE(rowsOf(*w.Wordwell), (Rows{{"x", "1"}, {QString(50, 'l'), "2"}}));
        QCOMPARE(fake->dialogs.messages.size(), 2);
        QVERIFY(fake->dialogs.messages[1].contains(
            QStringLiteral("Cut to 50 characters for the phrase and 36 for the answer: 1.")));

        // Cancelled: nothing changes.
        w.Wordwell->AddRow({"kept", "k"});
        // No file answer is queued now, so the dialog is cancelled and the table keeps its 3 rows:
        // the 2 from Load File plus "kept".
        App().menuCommand(QStringLiteral("PhrasesAppend"));
        QCOMPARE(w.Wordwell->ListCount(), 3);
        // Closing must succeed here; the later tests read the phrase file that closing writes.
        QVERIFY(w.close());
    }

    // Whatever a file holds, the phrase file written after Load File or
    // Append Phrases has one line per row with exactly one TAB, and the
    // summary accounts for every row read.
    void importsKeepThePhraseFileWhole_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("csv with a quoted line break")
            << QByteArray("\"multi\nline\",ml answer\nHund,dog\n") << 2
            << QStringList{": 2. Added to the phrase table: 2.", "inside a cell made blanks, in rows: 1."};
        QTest::newRow("CR LF, CR and TAB in quotes")
            << QByteArray("a,\"b\r\nc\"\r\n\"d\te\",\"f\rg\"\r\n") << 2
            << QStringList{": 2. Added to the phrase table: 2.", "in rows: 2."};
        QTest::newRow("header row") << QByteArray("Term;Definition\nHund;dog\n") << 1
                                    << QStringList{": 2. Added to the phrase table: 1.",
                                                   "names the columns: the first row (“Term”, "
                                                   "“Definition”)."};
        // The empty line is not read, but the line holding only a TAB is added as a row: read 3,
        // added 3. This differs from the CSV row "," above, which is skipped.
        QTest::newRow("tsv with an empty line")
            << QByteArray("a\t1\n\nb\t2\n\t\n") << 3 << QStringList{": 3. Added to the phrase table: 3."};
        QTest::newRow("notes with a TAB in a field")
            << QByteArray("#separator:semicolon\n#html:false\n\"x\ty\";\"1\n2\"\n") << 1
            << QStringList{": 1. Added to the phrase table: 1."};
    }
    // Runs Load File and then Append Phrases, each on a fresh program. before is 0 for Load File
    // because it replaces the table; for Append it is the rows the fresh table starts with.
    void importsKeepThePhraseFileWhole() {
        QFETCH(QByteArray, file);
        QFETCH(int, rows);
        QFETCH(QStringList, told);
        for (const bool append : {false, true}) {
            // The old program is destroyed before the new one is made, so the two never exist at
            // the same time.
            fake.reset();
            fake = std::make_unique<FreshProgram>();
            App().Event_Open();
            Maintenance& w = implicitInstance<Maintenance>();
            const int before = append ? w.Wordwell->ListCount() : 0;
            fake->dialogs.messages.clear();
            fake->dialogs.openFileAnswers = {writeImport(file)};
            if (append)
                w.AppendPhrases_Action();
            else
                w.AddFile->click();
            QCOMPARE(w.Wordwell->ListCount(), before + rows);
            QCOMPARE(fake->dialogs.messages.size(), 1);
            for (const QString& part : told)
                QVERIFY2(fake->dialogs.messages[0].contains(part), qPrintable(fake->dialogs.messages[0]));
            // Closing writes the phrase file that the rest of the loop reads back.
            QVERIFY(w.close());
            QFile saved(phraseFilePath());
            QVERIFY(saved.open(QIODevice::ReadOnly));
            // The file ends with '\n', so split gives one more piece than there are rows, and the
            // last piece is empty.
            const QList<QByteArray> lines = saved.readAll().split('\n');
            QCOMPARE(lines.size(), before + rows + 1);
            QCOMPARE(lines.last(), QByteArray());
            // Each written line has exactly one TAB and no CR, so it reads back as one phrase and
            // one answer.
            for (qsizetype i = 0; i + 1 < lines.size(); ++i)
                QVERIFY2(lines[i].count('\t') == 1 && !lines[i].contains('\r'), lines[i].constData());
        }
    }

    // The writer refuses a row that would split in the file, and says which.
    void theWriterRefusesACellThatWouldSplit() {
        // Opening and closing once writes the phrase file, whose bytes become the baseline for the
        // refused close.
        App().Event_Open();
        Maintenance& w = implicitInstance<Maintenance>();
        QVERIFY(w.close());
        // An empty array stands for a file that could not be opened, so the later comparison still
        // runs.
        const QByteArray saved = [] {
            QFile f(phraseFilePath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // Asked for again after the close, the window is at hand for adding the bad row.
        Maintenance& again = implicitInstance<Maintenance>();
        again.Wordwell->AddRow({"two\nlines", "x"});
        fake->dialogs.messages.clear();
        // Cancel is the answer to the OK/Cancel prompt, so close returns false. The message shows
        // the cell with its line break as a blank.
        fake->dialogs.okCancelAnswers = {MsgBox::Cancel};
        QVERIFY(!again.close());
        QVERIFY2(fake->dialogs.messages.value(0).contains("(“two lines”) holds a TAB or a line break."),
                 qPrintable(fake->dialogs.messages.value(0)));
        QFile f(phraseFilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The refused write leaves the file byte for byte as it was.
        QCOMPARE(f.readAll(), saved);
        // Once the last row holds one line, the same close succeeds.
        again.Wordwell->Cell(again.Wordwell->LastIndex(), 0, "one line");
        QVERIFY(again.close());
    }
};

RECALLO_TEST_MAIN(PhraseImportTest)
#include "test_phraseImport.moc"
