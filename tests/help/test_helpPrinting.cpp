/*
 * Tests printing of the help text against a fresh fake program whose printing and dialog hooks
 * count jobs and dialogs and record every page's items. One test instead switches to the real Qt
 * printer, writes a PDF and checks it with poppler's pdfinfo and pdftotext. Menu handlers are
 * registered once; each test gets a new fake in init and drops it in cleanup. The fake's
 * linesPerBlock decides how the text is split into pages. The checks cover block and footer
 * layout, the page-number and date footers, and that the printed blocks rejoin to the help text.
 * Every printing path, including cancel and failure, ends with no Help instance.
 */
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "control_panel/Window1.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "help/Help.h"
#include "library/Maintenance.h"
#include "prefs/prefModule.h"
#include "scheduler/Window2.h"
#include "support/ProgramState.h"
#include "support/TestMain.h"

namespace {
// Gives the standard output, or an empty string after 30 s or on a nonzero exit. Callers then
// parse zero pages or find no words, so their checks fail.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every block printed, in order, as the fake hands it out.
QString bodyOf(const QList<PrintedPage>& pages) {
    // Footers are String items and are skipped. Joining the blocks with newlines therefore
    // rebuilds the text when pages split at line boundaries.
    QStringList blocks;
    for (const PrintedPage& page : pages)
        for (const PrintedItem& item : page)
            if (item.kind == PrintedItem::Block)
                blocks << item.text;
    return blocks.join(QLatin1Char('\n'));
}
}  // namespace

class HelpPrintingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshProgram> fake;

private Q_SLOTS:
    void initTestCase() { App().registerMenuHandlers(); }

    void init() { fake = std::make_unique<FreshProgram>(); }

    void cleanup() { fake.reset(); }

    void pagesCarryTheirNumberAndTheDate_data() {
        QTest::addColumn<int>("blocks");
        QTest::newRow("one block") << 1;
        QTest::newRow("three blocks") << 3;
    }
    void pagesCarryTheirNumberAndTheDate() {
        QFETCH(int, blocks);
        const int lines = int(helpText().split(QLatin1Char('\n')).size());
        // Ceiling division. For example, 100 lines over 3 blocks gives 34 lines per block, so the
        // pages hold 34, 34 and 32 lines. With 1 block every line fits on one page.
        fake->printing.linesPerBlock = (lines + blocks - 1) / blocks;

        // The date is read before and after printing, so a date change during the print still
        // matches one of them.
        const QString before = printDateText();
        QVERIFY(printHelp());
        const QString after = printDateText();

        QCOMPARE(fake->printing.jobs, 1);
        const QList<PrintedPage>& pages = fake->printing.pages;
        QCOMPARE(pages.size(), blocks);
        // The first page's last item is its date footer. It serves as the reference for every
        // page.
        const QString date = pages[0].last().text;
        QVERIFY2(date == before || date == after, qPrintable(date));
        for (int n = 0; n < blocks; ++n) {
            const PrintedPage& page = pages[n];
            QCOMPARE(page.size(), 3);
            const PrintedItem& block = page[0];
            QCOMPARE(block.kind, PrintedItem::Block);
            QCOMPARE(QList<double>({block.x, block.y, block.height}), QList<double>({36, 36, 672}));
            QCOMPARE(block.font, QStringLiteral("Courier"));
            QCOMPARE(block.size, 10.0);
            QVERIFY(block.bold);
            for (const PrintedItem& footer : {page[1], page[2]}) {
                QCOMPARE(footer.kind, PrintedItem::String);
                QCOMPARE(footer.font, QStringLiteral("Arial"));
                QCOMPARE(footer.size, 10.0);
                QVERIFY(!footer.bold);
                QCOMPARE(footer.y, 720.0);
            }
            QCOMPARE(page[1].text, QStringLiteral("page ") + QString::number(n + 1));
            QCOMPARE(page[1].x, 40.0);
            QCOMPARE(page[2].text, date);
            QCOMPARE(page[2].x, 100.0);
        }
        // Black is the only colour ever set while printing.
        QCOMPARE(fake->printing.colors, QList<QColor>{QColor(Qt::black)});
        QCOMPARE(bodyOf(pages), helpText());
        // Printing leaves Help closed even though this test never opened it.
        QVERIFY(!existingInstance<Help>());
    }

    void cancelledDialogPrintsNothingAndClosesHelp() {
        App()._HelpShow_Action();
        QVERIFY(existingInstance<Help>());
        // The single print dialog answers cancel, so no job starts. The Help window opened above
        // is still closed.
        fake->dialogs.printAnswers = {false};
        QVERIFY(printHelp());
        QCOMPARE(fake->dialogs.printDialogs, 1);
        QCOMPARE(fake->printing.jobs, 0);
        QVERIFY(fake->printing.pages.isEmpty());
        QVERIFY(!existingInstance<Help>());
    }

    void printFromTheControlPanelLeavesHelpClosed() {
        Window1& panel = implicitInstance<Window1>();
        panel.Show();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        QVERIFY(!existingInstance<Help>());
        // The menu command by name takes the same print path and neither needs nor opens Help.
        QVERIFY(App().menuCommand(QStringLiteral("FilePrintHelp")));
        QCOMPARE(fake->printing.jobs, 1);
        QCOMPARE(bodyOf(fake->printing.pages), helpText());
        QVERIFY(!existingInstance<Help>());
    }

    void printerThatCannotBeOpenedIsReported() {
        // Opening the printer fails. printHelp still returns true, and the failure shows exactly
        // one message.
        fake->printing.failToOpen = true;
        QVERIFY(printHelp());
        QCOMPARE(fake->dialogs.messages, QStringList{QStringLiteral("The help text could not be printed.")});
        QVERIFY(!existingInstance<Help>());
    }

    // The real printer path: a PDF whose every page has its footer, and in
    // which every word of the text appears once, in order, also where a
    // wrapped paragraph runs on to the next page.
    void realPdf_data() {
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<int>("wordsPerParagraph");
        QTest::addColumn<QString>("ending");
        QTest::newRow("short lines") << 150 << 1 << QString();
        // 150 one-word lines run over several pages. 14 paragraphs of 90 words each wrap, and some
        // of them cross a page break.
        QTest::newRow("wrapped paragraphs") << 14 << 90 << QString();
        // Enough empty lines to fill a page: none of them makes one.
        QTest::newRow("ends with line breaks") << 150 << 1 << QString(80, QLatin1Char('\n'));
    }
    void realPdf() {
        QFETCH(int, paragraphs);
        QFETCH(int, wordsPerParagraph);
        QFETCH(QString, ending);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("help.pdf"));
        // Real Qt printing replaces the fake. The dialog hook turns the printer into a Letter-size
        // PDF writer instead of asking anything.
        platform().printing = &qtPrinting();
        fake->dialogs.onPrintDialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::Letter));
        };
        QStringList words;
        QStringList text;
        for (int p = 0; p < paragraphs; ++p) {
            QStringList paragraph;
            for (int i = 0; i < wordsPerParagraph; ++i) {
                // Zero-padded tokens T0000, T0001 and so on match T\d{4} exactly once each. For
                // example, 14 × 90 = 1260 words gives T0000 to T1259.
                words << QStringLiteral("T%1").arg(words.size(), 4, 10, QLatin1Char('0'));
                paragraph << words.last() + QStringLiteral(" of the help");
            }
            text << paragraph.join(QLatin1Char(' '));
        }
        App()._HelpShow_Action();
        // The Help text area's contents are what gets printed, so this text plus the ending
        // replaces the help text.
        existingInstance<Help>()->TextArea1->setPlainText(text.join(QStringLiteral("\n")) + ending);

        const QString before = printDateText();
        QVERIFY(printHelp());
        const QString after = printDateText();
        QVERIFY(!existingInstance<Help>());

        const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                           QRegularExpression::MultilineOption);
        // Reads N from pdfinfo's "Pages: N" line. Failed output gives 0, which then fails the
        // check for at least 3 pages.
        const int pages = pagesLine.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        QStringList printed;
        for (int n = 1; n <= pages; ++n) {
            const QString page = run(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                                      QString::number(n), pdf, QStringLiteral("-")});
            // Every page must carry its own "page n" footer and one of the two dates.
            QVERIFY2(page.contains(QStringLiteral("page %1").arg(n)), qPrintable(page.right(200)));
            QVERIFY2(page.contains(before) || page.contains(after), qPrintable(page.right(200)));
            const QRegularExpression word(QStringLiteral("T\\d{4}"));
            const qsizetype printedBefore = printed.size();
            for (auto m = word.globalMatch(page); m.hasNext();)
                printed << m.next().captured();
            // Each page must add at least one word. In the case that ends with line breaks, this
            // forbids a trailing page holding only its footer.
            QVERIFY2(printed.size() > printedBefore,
                     qPrintable(QStringLiteral("page %1 has only its footer").arg(n)));
        }
        // Exact equality proves no word was lost, repeated or reordered across page breaks.
        QCOMPARE(printed, words);
    }
};

RECALLO_TEST_MAIN(HelpPrintingTest)
#include "test_helpPrinting.moc"
