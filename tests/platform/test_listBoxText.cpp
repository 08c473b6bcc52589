#include <QSignalSpy>
#include <memory>

#include "platform/ListBox.h"
#include "support/TestMain.h"

namespace {

QStringList rowTexts(const ListBoxModel& model) {
    QStringList texts;
    for (int r = 0; r < model.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < model.columns(); ++c)
            row << model.cell(r, c);
        texts << row.join('|');
    }
    return texts;
}

TextCells keys(std::initializer_list<const char*> texts) {
    TextCells cells;
    for (const char* t : texts)
        cells.add(QString::fromUtf8(t));
    return cells;
}

}  // namespace

// Cell texts live in shared blocks of text: a list that took its texts
// from another keeps them whatever then happens to the other.
class ListBoxTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sharedTextsOutliveChangesOfTheirSource_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("sourceAfter");
        QTest::newRow("edited") << "edit" << QStringList{"one|changed", "two|2", "three|3"};
        QTest::newRow("row removed") << "remove" << QStringList{"one|1", "three|3"};
        QTest::newRow("rows added") << "add" << QStringList{"one|1", "two|2", "three|3", "four|4", "five|5"};
        QTest::newRow("cleared") << "clear" << QStringList{};
        QTest::newRow("gone") << "delete" << QStringList{};
    }

    void sharedTextsOutliveChangesOfTheirSource() {
        QFETCH(QString, change);
        QFETCH(QStringList, sourceAfter);
        auto source = std::make_unique<ListBoxModel>(2);
        // Part from a parsed block of text, part added cell by cell.
        TextCells parsed;
        for (const char* t : {"one", "1", "two", "2"})
            parsed.add(QString::fromUtf8(t));
        source->appendRows(std::move(parsed));
        source->appendRows(std::vector<QString>{"three", "3"});

        ListBoxModel flash(3);
        flash.appendRowsOf(*source, 2, keys({"k0", "k1", "k2"}));
        const QStringList flashBefore{"one|1|k0", "two|2|k1", "three|3|k2"};
        QCOMPARE(rowTexts(flash), flashBefore);

        if (change == "edit")
            source->setCell(0, 1, "changed");
        else if (change == "remove")
            source->removeRowAt(1);
        else if (change == "add")
            source->appendRows(std::vector<QString>{"four", "4", "five", "5"});
        else if (change == "clear")
            source->clear();
        else
            source.reset();
        if (source)
            QCOMPARE(rowTexts(*source), sourceAfter);
        QCOMPARE(rowTexts(flash), flashBefore);
        // And the other way round: the flash list's changes stay its own.
        flash.setCell(2, 0, "mine");
        if (source && change != "clear")
            QCOMPARE(source->cell(source->rows() - 1, 0), sourceAfter.last().section('|', 0, 0));
    }

    // Each change leaves its old text behind until the texts are packed;
    // packing must keep every cell's text, also those shared with a list.
    void manyChangesKeepEveryText() {
        ListBoxModel model(2);
        std::vector<QString> cells;
        for (int r = 0; r < 100; ++r)
            cells.insert(cells.end(), {QString::number(r), QString("answer %1").arg(r)});
        model.appendRows(std::move(cells));
        ListBoxModel copy(2);
        copy.appendRowsOf(model, 1, keys({}));  // too few cells for the other column: nothing added
        QCOMPARE(copy.rows(), 0);
        TextCells empty;
        for (int r = 0; r < 100; ++r)
            empty.add(u"");
        copy.appendRowsOf(model, 1, std::move(empty));
        const QString filler(500, u'x');
        constexpr int Rounds = 200;
        for (int round = 0; round < Rounds; ++round) {
            for (int r = 0; r < 100; ++r)
                model.setCell(r, 1, filler + QString::number(round * 100 + r));
        }
        for (int r = 0; r < 100; ++r) {
            QCOMPARE(model.cell(r, 0), QString::number(r));
            QCOMPARE(model.cell(r, 1), filler + QString::number((Rounds - 1) * 100 + r));
            QCOMPARE(copy.cell(r, 0), QString::number(r));
            QCOMPARE(copy.cell(r, 1), QString());
        }
        // The unused text was given back: far less than the text written.
        const size_t written = size_t(Rounds) * 100 * size_t(filler.size()) * sizeof(QChar);
        QVERIFY2(model.memoryBytes() < written / 3, qPrintable(QString::number(model.memoryBytes())));
    }

    // Added rows are moved into their places one by one; the selection and
    // the current row stay on their rows.
    void selectionFollowsRowsPutInPlace() {
        ListBox list(2);
        list.MultipleSelection(true);
        for (const char* t : {"b", "d", "f"})
            list.AddRow(QString::fromUtf8(t));
        list.Sort();
        list.Selected(1, true);
        list.selectionModel()->setCurrentIndex(list.model()->index(2, 0), QItemSelectionModel::NoUpdate);
        QSignalSpy layout(list.listModel(), &QAbstractItemModel::layoutChanged);
        for (const char* t : {"e", "a", "g"})
            list.AddRow(QString::fromUtf8(t));
        list.Sort();
        QCOMPARE(layout.count(), 1);
        QCOMPARE(list.Cell(0, 0) + list.Cell(1, 0) + list.Cell(2, 0) + list.Cell(3, 0) + list.Cell(4, 0) +
                     list.Cell(5, 0),
                 QStringLiteral("abdefg"));
        QCOMPARE(list.SelectedRows(), (std::vector<int>{2}));
        QCOMPARE(list.currentIndex().row(), 4);
    }
};

RECALLO_TEST_MAIN(ListBoxTextTest)
#include "test_listBoxText.moc"
