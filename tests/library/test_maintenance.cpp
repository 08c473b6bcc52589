/*
 * Drives the Phrase Maintenance window and checks the phrase file, the table rows and the flash
 * list that result. Each test gets a new FreshProgram from init, held in fake. Its dialogs record
 * every message, button code, dialog title and folder, and hand out the answers a test queues
 * beforehand. A test usually writes the phrase file, references the window with implicitInstance
 * so that the window reads the file, then clicks buttons or calls actions. It then compares rowsOf
 * of the table, the file's bytes, the recorded messages and Window1's Phrases list. Data-driven
 * tests pair a _data slot that fills columns with a slot that reads them through QFETCH or QTEST.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>

#include "app/App.h"
#include "control_panel/Window1.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "library/Maintenance.h"
#include "library/PhraseFile.h"
#include "prefs/prefModule.h"
#include "scheduler/Window2.h"
#include "support/ManyPhrases.h"
#include "support/ProgramState.h"
#include "support/SmallTmpfs.h"
#include "support/SpecialFiles.h"
#include "support/TestMain.h"

#include <QStringEncoder>

using Rows = QList<QStringList>;
// QTest::addColumn and QFETCH can only carry types known to the meta-type system; without these
// two declarations the Rows columns and the WriteStage column of the data tables would not
// compile.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(WriteStage)

namespace {

// The button code that every question before a delete, clear or replace is expected to pass: the
// three codes added together. Tests compare the recorded buttonCodes against a list of this value,
// one entry per question asked.
constexpr int Confirm = MsgBox::OkCancel + MsgBox::CautionIcon + MsgBox::CancelDefault;

// Reads the first two columns of every row through ListCount and Cell, in the list's own row
// order. Any further column, such as the key in column 2 of the flash list, is left out, so a
// table and a flash list can be compared with each other.
Rows rowsOf(const ListBox& list) {
    Rows rows;
    for (int r = 0; r < list.ListCount(); ++r)
        rows.append({list.Cell(r, 0), list.Cell(r, 1)});
    return rows;
}

// A file that cannot be opened yields the text "<missing>" rather than no bytes. An absent file
// therefore never equals an empty one; the check that an empty table writes an empty file depends
// on that difference.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Parent folders are made first, so a test can put a file under a folder the program has not yet
// created. QVERIFY inside this void helper only returns from the helper on failure: the calling
// test records the failure but goes on running.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The thirty rows expected whenever the window falls back on the sample list: with no phrase file,
// after Use Default List, or when closing an empty table. They are listed already sorted by
// phrase, so tests compare them directly with the loaded table. Wordwell2 is expected to hold them
// too.
const Rows defaultRows = {
    {"Angels", "Los Angeles"},   {"Astros", "Houston"},
    {"Athletics", "Oakland"},    {"Blue Jays", "Toronto"},
    {"Braves", "Atlanta"},       {"Brewers", "Milwaukee"},
    {"Cardinals", "St. Louis"},  {"Cubs", "Chicago"},
    {"Diamondbacks", "Phoenix"}, {"Dodgers", "Los Angeles"},
    {"Giants", "San Francisco"}, {"Indians", "Cleveland"},
    {"Mariners", "Seattle"},     {"Marlins", "Miami"},
    {"Mets", "New York"},        {"Minnesota Twins", "Minneapolis"},
    {"Nationals", "Washington"}, {"Orioles", "Baltimore"},
    {"Padres", "San Diego"},     {"Phillies", "Philadelphia"},
    {"Pirates", "Pittsburgh"},   {"Rangers", "Texas"},
    {"Rays", "Tampa Bay"},       {"Red Sox", "Boston"},
    {"Reds", "Cincinnati"},      {"Rockies", "Denver"},
    {"Royals", "Kansas City"},   {"Tigers", "Detroit"},
    {"White Sox", "Chicago"},    {"Yankees", "New York"},
};

// Sorts by QStringList's ordering, phrase first and then answer, in plain code-unit order. Tests
// use it to compare two sets of rows when the table's own order is beside the point, for example
// after an undo or after reading a file in another encoding.
Rows sortedRows(Rows rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

// WriteBom puts the byte-order mark first, so the encoding tests produce UTF-16 files whose byte
// order the reader can tell from the mark alone.
QByteArray utf16(QStringConverter::Encoding order, const QString& text) {
    QStringEncoder encoder(order, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// The exact bytes the window is expected to write for the sample list: UTF-8, no mark, phrase and
// answer joined by a TAB, and an LF after every row including the last. For two rows that gives
// "a\tx\nb\ty\n".
QByteArray defaultFile() {
    QByteArray out;
    for (const QStringList& row : defaultRows)
        out += row[0].toUtf8() + '\t' + row[1].toUtf8() + '\n';
    return out;
}

}  // namespace

// The phrase table, its file, and the Phrase Maintenance window's flows.
class MaintenanceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshProgram> fake;

    // Returns the window the program keeps, making one when there is none. After a close or
    // discardInstance, the next call gives a newly made window;
    // closedTableComesBackUnlessTheFileChanged pins down when that new window reads the file
    // again.
    Maintenance& window() { return implicitInstance<Maintenance>(); }
    // The file has to be on disk before the first reference to the window, because making the
    // window is what reads the phrase file. Writing it after window() would leave the table as
    // loaded from whatever was there before.
    Maintenance& windowWithFile(const QByteArray& bytes) {
        writeBytes(phraseFilePath(), bytes);
        return window();
    }
    // Clearing first makes the selection exactly the listed rows. The order of the list does not
    // matter, since Selected only marks rows.
    void select(ListBox* list, std::initializer_list<int> rows) {
        list->clearSelection();
        for (int r : rows)
            list->Selected(r, true);
    }

private Q_SLOTS:
    // A new FreshProgram per test, so that no phrase file, preference, queued answer or recorded
    // message carries over from the test before.
    void init() { fake = std::make_unique<FreshProgram>(); }
    // Resetting the pointer destroys the program before the next init makes another one.
    void cleanup() { fake.reset(); }

    // The window grows under the user's hand, the list with it, and opens
    // next time as large as it was left; a size never changed is not written.
    void sizeIsKept() {
        // The window deletes itself on close (WA_DeleteOnClose, checked in windowAndControls). A
        // QPointer goes null instead of dangling, and it is pointed at each new window as the test
        // references it again.
        QPointer<Maintenance> w = &windowWithFile("a\t1\n");
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The list's size is recorded alongside the window's, so that the later resize can show
        // that all the extra width and height goes to the list.
        const QSize natural = w->size();
        const QSize list = w->Wordwell->size();
        w->close();
        QVERIFY(prefModule.savePrefs());
        // Closed at its natural size, the window must not have put the key into the preferences
        // file at all.
        QVERIFY(!fileBytes(preferencesFilePath()).contains("PhraseWindowSize"));
        w = &window();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->size(), natural);
        // Grown by 120 by 200, the list must grow by exactly the same amount. QTRY_COMPARE waits
        // because the layout applies the new geometry only as events are processed.
        const QSize larger = natural + QSize(120, 200);
        w->resize(larger);
        QTRY_COMPARE(w->Wordwell->size(), list + QSize(120, 200));
        w->close();
        QVERIFY(prefModule.savePrefs());
        // The expected preference line: a # and the key, then width and height separated by a
        // comma. For a window of 598 by 630 it reads "#PhraseWindowSize 598,630".
        const QByteArray line =
            QString("#PhraseWindowSize %1,%2").arg(larger.width()).arg(larger.height()).toUtf8();
        QVERIFY2(fileBytes(preferencesFilePath()).contains(line),
                 fileBytes(preferencesFilePath()).constData());
        // The preferences in memory are wiped and read back from the file, so the size the next
        // window opens with can only come from what was saved.
        prefModule = {};
        prefModule.loadPrefs();
        w = &window();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->size(), larger);
        // Back to its own size, the key goes again.
        w->resize(natural);
        // Shrunk back to its natural size, the window must drop the key again when the preferences
        // are saved.
        QTRY_COMPARE(w->size(), natural);
        w->close();
        QVERIFY(prefModule.savePrefs());
        QVERIFY(!fileBytes(preferencesFilePath()).contains("PhraseWindowSize"));
    }

    void windowAndControls() {
        Maintenance& w = windowWithFile("a\t1\n");
        QCOMPARE(w.windowTitle(), QString("Phrase Maintenance"));
        // The content area is 478 by 430. The hidden helpers checked below sit at x 478 or beyond,
        // so they lie outside that area and are never seen.
        QCOMPARE(w.content()->size(), QSize(478, 430));
        QVERIFY(w.testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(w.StaticText1->text(), QString("Number of Phrases:"));
        QCOMPARE(w.StaticText2->text(), QString("New Flash Phrase and Answer"));
        QCOMPARE(w.StaticText3->text(), QString("Flash Phrase"));
        QCOMPARE(w.StaticText4->text(), QString("Answer"));
        const QList<std::pair<PushButton*, QString>> buttons = {{w.DeleteWord, "Delete Phrase"},
                                                                {w.AddWord, "Add Phrase"},
                                                                {w.AddFile, "Load File"},
                                                                {w.SaveFile, "Save File"},
                                                                {w.ClearTable, "Clear Table"},
                                                                {w.SortTable, "Sort Table"},
                                                                {w.UseDefaultList, "Use Default List"},
                                                                {w.Fixit, "Fixit"}};
        for (const auto& [button, caption] : buttons) {
            QCOMPARE(::caption(button), caption);
            QVERIFY(button->font().bold());
            QVERIFY(!button->isDefault());
        }
        // The hidden helpers sit beyond the right edge.
        QVERIFY(w.SortTable->x() >= 478 && w.Wordwell2->x() >= 478 && w.Fixit->x() >= 478);
        // Both columns must be editable in place; editedCellsAreSavedAtClose and the search tests
        // rely on this.
        QVERIFY(w.Wordwell->listModel()->flags(w.Wordwell->model()->index(0, 0)) & Qt::ItemIsEditable);
        QVERIFY(w.Wordwell->listModel()->flags(w.Wordwell->model()->index(0, 1)) & Qt::ItemIsEditable);
        QCOMPARE(w.Wordwell->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(w.NewWord->maxLength(), 50);
        QCOMPARE(w.NewAnswer->maxLength(), 36);
        // The hidden second list carries the sample rows that Use Default List puts into the
        // table.
        QCOMPARE(rowsOf(*w.Wordwell2), defaultRows);
    }

    // Each row pairs the bytes of a phrase file with the rows expected in the table after loading,
    // in the table's order. Together the rows cover line ends, TABs, blanks, quotes, byte-order
    // marks, invalid bytes and empty files.
    void readingRules_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("an empty line is skipped, the rows after it are read")
            << QByteArray("a\t1\nb\t2\n\nc\t3\n\n\n") << Rows{{"a", "1"}, {"b", "2"}, {"c", "3"}};
        // A line without a TAB becomes a phrase with an empty answer rather than being dropped.
        QTest::newRow("line without TAB") << QByteArray("Mets\n") << Rows{{"Mets", ""}};
        QTest::newRow("three fields: the third is dropped") << QByteArray("a\tb\tc\n") << Rows{{"a", "b"}};
        QTest::newRow("blanks around the TAB are kept") << QByteArray(" a \t b \n") << Rows{{" a ", " b "}};
        QTest::newRow("a line of only a TAB") << QByteArray("\t\n") << Rows{{"", ""}};
        QTest::newRow("quotes are text") << QByteArray("\"a\"\t'b'\n") << Rows{{"\"a\"", "'b'"}};
        QTest::newRow("LF") << QByteArray("a\t1\nb\t2\n") << Rows{{"a", "1"}, {"b", "2"}};
        // A lone CR ends a line just as LF does; the following row shows that two CRs in a row
        // make an empty line, which is skipped.
        QTest::newRow("CR") << QByteArray("a\t1\rb\t2\r") << Rows{{"a", "1"}, {"b", "2"}};
        QTest::newRow("CR LF") << QByteArray("a\t1\r\nb\t2\r\n") << Rows{{"a", "1"}, {"b", "2"}};
        QTest::newRow("mixed line ends, no final one")
            << QByteArray("a\t1\r\nb\t2\rc\t3\nd\t4") << Rows{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}};
        QTest::newRow("two CRs make an empty line")
            << QByteArray("a\t1\r\rb\t2\r") << Rows{{"a", "1"}, {"b", "2"}};
        QTest::newRow("byte-order mark skipped") << QByteArray(
                                                        "\xEF\xBB\xBF"
                                                        "a\t1\n")
                                                 << Rows{{"a", "1"}};
        // Once a UTF-8 mark is present, bytes that are not valid UTF-8 each become U+FFFD. The TAB
        // between them still splits the two cells.
        QTest::newRow("invalid UTF-8 after a UTF-8 mark becomes replacement characters")
            << QByteArray(
                   "\xEF\xBB\xBF"
                   "caf\xC3\t\xFF"
                   "1\n")
            << Rows{{QString("caf") + QChar(0xFFFD), QChar(0xFFFD) + QString("1")}};
        QTest::newRow("UTF-8 text") << QByteArray("\xC3\xA9t\xC3\xA9\tsummer \xE2\x98\x80\n")
                                    << Rows{{QString::fromUtf8("été"), QString::fromUtf8("summer ☀")}};
        QTest::newRow("empty file") << QByteArray() << Rows{};
        QTest::newRow("empty first line") << QByteArray("\na\t1\n") << Rows{{"a", "1"}};
        QTest::newRow("only empty lines") << QByteArray("\n\r\n\r") << Rows{};
        // Loaded rows come out sorted on the phrase column whatever their order in the file; here
        // "A" lands before "b".
        QTest::newRow("loading sorts on the phrase")
            << QByteArray("b\t1\nA\t2\nc\t3\n") << Rows{{"A", "2"}, {"b", "1"}, {"c", "3"}};
    }

    // QTEST compares the rows against the data column. The count label must match the table, no
    // message may appear, and the file's bytes must stay as written, even for files with CRs,
    // marks or empty lines that a save would write differently.
    void readingRules() {
        QFETCH(QByteArray, file);
        Maintenance& w = windowWithFile(file);
        QTEST(rowsOf(*w.Wordwell), "rows");
        QCOMPARE(w.NumWords->text(), QString::number(w.Wordwell->ListCount()));
        QVERIFY(fake->dialogs.messages.isEmpty());
        // Loading never writes the file.
        QCOMPARE(fileBytes(phraseFilePath()), file);
    }

    // The file holds an empty phrase and answer, blanks at both ends, quote marks, an empty answer
    // and non-ASCII text, all in the order the load's sort leaves alone. Saving therefore has to
    // give back every byte, which shows the writer adds no quoting, trimming or reordering.
    void savedAndLoadedAgainComesBackCellForCell() {
        const QByteArray file = QByteArray("\t\n") + " blanks \t kept \n" + "\"quoted\"\t'x'\n" +
                                "caf\xC3\xA9\tcoffee\n" + "Mets\t\n" + "Zebra\t\xE2\x80\x99s\n";
        Maintenance& w = windowWithFile(file);
        QCOMPARE(w.Wordwell->ListCount(), 6);
        QVERIFY(w.savePlistDictionary());
        QCOMPARE(fileBytes(phraseFilePath()), file);

        // Whatever the cells hold, they come back.
        w.Wordwell->DeleteAllRows();
        // These rows are added after the table is emptied, in an order the reload's sort keeps, so
        // the reloaded table can be compared with them row for row.
        const Rows written = {
            {"", ""}, {"\"z\"", "a\"b"}, {"x", "  "}, {"Yes", QString::fromUtf8("ünïcödé 漢字 🙂")}};
        for (const QStringList& row : written)
            w.Wordwell->AddRow(row);
        QVERIFY(w.savePlistDictionary());
        const QByteArray bytes = fileBytes(phraseFilePath());
        // Discarded rather than closed, the window is gone without saving, and the next window()
        // builds a new one that reads the file just written.
        discardInstance<Maintenance>();
        Maintenance& again = window();
        QCOMPARE(rowsOf(*again.Wordwell), written);
        // A second save of what was just read must reproduce the bytes of the first, so reading
        // and writing match each other exactly.
        QVERIFY(again.savePlistDictionary());
        QCOMPARE(fileBytes(phraseFilePath()), bytes);

        // A broken surrogate cannot be kept, but it never swallows the TAB after it.
        again.Wordwell->AddRow(QStringList{QString(QChar(0xD800)), "answer"});
        QVERIFY(again.savePlistDictionary());
        QVERIFY(fileBytes(phraseFilePath()).endsWith("\xEF\xBF\xBD\tanswer\n"));
    }

    // With no phrase file, the sample list loads and is written out straight away. The count label
    // shows 30, and no message appears.
    void noPhraseFileLoadsTheDefaultListAndWritesItAtOnce() {
        Maintenance& w = window();
        QCOMPARE(rowsOf(*w.Wordwell), defaultRows);  // already in sorted order
        QCOMPARE(w.NumWords->text(), QString("30"));
        QCOMPARE(fileBytes(phraseFilePath()), defaultFile());
        QVERIFY(fake->dialogs.messages.isEmpty());
    }

    // An empty phrase file is respected on loading: the table stays empty. Only at close is the
    // user told, the sample list written and handed to the flash list. LastN ends up as 29, the
    // index of the last of its 30 rows.
    void emptyPhraseFileLoadsAnEmptyTableAndClosingUsesTheDefaults() {
        Maintenance& w = windowWithFile("");
        QCOMPARE(w.Wordwell->ListCount(), 0);
        QCOMPARE(w.NumWords->text(), QString("0"));
        QVERIFY(w.close());
        QCOMPARE(fake->dialogs.messages,
                 QStringList{"There are no phrases loaded.  I will use the default phrases."});
        QCOMPARE(fileBytes(phraseFilePath()), defaultFile());
        QCOMPARE(implicitInstance<Window1>().Phrases->ListCount(), 30);
        QCOMPARE(Module1.LastN, 29);
    }

    // Rows after an empty line are read like the others: closing the window
    // unchanged leaves the file alone, and a save keeps every row.
    void rowsAfterAnEmptyLineOutliveClosingAndSaving_data() {
        // Two files whose empty lines come before or between the rows. Both must load the same two
        // rows.
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty first line") << QByteArray("\nalpha\tbeta\ngamma\tdelta\n");
        QTest::newRow("empty line in the middle") << QByteArray("alpha\tbeta\n\r\n\ngamma\tdelta\n");
    }

    void rowsAfterAnEmptyLineOutliveClosingAndSaving() {
        QFETCH(QByteArray, file);
        const Rows rows{{"alpha", "beta"}, {"gamma", "delta"}};
        // Both rows appear, whether the empty line comes first or in the middle.
        QCOMPARE(rowsOf(*windowWithFile(file).Wordwell), rows);
        // Closing with nothing changed must succeed silently and leave the file, empty lines and
        // CR included, byte for byte as it was.
        QVERIFY(window().close());
        QVERIFY(fake->dialogs.messages.isEmpty());
        QCOMPARE(fileBytes(phraseFilePath()), file);

        // One added row is a change: the close then writes the whole table sorted, with the empty
        // lines gone. "beta" sorts between "alpha" and "gamma".
        Maintenance& w = window();
        w.NewWord->setText("beta");
        w.NewAnswer->setText("2");
        w.AddWord->click();
        QVERIFY(w.close());
        QCOMPARE(fileBytes(phraseFilePath()), QByteArray("alpha\tbeta\nbeta\t2\ngamma\tdelta\n"));
    }

    // Adding "a" sorts it first, so after the add row 2 is "c", and Cell(2, 1, ...) changes that
    // row's answer.
    void closingSavesAndRefreshesTheFlashList() {
        Maintenance& w = windowWithFile("b\t2\nc\t3\n");
        w.NewWord->setText("a");
        w.NewAnswer->setText("1");
        w.AddWord->click();
        w.Wordwell->Cell(2, 1, "three");
        // The close must save and destroy the window; existingInstance finds none afterwards.
        QVERIFY(w.close());
        QVERIFY(!existingInstance<Maintenance>());
        QCOMPARE(fileBytes(phraseFilePath()), QByteArray("a\t1\nb\t2\nc\tthree\n"));
        ListBox* flash = implicitInstance<Window1>().Phrases;
        QCOMPARE(flash->ListCount(), 3);
        // LastN is the index of the flash list's last row: 3 rows give 2.
        QCOMPARE(Module1.LastN, 2);
        // Column 2 of every flash row holds a key in 0 to 100000, written as plain decimal digits.
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(flash->Cell(r, 0), QString("abc").mid(r, 1));
            bool ok = false;
            const int key = flash->Cell(r, 2).toInt(&ok);
            QVERIFY(ok && key >= 0 && key <= 100000);
            QCOMPARE(flash->Cell(r, 2), QString::number(key));  // no leading zeros or blanks
        }
        QVERIFY(fake->dialogs.messages.isEmpty());
        // The next reference reloads the table from the file.
        QCOMPARE(rowsOf(*window().Wordwell), (Rows{{"a", "1"}, {"b", "2"}, {"c", "three"}}));
    }

    // Shown again after a close, the window finds its table as it left it;
    // the file is read again only when it changed on disk meanwhile, or
    // when the window went without closing.
    void closedTableComesBackUnlessTheFileChanged_data() {
        // "meanwhile" names what happens between the first window going and the menu command:
        // nothing, the file rewritten, the file removed, or the window discarded unclosed. "read"
        // says whether the table must be read anew, and "rows" gives what the window must then
        // show.
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("read");
        QTest::addColumn<Rows>("rows");
        const Rows saved{{"a", "1"}, {"b", "2"}};
        QTest::newRow("nothing") << "" << false << saved;
        QTest::newRow("file rewritten") << "rewrite" << true << Rows{{"c", "3"}};
        // A removed file counts as a change: the next load finds no file and falls back on the
        // sample list.
        QTest::newRow("file removed") << "remove" << true << defaultRows;
        // Discarded without closing, the added row was never saved, so the file still holds only
        // "b\t2" and that is what is read.
        QTest::newRow("window gone without closing") << "discard" << true << Rows{{"b", "2"}};
    }

    // The added row makes the close write "a\t1\nb\t2\n", except on the discard path. Whether the
    // menu command reads the file again is detected through the model the first window had.
    void closedTableComesBackUnlessTheFileChanged() {
        QFETCH(QString, meanwhile);
        QFETCH(bool, read);
        QFETCH(Rows, rows);
        Maintenance& w = windowWithFile("b\t2\n");
        // The model is kept before the window goes; a reset of it during the menu command is taken
        // as the sign the file was read again.
        ListBoxModel* table = w.Wordwell->listModel();
        w.NewWord->setText("a");
        w.NewAnswer->setText("1");
        w.AddWord->click();
        if (meanwhile == "discard") {
            discardInstance<Maintenance>();
        } else {
            QVERIFY(w.close());
            QCOMPARE(fileBytes(phraseFilePath()), QByteArray("a\t1\nb\t2\n"));
        }
        if (meanwhile == "rewrite")
            writeBytes(phraseFilePath(), "c\t3\n");
        else if (meanwhile == "remove")
            QVERIFY(QFile::remove(phraseFilePath()));
        // The spy starts only after the file is rewritten or removed, so it counts nothing but
        // what the menu command does.
        QSignalSpy reset(table, &QAbstractItemModel::modelReset);
        App()._PhrasesShow_Action();
        // A reset must happen exactly when the data row says the file is read again, and never
        // otherwise.
        QCOMPARE(reset.count() > 0, read);
        QCOMPARE(rowsOf(*window().Wordwell), rows);
        QCOMPARE(window().NumWords->text(), QString::number(rows.size()));
        QVERIFY(fake->dialogs.messages.isEmpty());
    }

    // Each row gets the next draw of the shared generator as its key, as
    // decimal digits; with more rows than there are keys too.
    void copyToListBoxDrawsOneKeyPerRow_data() {
        // The second row asks for more rows than there are distinct keys, so keys must repeat, and
        // the draws must still follow the generator one by one.
        QTest::addColumn<int>("rows");
        QTest::newRow("a few") << 3;
        QTest::newRow("more than there are keys") << RandomKeyMax + 2;
    }
    // Each phrase is "p" and its number with the answer "a". The shared generator is reseeded with
    // 11 and a second generator is seeded the same way, so the second replays exactly the draws
    // CopyToListBox makes.
    void copyToListBoxDrawsOneKeyPerRow() {
        QFETCH(int, rows);
        QByteArray file;
        for (int r = 0; r < rows; ++r)
            file += "p" + QByteArray::number(r) + "\ta\n";
        Maintenance& w = windowWithFile(file);
        Module1.R = Random(11);
        Random same(11);
        // CopyToListBox fills Window1's Phrases list from the table, drawing the keys from the
        // shared generator.
        w.CopyToListBox();
        ListBox* flash = implicitInstance<Window1>().Phrases;
        QCOMPARE(flash->ListCount(), rows);
        for (int r = 0; r < rows; ++r) {
            // Row r must carry the generator's next draw, in row order. One draw too many or too
            // few for any row shifts every later key and fails.
            const QString expected = QString::number(same.InRange(RandomKeyMin, RandomKeyMax));
            // A single QFAIL naming the row and both keys keeps the output short; with tens of
            // thousands of rows a QCOMPARE per cell would be slow and noisy.
            if (flash->Cell(r, 2) != expected || flash->Cell(r, 0) != w.Wordwell->Cell(r, 0))
                QFAIL(qPrintable(
                    QString("row %1: key %2, expected %3").arg(r).arg(flash->Cell(r, 2), expected)));
        }
    }

    // An empty table leaves the flash list empty and must set LastN to -1. Presetting it to 5
    // shows the copy wrote it rather than left it.
    void copyToListBoxOfAnEmptyTable() {
        Maintenance& w = windowWithFile("");
        Module1.LastN = 5;
        w.CopyToListBox();
        QCOMPARE(Module1.LastN, -1);
        QCOMPARE(implicitInstance<Window1>().Phrases->ListCount(), 0);
    }

    // Each row leaves out the phrase, the answer, or both; Add must then do nothing.
    void addNeedsBothFields_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty answer") << "Mets"
                                      << "";
        QTest::newRow("empty phrase") << ""
                                      << "New York";
        QTest::newRow("both empty") << ""
                                    << "";
    }

    // Focus is put on the answer field first, so the final check shows that the refused Add moved
    // focus to the phrase field. QTRY_VERIFY waits because focus changes are delivered as events.
    void addNeedsBothFields() {
        QFETCH(QString, phrase);
        QFETCH(QString, answer);
        Maintenance& w = windowWithFile("a\t1\n");
        w.Show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.NewAnswer->setFocus();
        w.NewWord->setText(phrase);
        w.NewAnswer->setText(answer);
        w.AddWord->click();
        // The table keeps its single row, the fields keep what was typed, and no message is shown.
        QCOMPARE(w.Wordwell->ListCount(), 1);
        QCOMPARE(w.NewWord->text(), phrase);
        QCOMPARE(w.NewAnswer->text(), answer);
        QVERIFY(fake->dialogs.messages.isEmpty());
        QTRY_VERIFY(w.NewWord->hasFocus());
    }

    // Three adds, the last repeating the phrase "c". The window is shown and active because focus
    // is checked at the end.
    void addAppendsSortsAndEmptiesTheFields() {
        Maintenance& w = windowWithFile("b\t2\nd\t4\n");
        w.Show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (const auto& [phrase, answer] :
             {std::pair{"c", "3"}, std::pair{"A", "1"}, std::pair{"c", "again"}}) {
            w.NewWord->setText(phrase);
            w.NewAnswer->setText(answer);
            w.AddWord->click();
        }
        // No duplicate check; equal phrases keep the order they were added in.
        QCOMPARE(rowsOf(*w.Wordwell), (Rows{{"A", "1"}, {"b", "2"}, {"c", "3"}, {"c", "again"}, {"d", "4"}}));
        // Five rows after two loaded and three added; both fields are emptied and focus returns to
        // the phrase field.
        QCOMPARE(w.NumWords->text(), QString("5"));
        QVERIFY(w.NewWord->text().isEmpty() && w.NewAnswer->text().isEmpty());
        QTRY_VERIFY(w.NewWord->hasFocus());
    }

    // The count label groups thousands with a comma from 1000 on; below that it shows the bare
    // number.
    void countFormat_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("999") << 999 << "999";
        QTest::newRow("1,000") << 1000 << "1,000";
        QTest::newRow("12,345") << 12345 << "12,345";
    }

    // A file of "rows" generated rows, "p0\ta" onwards, is loaded and the label compared with the
    // data column.
    void countFormat() {
        QFETCH(int, rows);
        QByteArray file;
        for (int i = 0; i < rows; ++i)
            file += "p" + QByteArray::number(i) + "\ta\n";
        Maintenance& w = windowWithFile(file);
        QTEST(w.NumWords->text(), "shown");
        // "Use Default List" and Fixit show plain digits.
        w.Wordwell->DeleteAllRows();
        // AddRows takes the cells as one flat list, two per row, so rows times 2 cells of "x" give
        // rows rows again.
        w.Wordwell->AddRows(std::vector<QString>(size_t(rows) * 2, "x"));
        // Fixit removes no "x" row, since none holds an apostrophe. It leaves the count unchanged
        // but shows it without grouping, so 1000 shows as "1000".
        w.Fixit_Action();
        QCOMPARE(w.NumWords->text(), QString::number(rows));
    }

    // Rows 1, 2 and 4 hold b, c and e. The questions come from the bottom up: e, then c, then b.
    // With answers Ok, Cancel, Ok, e and b go while c stays. Deleting from the bottom leaves the
    // row numbers of the rows still to be asked about unchanged.
    void deleteAsksForEachSelectedRowFromTheBottomUp() {
        Maintenance& w = windowWithFile("a\t1\nb\t2\nc\t3\nd\t4\ne\t5\n");
        select(w.Wordwell, {1, 2, 4});
        fake->dialogs.okCancelAnswers = {MsgBox::Ok, MsgBox::Cancel, MsgBox::Ok};
        w.DeleteWord->click();
        QCOMPARE(fake->dialogs.messages,
                 (QStringList{"Do you really want to delete e?", "Do you really want to delete c?",
                              "Do you really want to delete b?"}));
        QCOMPARE(fake->dialogs.buttonCodes, (QList<int>{Confirm, Confirm, Confirm}));
        QCOMPARE(rowsOf(*w.Wordwell), (Rows{{"a", "1"}, {"c", "3"}, {"d", "4"}}));
        QCOMPARE(w.NumWords->text(), QString("3"));
    }

    // With no row selected, Delete asks nothing and removes nothing.
    void deleteWithoutSelectionDoesNothing() {
        Maintenance& w = windowWithFile("a\t1\nb\t2\n");
        w.Wordwell->clearSelection();
        w.DeleteWord->click();
        QVERIFY(fake->dialogs.messages.isEmpty());
        QCOMPARE(w.Wordwell->ListCount(), 2);
    }

    // The first question is answered Cancel and the table stays. The second finds no queued
    // answer, and the table is cleared, so that unanswered question counts as Ok. The same wording
    // must appear both times, naming the count of rows.
    void clearAsksOnce() {
        Maintenance& w = windowWithFile("a\t1\nb\t2\n");
        fake->dialogs.okCancelAnswers = {MsgBox::Cancel};
        w.ClearTable->click();
        QCOMPARE(w.Wordwell->ListCount(), 2);
        w.ClearTable->click();
        QCOMPARE(fake->dialogs.messages,
                 QStringList(2,
                             "Remove your 2 phrases from the table? You can undo this until you close the "
                             "window."));
        QCOMPARE(fake->dialogs.buttonCodes, (QList<int>{Confirm, Confirm}));
        QCOMPARE(w.Wordwell->ListCount(), 0);
        QCOMPARE(w.NumWords->text(), QString("0"));
    }

    // Nothing of the user's is lost by replacing the sample list or no rows:
    // no question then.
    void replacingTheSampleListOrNothingAsksNothing() {
        // A new program starts with the sample list. Replacing it, clearing it, putting it back on
        // an empty table, and loading a file over it must each go without a question, because none
        // of these loses rows the user made.
        Maintenance& w = window();
        QCOMPARE(rowsOf(*w.Wordwell), defaultRows);
        w.UseDefaultList->click();
        w.ClearTable->click();
        QCOMPARE(w.Wordwell->ListCount(), 0);
        w.UseDefaultList->click();
        QCOMPARE(rowsOf(*w.Wordwell), defaultRows);
        const QString import = fake->folders.startupDocuments + "/words.txt";
        writeBytes(import, "x\t1\n");
        fake->dialogs.openFileAnswers = {import};
        w.AddFile->click();
        QCOMPARE(rowsOf(*w.Wordwell), (Rows{{"x", "1"}}));
        // No button code recorded means not one question was asked in any of the steps above.
        QCOMPARE(fake->dialogs.buttonCodes, QList<int>());
        // The user's own row now: Load File asks, naming the file.
        fake->dialogs.openFileAnswers = {import};
        fake->dialogs.okCancelAnswers = {MsgBox::Cancel};
        w.AddFile->click();
        QCOMPARE(fake->dialogs.buttonCodes, QList<int>{Confirm});
        QVERIFY(fake->dialogs.messages.contains(
            "Replace your 1 phrases with the phrases in “words.txt”? You can undo this until you close the "
            "window."));
    }

    // The import has a byte-order mark and CR LF line ends; both must be gone from the cells.
    void loadFileReplacesTheTableInFileOrder() {
        Maintenance& w = window();
        const QString import = fake->folders.startupDocuments + "/words.txt";
        writeBytes(import, "\xEF\xBB\xBFzebra\tz\r\nant\ta\r\n");
        fake->dialogs.openFileAnswers = {import};
        w.AddFile->click();
        // Load File's dialog has this title and opens on the startup Documents folder.
        QCOMPARE(fake->dialogs.fileDialogTitles, QStringList{"Select a Text file"});
        QCOMPARE(fake->dialogs.fileDialogFolders, QStringList{fake->folders.startupDocuments});
        // Unlike the phrase file at start-up, an import shows its rows in file order at first.
        QCOMPARE(rowsOf(*w.Wordwell), (Rows{{"zebra", "z"}, {"ant", "a"}}));
        QCOMPARE(w.NumWords->text(), QString("2"));
        // The next change of selection sorts it.
        w.Wordwell->Selected(0, true);
        QCOMPARE(rowsOf(*w.Wordwell), (Rows{{"ant", "a"}, {"zebra", "z"}}));
        QVERIFY(w.Wordwell->Selected(1));  // the selection follows its row
    }

    // Load File and Save File open on a folder that is there, so that no
    // dialog starts with a folder's name filled in as the file's.
    void fileDialogsOpenOnAFolderThatExists_data() {
        // "folder" keeps the Documents folder, "missing" removes it, and "file" puts an ordinary
        // file in its place.
        QTest::addColumn<QString>("documents");  // "folder", "missing" or "file"
        QTest::newRow("Documents") << "folder";
        QTest::newRow("no Documents folder") << "missing";
        QTest::newRow("a file named Documents") << "file";
    }
    void fileDialogsOpenOnAFolderThatExists() {
        QFETCH(QString, documents);
        Maintenance& w = window();
        const QString folder = fake->folders.startupDocuments;
        // removeRecursively also removes the folder itself, so the later writeBytes can create a
        // file with the folder's path.
        if (documents != u"folder")
            QVERIFY(QDir(folder).removeRecursively());
        if (documents == u"file")
            writeBytes(folder, "not a folder\n");
        // No answers are queued, so both dialogs are cancelled; each still records the folder it
        // opened on.
        w.AddFile->click();
        w.SaveFile->click();
        // When Documents is not a usable folder, both dialogs must open on the home folder
        // instead. The last check makes sure that path really is a folder.
        const QString expected = documents == u"folder" ? folder : QDir::homePath();
        QCOMPARE(fake->dialogs.fileDialogFolders, QStringList(2, expected));
        QVERIFY(QFileInfo(expected).isDir());
    }

    // The first click has no queued answer and is cancelled, leaving the 30 sample rows. The five
    // queued paths then fail one after another: a file that does not exist, a folder, an oversized
    // file, a pipe, and a link to /dev/zero.
    void loadFileCancelledOrUnreadableKeepsTheTable() {
        Maintenance& w = window();
        w.AddFile->click();  // cancelled
        QCOMPARE(w.Wordwell->ListCount(), 30);
        // A file that vanished, a folder, and a file far too large for a phrase
        // table (a video picked by mistake).
        const QString huge = fake->folders.startupDocuments + "/movie.mp4";
        QFile sparse(huge);
        // resize sets the size without writing data: 300 shifted left by 20 is 314,572,800 bytes,
        // or 300 MiB. The file is then too large for a phrase table without taking much space on
        // disk.
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(300) << 20));
        sparse.close();
        const QString pipe = fake->folders.startupDocuments + "/pipe.txt";
        const QString zero = fake->folders.startupDocuments + "/zero.txt";
        QVERIFY(makeSpecialFile(pipe, "pipe"));
        QVERIFY(makeSpecialFile(zero, "link to /dev/zero"));
        fake->dialogs.openFileAnswers = {fake->folders.startupDocuments + "/gone.txt",
                                         fake->folders.startupDocuments, huge, pipe, zero};
        for (int i = 0; i < 5; ++i)
            w.AddFile->click();
        // One message per failed pick, in the order of the queued answers. The checks that follow
        // match each message to its cause.
        QCOMPARE(fake->dialogs.messages.size(), 5);
        QVERIFY(fake->dialogs.messages[1].contains("it is a folder"));
        QVERIFY(fake->dialogs.messages[3].contains("it is not an ordinary file"));
        QVERIFY(fake->dialogs.messages[4].contains("it is not an ordinary file"));
        QVERIFY(fake->dialogs.messages[2].contains("too large"));
        QVERIFY(fake->dialogs.messages[0].contains("gone.txt"));
        QVERIFY(fake->dialogs.messages[0].contains("The phrase table is left as it was."));
        // After all five failures the table still holds the sample rows.
        QCOMPARE(rowsOf(*w.Wordwell), defaultRows);
    }

    // The table loads as a, b. The export replaces the old content of out.txt with the rows in
    // that order.
    void saveFileWritesTheTable() {
        Maintenance& w = windowWithFile("b\t2\na\t1\n");
        const QString out = fake->folders.startupDocuments + "/out.txt";
        writeBytes(out, "old content that is replaced\n");
        fake->dialogs.saveFileAnswers = {out};
        w.SaveFile->click();
        QCOMPARE(fileBytes(out), QByteArray("a\t1\nb\t2\n"));
        // Save File's dialog is expected to have an empty title, unlike Load File's.
        QCOMPARE(fake->dialogs.fileDialogTitles, QStringList{QString()});
        QCOMPARE(fake->dialogs.fileDialogFolders, QStringList{fake->folders.startupDocuments});
        // An empty table writes an empty file; a cancelled dialog writes nothing.
        w.Wordwell->DeleteAllRows();
        fake->dialogs.saveFileAnswers = {out};
        w.SaveFile->click();
        // fileBytes would give "<missing>" for an absent file, so the empty result shows that an
        // empty table writes an existing, empty file.
        QCOMPARE(fileBytes(out), QByteArray());
        // The queue is empty now, so this dialog is cancelled: nothing is written and no message
        // appears.
        w.SaveFile->click();
        QVERIFY(fake->dialogs.messages.isEmpty());
    }

    // The chosen path lies in a folder that does not exist. saveFileData must return false, report
    // the path once, and create nothing.
    void saveFileFailureIsReported() {
        Maintenance& w = windowWithFile("a\t1\n");
        const QString out = fake->folders.startupDocuments + "/no such folder/out.txt";
        fake->dialogs.saveFileAnswers = {out};
        QVERIFY(!w.saveFileData());
        QCOMPARE(fake->dialogs.messages.size(), 1);
        QVERIFY(fake->dialogs.messages[0].startsWith("The phrases could not be saved in “" + out + "”"));
        QVERIFY(!QFile::exists(out));
    }

    // With a file where the preferences folder would be, nothing can be written there.
    void unsavableTableKeepsItsWindowOpen() {
        // A file where the preferences folder should be: nothing can be written there.
        writeBytes(fake->folders.root.filePath("prefs"), "not a folder");
        // The first-run write of the sample list fails without a message, since there is nothing
        // of the user's yet to lose.
        Maintenance& w = window();  // the first-run save fails quietly: nothing of the user's is lost
        QVERIFY(fake->dialogs.messages.isEmpty());
        w.Wordwell->AddRow(QStringList{"my own", "phrase"});

        // The close tries to save, fails, and asks. Cancel keeps the window, and its 31 rows, open
        // and visible.
        fake->dialogs.okCancelAnswers = {MsgBox::Cancel};
        QVERIFY(!w.close());
        QCOMPARE(existingInstance<Maintenance>(), &w);
        QVERIFY(w.isVisible());
        QCOMPARE(w.Wordwell->ListCount(), 31);
        QCOMPARE(fake->dialogs.messages.size(), 1);
        QVERIFY(fake->dialogs.messages[0].startsWith("Your phrases could not be saved in "));
        QCOMPARE(fake->dialogs.buttonCodes, QList<int>{Confirm});

        // Saving them in another file lets the window close.
        const QString rescue = fake->folders.startupDocuments + "/rescue.txt";
        // The second close has no queued Ok/Cancel answer, which leads to the save dialog. The
        // rows go to the rescue file, the window closes, and the flash list gets all 31 rows.
        fake->dialogs.saveFileAnswers = {rescue};
        QVERIFY(w.close());
        QVERIFY(fileBytes(rescue).contains("my own\tphrase\n"));
        QCOMPARE(implicitInstance<Window1>().Phrases->ListCount(), 31);
    }

    // A pipe, a device or a folder where the phrase file should be is never
    // read (a pipe would block the start, a device never ends) and never
    // written over.
    void unreadablePhraseFileIsNeverWrittenOver_data() {
        // One row per kind of special file the support code can make; the checks below name
        // "folder" and "link to /dev/zero" among them.
        QTest::addColumn<QString>("kind");
        for (const QString& kind : specialFileKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    // A special file sits where the phrase file should be. The window must not read it: the table
    // starts empty and one message explains why.
    void unreadablePhraseFileIsNeverWrittenOver() {
        QFETCH(QString, kind);
        QVERIFY(makeSpecialFile(phraseFilePath(), kind));
        Maintenance& w = window();
        QCOMPARE(w.Wordwell->ListCount(), 0);
        QCOMPARE(fake->dialogs.messages.size(), 1);
        QVERIFY(fake->dialogs.messages[0].startsWith("Your phrases could not be read from "));
        QVERIFY(fake->dialogs.messages[0].contains(kind == u"folder" ? "it is a folder"
                                                                     : "it is not an ordinary file"));
        // Closing succeeds, yet the special file must still be there afterwards: a folder stays a
        // folder, the link stays a link, and no ordinary file replaces it. The flash list falls
        // back on the 30 sample rows.
        QVERIFY(w.close());
        const QFileInfo info(phraseFilePath());
        QCOMPARE(info.isDir(), kind == u"folder");
        QCOMPARE(info.isSymLink(), kind == u"link to /dev/zero");
        QVERIFY(!info.isFile() || info.isSymLink());
        QCOMPARE(implicitInstance<Window1>().Phrases->ListCount(), 30);
    }

    // Each encoding through a load, a close without changes (the file stays
    // byte for byte) and a close after one change (the file becomes UTF-8);
    // no character of the user's is lost on the way.
    void encodingsRoundTrip_data() {
        // "converted" marks the rows whose encoding the user must be told about; only Latin-1 is
        // such a row.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<bool>("converted");
        const QString text = QString::fromUtf8("Apfel\tMüller\nZoo\tStraße\n");
        const Rows rows{{"Apfel", QString::fromUtf8("Müller")}, {"Zoo", QString::fromUtf8("Straße")}};
        QTest::newRow("UTF-8") << text.toUtf8() << rows << false;
        QTest::newRow("UTF-8 with a mark") << "\xEF\xBB\xBF" + text.toUtf8() << rows << false;
        QTest::newRow("UTF-16 LE with its mark") << utf16(QStringConverter::Utf16LE, text) << rows << false;
        QTest::newRow("UTF-16 BE with its mark") << utf16(QStringConverter::Utf16BE, text) << rows << false;
        QTest::newRow("Latin-1") << text.toLatin1() << rows << true;
        // Only the first mark is taken as a byte-order mark. The second stays as U+FEFF at the
        // start of the first phrase, so that no character of the file is lost.
        QTest::newRow("two marks") << "\xEF\xBB\xBF\xEF\xBB\xBF" + text.toUtf8()
                                   << Rows{{QChar(0xFEFF) + QString("Apfel"), QString::fromUtf8("Müller")},
                                           {"Zoo", QString::fromUtf8("Straße")}}
                                   << false;
        QTest::newRow("CR LF") << QString(text).replace("\n", "\r\n").toUtf8() << rows << false;
    }
    // Rows are compared through sortedRows, because the order of the table is not what is being
    // tested here.
    void encodingsRoundTrip() {
        QFETCH(QByteArray, file);
        QFETCH(Rows, rows);
        QFETCH(bool, converted);
        Maintenance& w = windowWithFile(file);
        QCOMPARE(sortedRows(rowsOf(*w.Wordwell)), sortedRows(rows));
        if (converted) {
            QCOMPARE(fake->dialogs.messages.size(), 1);
            QVERIFY(fake->dialogs.messages[0].contains("it was read as Latin-1"));
        } else {
            QVERIFY(fake->dialogs.messages.isEmpty());
        }

        // Closed unchanged, the file keeps its encoding, marks and line ends byte for byte.
        QVERIFY(w.close());
        QCOMPARE(fileBytes(phraseFilePath()), file);
        Maintenance& again = window();
        QCOMPARE(sortedRows(rowsOf(*again.Wordwell)), sortedRows(rows));
        // The next window reuses the table, so the Latin-1 message is not shown a second time.
        QCOMPARE(fake->dialogs.messages.size(), converted ? 1 : 0);  // told once

        // One added row counts as a change, so the close rewrites the whole file in UTF-8.
        again.NewWord->setText(QString::fromUtf8("Öl"));
        again.NewAnswer->setText(QString::fromUtf8("€"));
        again.AddWord->click();
        QVERIFY(again.close());
        const QByteArray saved = fileBytes(phraseFilePath());
        // decodeText reports no conversion and the saved file starts with neither UTF-16 mark, so
        // the saved bytes are UTF-8.
        QVERIFY(decodeText(saved).convertedFrom.isEmpty());
        QVERIFY(!saved.startsWith("\xFF\xFE") && !saved.startsWith("\xFE\xFF"));
        rows.append({QString::fromUtf8("Öl"), QString::fromUtf8("€")});
        QCOMPARE(sortedRows(rowsOf(*window().Wordwell)), sortedRows(rows));
        QCOMPARE(fake->dialogs.messages.size(), converted ? 1 : 0);
    }

    // The table already holds a row, so the import asks before replacing it. The file is Latin-1,
    // which brings a second message, and a summary follows as the third.
    void loadFileInAnotherEncodingTellsTheUser() {
        Maintenance& w = windowWithFile("a\t1\n");
        const QString import = fake->folders.startupDocuments + "/old export.txt";
        writeBytes(import,
                   "M\xFCller\tStra\xDF"
                   "e\n");
        fake->dialogs.openFileAnswers = {import};
        w.AddFile->click();
        QCOMPARE(rowsOf(*w.Wordwell), (Rows{{QString::fromUtf8("Müller"), QString::fromUtf8("Straße")}}));
        // The question before replacing, the encoding, the summary.
        QCOMPARE(fake->dialogs.messages.size(), 3);
        QVERIFY(fake->dialogs.messages[1].startsWith("“" + import +
                                                     "” is not UTF-8 text; it was read as Latin-1."));
        QVERIFY(w.close());
        // At close the imported rows are saved as UTF-8: each non-ASCII letter becomes two bytes.
        QCOMPARE(fileBytes(phraseFilePath()), QByteArray("M\xC3\xBCller\tStra\xC3\x9F"
                                                         "e\n"));
    }

    // The file already holds an unchanged table: closing does not write it
    // again (a table read in another encoding, or sorted differently, stays
    // as the user's file has it).
    void unchangedTableIsNotRewritten() {
        // Selecting row 1 sorts the table to a, b while the file still holds b, a.
        Maintenance& w = windowWithFile("b\t2\na\t1\n");
        w.Wordwell->Selected(1, true);  // a change of selection sorts
        // The fault makes every write fail at the flush while it is in scope. The close succeeding
        // without a message therefore shows that no write was even attempted.
        WriteFaultForTesting full(WriteStage::Flush);
        QVERIFY(w.close());
        QCOMPARE(fileBytes(phraseFilePath()), QByteArray("b\t2\na\t1\n"));
        QVERIFY(fake->dialogs.messages.isEmpty());
        QCOMPARE(implicitInstance<Window1>().Phrases->ListCount(), 2);
    }

    // Closing writes the phrase file only when the rows changed (a sort
    // alone is no change), and rebuilds the flash list only when it no
    // longer holds the table: otherwise it keeps its scramble keys.
    void closeWritesAndCopiesOnlyWhatChanged_data() {
        // "change" names what the test does before closing. "written" says whether the phrase file
        // must be replaced, "copied" whether the flash list must be rebuilt with new keys, and
        // "file" gives the phrase file's bytes expected afterwards.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QByteArray>("file");
        const QByteArray asRead("b\t2\na\t1\n");
        QTest::newRow("nothing") << "" << false << false << asRead;
        // A sort alone, brought on by a change of selection, is not a change to write.
        QTest::newRow("a sort") << "select" << false << false << asRead;
        // A scrambled or re-sorted flash list no longer holds the table in order, so it must be
        // copied again, while the file stays.
        QTest::newRow("flash list scrambled") << "scramble" << false << true << asRead;
        QTest::newRow("flash list sorted") << "sort flash list" << false << true << asRead;
        QTest::newRow("a row added") << "add" << true << true << QByteArray("a\t1\nb\t2\nc\t3\n");
        QTest::newRow("a cell edited") << "edit" << true << true << QByteArray("a\tone\nb\t2\n");
        QTest::newRow("a row deleted") << "delete" << true << true << QByteArray("b\t2\n");
        QTest::newRow("a file loaded") << "load" << true << true << QByteArray("z\t26\ny\t25\n");
    }
    // Text mode and an initial CopyToListBox set up the flash list as at start-up, so that its
    // keys can be compared before and after the close.
    void closeWritesAndCopiesOnlyWhatChanged() {
        QFETCH(QString, change);
        QFETCH(bool, written);
        QFETCH(bool, copied);
        QFETCH(QByteArray, file);
        Module1.PictureTextMode = CardKind::Text;
        Maintenance& w = windowWithFile("b\t2\na\t1\n");
        w.CopyToListBox();  // as at start-up
        Window1& panel = implicitInstance<Window1>();
        ListBox* flash = panel.Phrases;
        // Reads the key column of the flash list, row by row.
        const auto keys = [flash] {
            QStringList k;
            for (int r = 0; r < flash->ListCount(); ++r)
                k << flash->Cell(r, 2);
            return k;
        };
        struct stat before = {};
        // stat records the inode and the modification time. A save that replaces the file, even
        // within the same clock tick, changes at least one of them.
        QCOMPARE(::stat(QFile::encodeName(phraseFilePath()).constData(), &before), 0);
        if (change == "select") {
            select(w.Wordwell, {1});
        } else if (change == "scramble") {
            panel.Scramble_Action();
        } else if (change == "sort flash list") {
            flash->SortedColumn(2);
            flash->Sort();
        } else if (change == "add") {
            w.NewWord->setText("c");
            w.NewAnswer->setText("3");
            w.AddWord->click();
        } else if (change == "edit") {
            w.Wordwell->Cell(0, 1, "one");
        } else if (change == "delete") {
            select(w.Wordwell, {0});
            w.DeleteWord->click();
        } else if (change == "load") {
            const QString import = fake->folders.startupDocuments + "/import.txt";
            writeBytes(import, "z\t26\ny\t25\n");
            fake->dialogs.openFileAnswers = {import};
            w.AddFile->click();
        }
        // Keys are taken after the change, since scramble and sort already change them before the
        // close.
        const QStringList keysBefore = keys();
        // LastN and TablePointer are set to values the close must overwrite; LastN is checked
        // against the table's size afterwards.
        Module1.LastN = 99;
        Module1.TablePointer = CardList::Phrases;
        fake->dialogs.messages.clear();
        QVERIFY(w.close());
        struct stat after = {};
        QCOMPARE(::stat(QFile::encodeName(phraseFilePath()).constData(), &after), 0);
        const bool same = after.st_ino == before.st_ino && after.st_mtim.tv_sec == before.st_mtim.tv_sec &&
                          after.st_mtim.tv_nsec == before.st_mtim.tv_nsec;
        // The file counts as written exactly when its inode or modification time changed.
        QCOMPARE(!same, written);
        QCOMPARE(fileBytes(phraseFilePath()), file);
        // The flash list holds the table in the table's order either way.
        const Rows table = rowsOf(*window().Wordwell);
        // Whatever the change, the flash list ends up with the table's rows and LastN with the
        // index of its last one.
        QCOMPARE(flash->ListCount(), int(table.size()));
        QCOMPARE(Module1.LastN, int(table.size()) - 1);
        if (change != "load") {
            for (int r = 0; r < flash->ListCount(); ++r)
                QCOMPARE((QStringList{flash->Cell(r, 0), flash->Cell(r, 1)}), table[r]);
        }
        // When no copy was due, the keys must be the very ones from before the close.
        if (!copied)
            QCOMPARE(keys(), keysBefore);
        QVERIFY(fake->dialogs.messages.isEmpty());
    }

    // Whatever stage of the write fails, the phrase file and an export
    // keep their old content and the user is told.
    void failedWritesKeepTheOldFile_data() {
        // Each stage at which WriteFaultForTesting can make a write fail.
        QTest::addColumn<WriteStage>("stage");
        QTest::newRow("open") << WriteStage::Open;
        QTest::newRow("write") << WriteStage::Write;
        QTest::newRow("flush (a full disk)") << WriteStage::Flush;
        QTest::newRow("commit") << WriteStage::Commit;
    }
    // The table gains a row so that the close tries to save. The export file starts with old
    // content, so a failed export can be shown to keep it.
    void failedWritesKeepTheOldFile() {
        QFETCH(WriteStage, stage);
        Maintenance& w = windowWithFile("a\t1\n");
        const QString exported = fake->folders.startupDocuments + "/export.txt";
        writeBytes(exported, "old export\n");
        w.Wordwell->AddRow(QStringList{"b", "2"});
        WriteFaultForTesting fault(stage);
        // The text of ENOSPC as the C library gives it. Each stage's message must contain it, so
        // every injected fault is reported as a full disk.
        const QString full = QString::fromLocal8Bit(strerror(ENOSPC));

        // Cancel at the question keeps the window open, and the phrase file keeps its old single
        // row.
        fake->dialogs.okCancelAnswers = {MsgBox::Cancel};
        QVERIFY(!w.close());
        QCOMPARE(fileBytes(phraseFilePath()), QByteArray("a\t1\n"));
        QCOMPARE(fake->dialogs.messages.size(), 1);
        QVERIFY(fake->dialogs.messages[0].startsWith("Your phrases could not be saved in "));
        QVERIFY(fake->dialogs.messages[0].contains(full));

        // Exporting through saveFileData under the same fault must also fail and leave the old
        // export as it was. The second message names the path followed by the error text.
        fake->dialogs.saveFileAnswers = {exported};
        QVERIFY(!w.saveFileData());
        QCOMPARE(fileBytes(exported), QByteArray("old export\n"));
        QCOMPARE(fake->dialogs.messages.size(), 2);
        QCOMPARE(fake->dialogs.messages[1], "The phrases could not be saved in “" + exported + "”: " + full);
        // Hidden is included so that dot files count as well: the prefs folder must hold nothing
        // but the phrase file, so no partly written file is left behind.
        QCOMPARE(QDir(fake->folders.prefs).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"recallophrases.txt"});
    }

    // The same on a real full disk and a real read-only file system, where
    // the test can mount a small tmpfs.
    void realFileSystemsThatRefuse_data() {
        // The full-disk case fills the tmpfs after loading; the read-only case makes it read-only.
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("full") << false;
        QTest::newRow("read-only") << true;
    }
    // A small tmpfs is mounted over the prefs folder; where mounting is not possible the test is
    // skipped. The window loads first, so that its one-row file exists before the disk refuses.
    void realFileSystemsThatRefuse() {
        QFETCH(bool, readOnly);
        SmallTmpfs disk(fake->folders.prefs, 64);
        if (!disk.mounted())
            QSKIP("no tmpfs can be mounted here");
        Maintenance& w = windowWithFile("a\t1\n");
        if (readOnly)
            QVERIFY(disk.makeReadOnly());
        else
            disk.fill();
        // Two thousand added rows make the file larger than the little room the tmpfs leaves.
        for (int r = 0; r < 2000; ++r)
            w.Wordwell->AddRow(QStringList{"phrase " + QString::number(r), "answer"});
        fake->dialogs.okCancelAnswers = {MsgBox::Cancel};
        QVERIFY(!w.close());
        QCOMPARE(fileBytes(phraseFilePath()), QByteArray("a\t1\n"));
        QCOMPARE(fake->dialogs.messages.size(), 1);
        QVERIFY(fake->dialogs.messages[0].startsWith("Your phrases could not be saved in "));
        // Only the full disk is checked for the ENOSPC text; for the read-only case the test
        // checks just the opening words.
        if (!readOnly)
            QVERIFY(fake->dialogs.messages[0].contains(QString::fromLocal8Bit(strerror(ENOSPC))));
    }

    // One click would replace the user's deck: it asks first, and Undo
    // brings the rows back as they were, as does Undo of a Delete. Closing
    // after undoing leaves the phrase file as it was.
    void useDefaultListAsksAndUndoRestoresTheRows() {
        // Four rows of the user's, including blanks around the cells and quote marks, so that Undo
        // can be shown to bring back every character.
        const QByteArray file("mine\tx\n b \t c\u00e9 \nDelete me\tnow\nz\t\"q\"\n");
        Maintenance& w = windowWithFile(file);
        const Rows before = rowsOf(*w.Wordwell);
        // The first question is answered Cancel and the rows stay. The second finds no queued
        // answer, and the sample list replaces the rows.
        fake->dialogs.okCancelAnswers = {MsgBox::Cancel};
        w.UseDefaultList->click();
        QCOMPARE(rowsOf(*w.Wordwell), before);
        w.UseDefaultList->click();
        QCOMPARE(fake->dialogs.messages,
                 QStringList(2,
                             "Replace your 4 phrases with the 30 sample phrases? You can undo this until you "
                             "close the window."));
        QCOMPARE(fake->dialogs.buttonCodes, (QList<int>{Confirm, Confirm}));
        QCOMPARE(rowsOf(*w.Wordwell), defaultRows);
        QVERIFY(w.undoAction()->isEnabled());
        // Undo restores the user's four rows and their count. Redo applies the replacement again,
        // and a second Undo leaves a table that counts as unchanged.
        w.undoAction()->trigger();
        QCOMPARE(rowsOf(*w.Wordwell), before);
        QCOMPARE(w.NumWords->text(), QString("4"));
        w.redoAction()->trigger();
        QCOMPARE(rowsOf(*w.Wordwell), defaultRows);
        w.undoAction()->trigger();
        QVERIFY(!w.tableChanged());

        // After loading sorts the rows, row 1 is "Delete me"; the check confirms it before the
        // delete.
        select(w.Wordwell, {1});
        QCOMPARE(w.Wordwell->Cell(1, 0), QString("Delete me"));
        // The delete's question finds no queued answer and goes ahead, leaving three rows.
        w.DeleteWord->click();
        QCOMPARE(w.Wordwell->ListCount(), 3);
        w.undoAction()->trigger();
        QCOMPARE(rowsOf(*w.Wordwell), before);
        QVERIFY(!w.tableChanged());
        // With every change undone, the close writes nothing, and the file keeps its bytes
        // exactly.
        QVERIFY(w.close());
        QCOMPARE(fileBytes(phraseFilePath()), file);
        // The steps went with the window.
        QVERIFY(!window().undoStack()->canUndo());
        QVERIFY(!window().undoAction()->isEnabled());
    }

    // The rows shown while searching, top to bottom.
    static Rows shownRows(const ListBox& list) {
        // Reads through list.model(), the model the view shows, which during a search holds only
        // the matching rows. rowsOf, by contrast, reads every row of the table.
        Rows rows;
        const QAbstractItemModel* shown = list.model();
        for (int r = 0; r < shown->rowCount(); ++r)
            rows.append({shown->index(r, 0).data().toString(), shown->index(r, 1).data().toString()});
        return rows;
    }
    // Five rows with an accented capital, an accented small letter, a sharp s, and two phrases
    // that differ only by an accent.
    static QByteArray searchTable() {
        return "Caf\xC3\xA9 au lait\tcoffee\ncafe\tplain\nTee\ttea\nStra\xC3\x9F"
               "e\tstreet\n"
               "\xC3\x89"
               "COLE\tschool\n";
    }

    // The search shows the rows whose phrase or answer holds the text, letter
    // case and accents aside, and how many of all they are.
    void searchFiltersTheRows_data() {
        // "text" is typed into the search field; "shown" lists the rows the view must then show,
        // top to bottom.
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("shown");
        QTest::newRow("start of a phrase") << "caf" << Rows{{"cafe", "plain"}, {"Café au lait", "coffee"}};
        QTest::newRow("capitals and an accent")
            << "CAFÉ" << Rows{{"cafe", "plain"}, {"Café au lait", "coffee"}};
        // "éé" matches the letters "ee" with the accent ignored, which the answers coffee, street
        // and tea contain.
        QTest::newRow("accent typed, none in the rows")
            << "éé" << Rows{{"Café au lait", "coffee"}, {"Straße", "street"}, {"Tee", "tea"}};
        QTest::newRow("no accent typed, one in the row") << "ecole" << Rows{{"ÉCOLE", "school"}};
        QTest::newRow("inside an answer") << "TEA" << Rows{{"Tee", "tea"}};
        QTest::newRow("sharp s") << "straße" << Rows{{"Straße", "street"}};
        // A blank counts as part of the search text: "e a" is found inside "Café au lait".
        QTest::newRow("blank inside") << "e a" << Rows{{"Café au lait", "coffee"}};
        QTest::newRow("nothing found") << "xyz" << Rows{};
    }
    // Its icon is looked up in the icon theme only once the window shows.
    void theSearchFieldHasItsClearButtonWhenShown() {
        // The clear button is only checked after show(), because its icon is looked up when the
        // window is shown.
        Maintenance& w = windowWithFile(searchTable());
        w.show();
        QVERIFY(w.SearchField->isClearButtonEnabled());
    }
    // Searching may finish after setText returns, so the test waits for searchDone. The label
    // shows the matches out of all five rows, while the total count label keeps saying 5.
    void searchFiltersTheRows() {
        QFETCH(QString, text);
        QFETCH(Rows, shown);
        Maintenance& w = windowWithFile(searchTable());
        w.SearchField->setText(text);
        QTRY_VERIFY(w.searchDone());
        QCOMPARE(shownRows(*w.Wordwell), shown);
        QCOMPARE(w.SearchCount->text(), QString("%1 of 5").arg(shown.size()));
        QCOMPARE(w.NumWords->text(), QString("5"));
        // Emptying the field shows every row again and empties the match label.
        w.SearchField->clear();
        QCOMPARE(shownRows(*w.Wordwell), rowsOf(*w.Wordwell));
        QCOMPARE(w.SearchCount->text(), QString());
    }

    // Editing, Add and Delete act on the rows shown; Esc empties the field.
    void searchViewCanBeEdited() {
        // The search for "caf" shows two rows, "cafe" above "Café au lait".
        Maintenance& w = windowWithFile(searchTable());
        w.SearchField->setText("caf");
        QTRY_VERIFY(w.searchDone());
        QCOMPARE(shownRows(*w.Wordwell), (Rows{{"cafe", "plain"}, {"Café au lait", "coffee"}}));
        // Edited in the second row shown: the table's row of that phrase changes.
        QLineEdit editor;
        editor.setText("milk coffee");
        // The edit goes through the view's delegate at view row 1, "Café au lait". Cell(1, 1) of
        // the table then holds the new answer, so the edit reached the table row of that phrase.
        w.Wordwell->itemDelegate()->setModelData(&editor, w.Wordwell->model(),
                                                 w.Wordwell->model()->index(1, 1));
        QCOMPARE(w.Wordwell->Cell(1, 1), QString("milk coffee"));
        QCOMPARE(shownRows(*w.Wordwell), (Rows{{"cafe", "plain"}, {"Café au lait", "milk coffee"}}));
        // Deleted from the view: the first row shown.
        w.Wordwell->clearSelection();
        // Row 0 of the view, "cafe", is selected through the view's own selection model.
        // SelectedRows reports it as row 0.
        w.Wordwell->selectionModel()->select(w.Wordwell->model()->index(0, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(w.Wordwell->SelectedRows(), std::vector<int>{0});
        w.DeleteWord->click();
        QCOMPARE(fake->dialogs.messages.last(), QString("Do you really want to delete cafe?"));
        QCOMPARE(shownRows(*w.Wordwell), (Rows{{"Café au lait", "milk coffee"}}));
        // The deleted row leaves one match out of four rows.
        QCOMPARE(w.SearchCount->text(), QString("1 of 4"));
        // Added: shown, where the sort puts it, whatever the search.
        w.NewWord->setText("Apfel");
        w.NewAnswer->setText("apple");
        w.AddWord->click();
        // "Apfel" does not contain "caf", yet it is shown, placed first by the sort, and counted:
        // 2 of 5.
        QCOMPARE(shownRows(*w.Wordwell), (Rows{{"Apfel", "apple"}, {"Café au lait", "milk coffee"}}));
        QCOMPARE(w.SearchCount->text(), QString("2 of 5"));
        // Undo brings the deleted row back into view where it was.
        w.undoAction()->trigger();
        w.undoAction()->trigger();
        QCOMPARE(shownRows(*w.Wordwell), (Rows{{"cafe", "plain"}, {"Café au lait", "milk coffee"}}));
        // Esc empties the field and shows every row.
        QTest::keyClick(w.SearchField, Qt::Key_Escape);
        QCOMPARE(w.SearchField->text(), QString());
        QCOMPARE(shownRows(*w.Wordwell), rowsOf(*w.Wordwell));
        QCOMPARE(w.Wordwell->ListCount(), 5);
    }

    // A large table is searched in slices between the window's events; a
    // table put in its place is searched again.
    void searchOfALargeTableComesInSlices() {
        // With 300,000 rows the load runs in the background, so the test waits up to a minute for
        // the table and again for the search.
        Maintenance& w = windowWithFile(manyPhrases(300'000));
        QTRY_VERIFY_WITH_TIMEOUT(w.tableReady(), 60000);
        w.SearchField->setText("answer 1");
        QTRY_VERIFY_WITH_TIMEOUT(w.searchDone(), 60000);
        // "answer 100000" to "answer 199999"
        QCOMPARE(w.Wordwell->ShownRowCount(), 100'000);
        QCOMPARE(w.SearchCount->text(), QString("100,000 of 300,000"));
        // Every 997th shown row is sampled rather than all of them, to keep the check quick.
        for (int r = 0; r < w.Wordwell->ShownRowCount(); r += 997)
            QVERIFY(w.Wordwell->model()->index(r, 1).data().toString().contains("answer 1"));
        // Undo of a Load File puts the old rows back: searched again.
        const QString import = fake->folders.startupDocuments + "/words.txt";
        writeBytes(import, "x\tanswer 1\ny\tnone\n");
        fake->dialogs.openFileAnswers = {import};
        // Loading a two-row file replaces the table. The search is run on the new rows, which
        // gives one match out of two.
        w.AddFile->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w.loading() && w.searchDone(), 60000);
        QCOMPARE(shownRows(*w.Wordwell), (Rows{{"x", "answer 1"}}));
        QCOMPARE(w.SearchCount->text(), QString("1 of 2"));
        // Undo puts the 300,000 rows back; the search has to run over them again and give the same
        // 100,000 matches.
        w.undoAction()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(w.searchDone(), 60000);
        QCOMPARE(w.SearchCount->text(), QString("100,000 of 300,000"));
    }

    void editMenuUndoesAndRedoes() {
        Maintenance& w = windowWithFile("a\t1\n");
        // The Edit menu's shortcuts are Ctrl+Z for Undo and Ctrl+Shift+Z for Redo. Both start
        // disabled.
        QCOMPARE(w.undoAction()->shortcut(), QKeySequence("Ctrl+Z"));
        QCOMPARE(w.redoAction()->shortcut(), QKeySequence("Ctrl+Shift+Z"));
        QVERIFY(!w.undoAction()->isEnabled());
        QVERIFY(!w.redoAction()->isEnabled());
        w.NewWord->setText("b");
        w.NewAnswer->setText("2");
        w.AddWord->click();
        // An add makes Undo available but not Redo; after the Undo, Redo becomes available.
        QVERIFY(w.undoAction()->isEnabled());
        QVERIFY(!w.redoAction()->isEnabled());
        w.undoAction()->trigger();
        QCOMPARE(rowsOf(*w.Wordwell), (Rows{{"a", "1"}}));
        QVERIFY(w.redoAction()->isEnabled());
    }

    // Each change in the window is one step: Undo gives the rows before it,
    // Redo the rows after it, whatever sorts came in between.
    void everyChangeIsOneStep_data() {
        // "after" is the table expected straight after the change, and after any sort that follows
        // it.
        QTest::addColumn<QString>("change");
        QTest::addColumn<Rows>("after");
        QTest::newRow("add") << "add" << Rows{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"new", "n"}};
        // "0" sorts before "a", so the explicit sort moves the new row to the top.
        QTest::newRow("add, then sorted")
            << "add sorted" << Rows{{"0", "n"}, {"a", "1"}, {"b", "2"}, {"c", "3"}};
        // Deleting rows 0 and 2 of a, b, c leaves only b.
        QTest::newRow("delete two") << "delete" << Rows{{"b", "2"}};
        QTest::newRow("edit in place") << "edit" << Rows{{"a", "1"}, {"b", "two"}, {"c", "3"}};
        QTest::newRow("clear") << "clear" << Rows{};
        QTest::newRow("load file") << "load" << Rows{{"x", "9"}, {"y", "8"}};
        // Appending keeps the old rows and adds the file's x and y after them.
        QTest::newRow("append") << "append"
                                << Rows{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"x", "9"}, {"y", "8"}};
        QTest::newRow("append, then sorted")
            << "append sorted" << Rows{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"x", "9"}, {"y", "8"}};
    }
    // The import file is written and queued for every row, but only the load and append changes
    // use it.
    void everyChangeIsOneStep() {
        QFETCH(QString, change);
        QFETCH(Rows, after);
        Maintenance& w = windowWithFile("a\t1\nb\t2\nc\t3\n");
        const Rows before = rowsOf(*w.Wordwell);
        const QString import = fake->folders.startupDocuments + "/words.txt";
        writeBytes(import, "x\t9\ny\t8\n");
        fake->dialogs.openFileAnswers = {import};
        // A phrase of "new" or "0" with the answer "n". "0" is used for the row that is sorted
        // afterwards, so the sort has to move it.
        if (change.startsWith("add")) {
            w.NewWord->setText(change == "add" ? "new" : "0");
            w.NewAnswer->setText("n");
            w.AddWord->click();
        } else if (change == "delete") {
            select(w.Wordwell, {0, 2});
            w.DeleteWord->click();
        } else if (change == "edit") {
            QLineEdit editor;
            editor.setText("two");
            w.Wordwell->itemDelegate()->setModelData(&editor, w.Wordwell->model(),
                                                     w.Wordwell->model()->index(1, 1));
        } else if (change == "clear") {
            w.ClearTable->click();
        } else if (change == "load") {
            w.AddFile->click();
        } else if (change.startsWith("append")) {
            w.AppendPhrases_Action();
        }
        // An explicit sort after the change must not add a step of its own; the count of one
        // checks that.
        if (change.endsWith("sorted"))
            w.SortTable_Action();
        QCOMPARE(rowsOf(*w.Wordwell), after);
        QCOMPARE(w.undoStack()->count(), 1);
        w.undoAction()->trigger();
        // Undo must give back the rows from before. sortedRows is used because the order after an
        // undo is not what is checked here, and the table must count as unchanged.
        QCOMPARE(sortedRows(rowsOf(*w.Wordwell)), before);
        QVERIFY(!w.tableChanged());
        w.redoAction()->trigger();
        // Redo brings back the changed rows and their count, and the table counts as changed
        // again.
        QCOMPARE(sortedRows(rowsOf(*w.Wordwell)), sortedRows(after));
        QCOMPARE(w.NumWords->text(), QString::number(after.size()));
        QVERIFY(w.tableChanged());
    }

    // Two phrases hold an ASCII apostrophe, one at the start and one inside, and both go. The
    // phrase with a typographic apostrophe stays, and so does an ASCII apostrophe in an answer.
    void fixitRemovesRowsWhosePhraseHasAnAsciiApostrophe() {
        Maintenance& w = windowWithFile(QByteArray("'lead\t1\nit\xE2\x80\x99s\t2\nplain\tdon't\nwon't\t3\n"));
        w.Fixit->click();
        QCOMPARE(rowsOf(*w.Wordwell), (Rows{{QString::fromUtf8("it’s"), "2"}, {"plain", "don't"}}));
        QCOMPARE(w.NumWords->text(), QString("2"));
    }

    // Which button is the default moves with what the user last did: a click on a cell makes
    // Delete the default, and filling both entry fields makes Add the default.
    void defaultButtonMoves() {
        Maintenance& w = windowWithFile("a\t1\nb\t2\n");
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A click on a cell: Return deletes.
        const QRect cell = w.Wordwell->visualRect(w.Wordwell->model()->index(1, 0));
        QTest::mouseClick(w.Wordwell->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(w.DeleteWord->isDefault() && !w.AddWord->isDefault());
        fake->dialogs.okCancelAnswers = {MsgBox::Ok};
        QTest::keyClick(w.NewWord, Qt::Key_Return);
        QCOMPARE(fake->dialogs.messages, QStringList{"Do you really want to delete b?"});
        QCOMPARE(rowsOf(*w.Wordwell), (Rows{{"a", "1"}}));

        // Both fields filled by typing the answer: Return adds.
        QTest::keyClicks(w.NewWord, "c");
        // Typing a phrase alone leaves Delete as the default; only once the answer is typed too
        // does Add become the default.
        QVERIFY(w.DeleteWord->isDefault());
        QTest::keyClicks(w.NewAnswer, "3");
        QVERIFY(w.AddWord->isDefault() && !w.DeleteWord->isDefault());
        QTest::keyClick(w.NewAnswer, Qt::Key_Return);
        QCOMPARE(rowsOf(*w.Wordwell), (Rows{{"a", "1"}, {"c", "3"}}));
    }

    // Typing one character past the limit, 51 into the phrase field and 37 into the answer field,
    // leaves exactly 50 and 36.
    void entryFieldsLimitAndKeepToOneLine() {
        Maintenance& w = windowWithFile("a\t1\n");
        QTest::keyClicks(w.NewWord, QString(51, 'x'));
        QCOMPARE(w.NewWord->text(), QString(50, 'x'));
        QTest::keyClicks(w.NewAnswer, QString(37, 'y'));
        QCOMPARE(w.NewAnswer->text(), QString(36, 'y'));
        // A TAB or line break would split the row in the phrase file.
        w.NewWord->clear();
        // A TAB and a line break inserted into the phrase field each become a blank, since either
        // would split the row in the phrase file.
        w.NewWord->insert("one\ttwo\nthree");
        QCOMPARE(w.NewWord->text(), QString("one two three"));
        const QModelIndex cell = w.Wordwell->model()->index(0, 0);
        QStyleOptionViewItem option;
        // The same rule holds in the editor the delegate makes for a table cell. The test owns
        // that editor and deletes it.
        QWidget* editor = w.Wordwell->itemDelegate()->createEditor(w.Wordwell->viewport(), option, cell);
        auto* line = qobject_cast<QLineEdit*>(editor);
        QVERIFY(line);
        line->insert("x\ty");
        QCOMPARE(line->text(), QString("x y"));
        delete editor;
    }

    // While a large file is read on a worker thread the window's controls
    // wait and it shows how far the load is.
    static void checkLoading(Maintenance& w, bool loading) {
        // Every control listed must be disabled exactly while a load runs, and enabled otherwise.
        for (QWidget* control :
             std::initializer_list<QWidget*>{w.NewWord, w.NewAnswer, w.Wordwell, w.DeleteWord, w.AddWord,
                                             w.AddFile, w.SaveFile, w.ClearTable, w.UseDefaultList})
            QCOMPARE(control->isEnabled(), !loading);
        // While loading, the label shows how far the load has got, behind a fixed prefix.
        QCOMPARE(w.Count->text().startsWith("Loading phrases… "), loading);
        QCOMPARE(w.loading(), loading);
    }

    // Sorted on the worker thread, the table is the one a load and sort at
    // once gives: the same rows, each answer with its phrase, in order.
    void largePhraseFileLoadsInTheBackground() {
        // 50,000 rows are enough for the load to run on a worker thread: right after the window is
        // made it is still loading, the table is not ready, and the count label is empty.
        constexpr int rows = 50'000;
        const QByteArray bytes = manyPhrases(rows);
        Maintenance& w = windowWithFile(bytes);
        checkLoading(w, true);
        QVERIFY(!w.tableReady());
        QCOMPARE(w.NumWords->text(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(w.tableReady(), 60000);
        checkLoading(w, false);
        QCOMPARE(w.NumWords->text(), QString("50,000"));

        // The same bytes parsed and sorted at once on this thread give the reference. The
        // background result must match it cell for cell, so every answer stays with its phrase.
        ListBoxModel atOnce(2);
        atOnce.appendRows(parsePhraseCells(decodeText(bytes).text));
        atOnce.sortRows(0, true);
        const ListBoxModel& table = *w.Wordwell->listModel();
        QCOMPARE(table.rows(), rows);
        for (int r = 0; r < rows; ++r) {
            QCOMPARE(table.cellView(r, 0), atOnce.cellView(r, 0));
            QCOMPARE(table.cellView(r, 1), atOnce.cellView(r, 1));
        }
        // Nothing left to sort, nothing to save.
        const quint64 changes = table.changes();
        w.SortTable_Action();
        QCOMPARE(table.changes(), changes);
        QVERIFY(!w.tableChanged());
        QVERIFY(fake->dialogs.messages.isEmpty());

        // The flash list made with the rows is not the one for rows changed since.
        w.NewWord->setText("added");
        w.NewAnswer->setText("one");
        w.AddWord->click();
        QVERIFY(w.close());
        const ListBox& flash = *implicitInstance<Window1>().Phrases;
        QCOMPARE(flash.ListCount(), rows + 1);
        bool found = false;
        for (int r = 0; r < flash.ListCount() && !found; ++r)
            found = flash.Cell(r, 0) == u"added" && flash.Cell(r, 1) == u"one";
        QVERIFY(found);
    }

    // Closed before its rows are there, the window goes once they are:
    // nothing is saved over the file, and the flash list gets the rows.
    void closingWhileTheTableLoadsWaitsForTheRows() {
        // Closed while still loading, the window returns false and hides. It is destroyed once the
        // rows arrive, which the QPointer going null shows.
        const QByteArray bytes = manyPhrases(50'000);
        QPointer<Maintenance> w = &windowWithFile(bytes);
        w->Show();
        QVERIFY(!w->close());
        QVERIFY(!w->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 60000);
        // Nothing is written over the file, and the flash list gets all 50,000 rows.
        QCOMPARE(fileBytes(phraseFilePath()), bytes);
        QCOMPARE(implicitInstance<Window1>().Phrases->ListCount(), 50'000);
        QVERIFY(fake->dialogs.messages.isEmpty());
        // Shown again meanwhile, it stays.
        forgetKeptPhraseTable();
        w = &window();
        QVERIFY(!w->close());
        // Shown again after the refused close, the window must stay open once its rows are ready.
        // processEvents lets any close still pending run before the check.
        w->Show();
        QTRY_VERIFY_WITH_TIMEOUT(w->tableReady(), 60000);
        QCoreApplication::processEvents();
        QVERIFY(w && w->isVisible());
    }

    // Large files to import, and any file appended to a large table, are
    // read on a worker thread; duplicates are still found.
    void largeImportsLoadInTheBackground_data() {
        // tableRows 0 means the 30 sample rows, and fileRows 0 means the small two-row file.
        // rowsAfter follows from both: 30 plus 50,000 gives 50,030, and the large table plus the
        // small file, less one duplicate, gives 50,001.
        QTest::addColumn<bool>("append");
        QTest::addColumn<int>("tableRows");
        QTest::addColumn<int>("fileRows");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("load a large file") << false << 0 << 50'000 << 50'000;
        QTest::newRow("append a large file") << true << 0 << 50'000 << 50'030;
        QTest::newRow("append a small file to a large table") << true << 50'000 << 0 << 50'001;
    }
    void largeImportsLoadInTheBackground() {
        QFETCH(bool, append);
        QFETCH(int, tableRows);
        QFETCH(int, fileRows);
        QFETCH(int, rowsAfter);
        // Without a table size the window starts on the sample list, as on a first run.
        Maintenance& w = tableRows ? windowWithFile(manyPhrases(tableRows)) : window();
        QTRY_VERIFY_WITH_TIMEOUT(w.tableReady(), 60000);
        const QString import = fake->folders.startupDocuments + "/import.txt";
        // The small file repeats a row of the large table.
        writeBytes(import,
                   fileRows ? manyPhrases(fileRows) : QByteArray("ete 000001\tanswer 000001\nnew\tone\n"));
        fake->dialogs.openFileAnswers = {import};
        if (append)
            w.AppendPhrases_Action();
        else
            w.AddFile->click();
        // The import runs in the background: the controls wait, while the table keeps its old rows
        // and stays ready.
        checkLoading(w, true);
        QVERIFY(w.tableReady());  // the table's rows stay meanwhile
        QTRY_VERIFY_WITH_TIMEOUT(!w.loading(), 60000);
        checkLoading(w, false);
        QCOMPARE(w.Wordwell->ListCount(), rowsAfter);
        // The count is shown with English grouping, for example "50,030".
        QCOMPARE(w.NumWords->text(), QLocale(QLocale::English).toString(rowsAfter));
        // The one message is the summary of the import, with no question before replacing, since
        // the sample list or a table of generated rows is being replaced or added to.
        QCOMPARE(fake->dialogs.messages.size(), 1);  // the summary
        // The sort that a click makes, worked out with the load: every row in
        // order, each answer with its phrase.
        w.Wordwell->Selected(0, true);
        const ListBoxModel& table = *w.Wordwell->listModel();
        QCOMPARE(table.rows(), rowsAfter);
        for (int r = 0; r < rowsAfter; ++r) {
            if (r > 0)
                QVERIFY(TextOrder::standard().compare(table.cellView(r - 1, 0), table.cellView(r, 0)) <= 0);
            const QStringView answer = table.cellView(r, 1);
            // Each generated answer ends in the same six digits as its phrase, so matching the
            // last six characters shows that no answer got separated from its phrase by the sort.
            if (answer.startsWith(u"answer "))
                QCOMPARE(table.cellView(r, 0).right(6), answer.right(6));
        }
        // Only appending to an existing table finds the duplicate row; the summary ends by saying
        // one row was left out.
        if (append && tableRows)
            QVERIFY2(fake->dialogs.messages[0].endsWith("Left out, because the table already had them: 1."),
                     qPrintable(fake->dialogs.messages[0]));
    }

    // Closing the window gives up an import under way: the table and the
    // phrase file stay as they were.
    void closingGivesUpAnImport() {
        // The import is large enough to load in the background. Closing while it runs must give it
        // up.
        Maintenance& w = windowWithFile("a\t1\n");
        const QString import = fake->folders.startupDocuments + "/import.txt";
        writeBytes(import, manyPhrases(50'000));
        fake->dialogs.openFileAnswers = {import};
        w.AddFile->click();
        QVERIFY(w.loading());
        QVERIFY(w.close());
        // Neither the phrase file nor the table changed: the kept table still has its single row.
        QCOMPARE(fileBytes(phraseFilePath()), QByteArray("a\t1\n"));
        QCOMPARE(rowsOf(*window().Wordwell), (Rows{{"a", "1"}}));
        // Only the question before replacing: no summary of rows never added.
        QCOMPARE(fake->dialogs.messages.size(), 1);
        // The one message is the question asked before replacing the row; no summary follows for
        // an import that never finished.
        QVERIFY(fake->dialogs.messages[0].startsWith("Replace your 1 phrases"));
    }

    void editedCellsAreSavedAtClose() {
        Maintenance& w = windowWithFile("a\t1\nb\t2\n");
        // setData through the view's model changes the cell directly, as an edit in place would.
        QVERIFY(w.Wordwell->model()->setData(w.Wordwell->model()->index(0, 0), "z", Qt::EditRole));
        QVERIFY(w.close());
        // Saved as edited; the next load sorts.
        QCOMPARE(fileBytes(phraseFilePath()), QByteArray("z\t1\nb\t2\n"));
        QCOMPARE(rowsOf(*window().Wordwell), (Rows{{"b", "2"}, {"z", "1"}}));
    }
};

RECALLO_TEST_MAIN(MaintenanceTest)
#include "test_maintenance.moc"
