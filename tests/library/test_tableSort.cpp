#include <QCollator>
#include <QSignalSpy>
#include <atomic>
#include <numeric>
#include <random>

#include "platform/ListBox.h"
#include "support/TestMain.h"

namespace {

QStringList column0(const ListBoxModel& model) {
    QStringList texts;
    for (int r = 0; r < model.rows(); ++r)
        texts.append(model.cell(r, 0));
    return texts;
}

// Random texts over ASCII with the characters that sort in odd places
// (blanks, punctuation, digits, TAB, control characters) and many near
// twins; with `accents`, one in ten also holds accented letters.
std::vector<QString> randomTexts(size_t count, unsigned seed, bool accents = false) {
    std::mt19937 random(seed);
    const QString alphabet = QStringLiteral("aAbBcChHzZ  -'_.,!09~\t") + QChar(1) + QChar(0x7f);
    const QString accented = QStringLiteral("éÉüßåñ");
    std::vector<QString> texts;
    for (size_t i = 0; i < count; ++i) {
        QString t;
        const int length = int(random() % 12);
        for (int k = 0; k < length; ++k)
            t += alphabet[int(random() % alphabet.size())];
        if (accents && random() % 10 == 0)
            t.insert(int(random() % unsigned(t.size() + 1)), accented[int(random() % accented.size())]);
        texts.push_back(t);
    }
    return texts;
}

std::vector<QStringView> views(const std::vector<QString>& texts) { return {texts.begin(), texts.end()}; }

// The order in which one stable sort by `before` puts indices 0 to count - 1.
template <class Before>
std::vector<int> stableOrder(size_t count, Before before) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), before);
    return order;
}

}  // namespace

// The order of list sorts and the shortcuts that must not change it.
class TableSortTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void orderAsAPersonExpects_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("letter case ignored, equal texts keep their order")
            << QStringList{"banana", "Apple", "cherry", "apple", "APPLE"}
            << QStringList{"Apple", "apple", "APPLE", "banana", "cherry"};
        QTest::newRow("accented letters beside their base letters")
            << QStringList{"Zebra", "ecru", "Éclair", "eagle", "apple", "über", "ubiquity"}
            << QStringList{"apple", "eagle", "Éclair", "ecru", "über", "ubiquity", "Zebra"};
        QTest::newRow("shorter first, blanks before letters")
            << QStringList{"Reds", "Red Sox", "Red", ""} << QStringList{"", "Red", "Red Sox", "Reds"};
    }

    void orderAsAPersonExpects() {
        QFETCH(QStringList, texts);
        ListBox list(2);
        for (const QString& t : texts)
            list.AddRow(t);
        list.Sort();
        QTEST(column0(*list.listModel()), "sorted");
    }

    void asciiKeysGiveTheCollatorsOrder_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("asciiKeys");
        QTest::newRow("English") << "en_US" << true;
        QTest::newRow("C falls back to English") << "C" << true;
        QTest::newRow("German") << "de_DE" << true;
        QTest::newRow("Turkish (dotless i)") << "tr_TR" << true;
        QTest::newRow("Danish (aa after z)") << "da_DK" << false;
        QTest::newRow("Czech (ch after h)") << "cs_CZ" << false;
    }

    void asciiKeysGiveTheCollatorsOrder() {
        QFETCH(QString, locale);
        TextOrder order{QLocale(locale)};
        QTEST(order.asciiKeysUsable(), "asciiKeys");
        const std::vector<QString> texts = randomTexts(6000, 7, true);
        for (bool ascending : {true, false}) {
            order.setAsciiKeysAllowed(true);
            const std::vector<int> fast = order.stableSortOrder(views(texts), ascending);
            order.setAsciiKeysAllowed(false);
            const std::vector<int> collator = order.stableSortOrder(views(texts), ascending);
            QVERIFY(!collator.empty());
            QVERIFY(fast == collator);
            // And one text at a time, as rows are put in place.
            order.setAsciiKeysAllowed(true);
            for (size_t i = 1; i < collator.size(); ++i) {
                const int c = order.compare(texts[size_t(collator[i - 1])], texts[size_t(collator[i])]);
                QVERIFY(ascending ? c <= 0 : c >= 0);
            }
        }
    }

    void sortedInputGivesNoOrder() {
        const TextOrder& order = TextOrder::standard();
        std::vector<QString> texts = randomTexts(3000, 3);
        const std::vector<int> sorted = order.stableSortOrder(views(texts), true);
        QVERIFY(!sorted.empty());
        std::vector<QString> inOrder;
        for (int i : sorted)
            inOrder.push_back(texts[size_t(i)]);
        QVERIFY(order.stableSortOrder(views(inOrder), true).empty());
    }

    // The order is Qt's collator's, set up as the table's sorts always were:
    // phrase files saved by earlier builds are still in order.
    void theOrderIsQtsCollators_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en_US", "C", "de_DE", "tr_TR", "da_DK", "cs_CZ", "sv_SE", "fr_FR"})
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }

    void theOrderIsQtsCollators() {
        QFETCH(QString, locale);
        const QLocale language(locale);
        TextOrder order{language};
        order.setAsciiKeysAllowed(false);
        QCollator collator(language.language() == QLocale::C ? QLocale(QLocale::English) : language);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<QString> texts = randomTexts(12000, 99, true);
        for (size_t i = 0; i < texts.size(); i += 3)
            texts[i] += QStringLiteral("æøœçČšľ").mid(int(i % 7), 1);
        const std::vector<int> expected = stableOrder(texts.size(), [&](int a, int b) {
            return collator.sortKey(texts[size_t(a)]).compare(collator.sortKey(texts[size_t(b)])) < 0;
        });
        QVERIFY(order.stableSortOrder(views(texts), true) == expected);
    }

    // A large sort makes its keys in two halves at once: equal texts still
    // keep the order of their rows, as one stable sort keeps them.
    void aLargeSortIsOneStableSort() {
        TextOrder order{QLocale(QStringLiteral("en_US"))};
        order.setAsciiKeysAllowed(false);
        std::vector<QString> texts = randomTexts(25000, 11, true);
        // Keys longer than most: this one character sorts as eighteen.
        for (size_t i = 0; i < texts.size(); i += 7)
            texts[i].insert(texts[i].size() / 2, QChar(0xFDFA));
        for (bool ascending : {true, false}) {
            const std::vector<int> expected = stableOrder(texts.size(), [&](int a, int b) {
                const int c = order.compare(texts[size_t(a)], texts[size_t(b)]);
                return ascending ? c < 0 : c > 0;
            });
            QVERIFY(order.stableSortOrder(views(texts), ascending) == expected);
        }
    }

    // A sort that is no longer wanted stops at its next question, on both
    // threads and on both kinds of keys; one that is still wanted gives the
    // same order as one that is never asked.
    void aCancelledSortStopsSoon_data() {
        QTest::addColumn<bool>("asciiKeys");
        QTest::addColumn<int>("answersBeforeStop");
        QTest::newRow("collator keys, stopped at once") << false << 0;
        QTest::newRow("collator keys, stopped while sorting") << false << 20;
        QTest::newRow("ASCII keys, stopped while sorting") << true << 5;
        QTest::newRow("never stopped") << false << -1;
    }

    void aCancelledSortStopsSoon() {
        QFETCH(bool, asciiKeys);
        QFETCH(int, answersBeforeStop);
        TextOrder order{QLocale(QStringLiteral("en_US"))};
        order.setAsciiKeysAllowed(asciiKeys);
        const std::vector<QString> texts = randomTexts(60000, 5, !asciiKeys);
        std::atomic<int> asked{0};
        const std::vector<int> sorted = order.stableSortOrder(
            views(texts), true, [&] { return answersBeforeStop >= 0 && asked++ >= answersBeforeStop; });
        if (answersBeforeStop < 0) {
            QVERIFY(sorted == order.stableSortOrder(views(texts), true));
            return;
        }
        QVERIFY(sorted.empty());
        // Asked every few thousand steps: a handful of questions, not one per step.
        QVERIFY2(asked <= answersBeforeStop + 2, qPrintable(QString::number(asked)));
    }

    // Rows added, edited or removed after a sort are put in place without a
    // full sort when they are few; the result is the full stable sort's.
    void changedRowsLandWhereAFullSortPutsThem_data() {
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("edited");
        QTest::addColumn<int>("removed");
        QTest::newRow("one added") << 1 << 0 << 0;
        QTest::newRow("four added") << 4 << 0 << 0;
        QTest::newRow("added and removed") << 3 << 0 << 2;
        QTest::newRow("a few added, edited and removed") << 5 << 4 << 3;
        QTest::newRow("as many as are placed one by one") << 40 << 24 << 0;
        QTest::newRow("one more than that") << 41 << 24 << 0;
        QTest::newRow("many") << 500 << 100 << 50;
    }

    void changedRowsLandWhereAFullSortPutsThem() {
        QFETCH(int, added);
        QFETCH(int, edited);
        QFETCH(int, removed);
        const TextOrder order{QLocale(QStringLiteral("en_US"))};
        std::mt19937 random(11);
        const std::vector<QString> texts = randomTexts(3000 + size_t(added) + size_t(edited), 5);
        ListBoxModel model(2);
        std::vector<QString> cells;
        for (int i = 0; i < 3000; ++i) {
            cells.push_back(texts[size_t(i)]);
            cells.push_back(QString::number(i));  // tells twins apart
        }
        model.appendRows(std::move(cells));
        model.sortRows(0, true, order);

        for (int i = 0; i < added; ++i)
            model.appendRows({texts[size_t(3000 + i)], "added " + QString::number(i)});
        for (int i = 0; i < edited; ++i) {
            const int row = int(random() % unsigned(model.rows()));
            model.setCell(row, 0, texts[size_t(3000 + added + i)]);
            model.setCell(int(random() % unsigned(model.rows())), 1, "answer edited");
        }
        for (int i = 0; i < removed; ++i)
            model.removeRowAt(int(random() % unsigned(model.rows())));

        std::vector<QString> before;
        QStringList answersBefore;
        for (int r = 0; r < model.rows(); ++r) {
            before.push_back(model.cell(r, 0));
            answersBefore.append(model.cell(r, 1));
        }
        std::vector<int> expected = order.stableSortOrder(views(before), true);
        if (expected.empty()) {
            expected.resize(before.size());
            std::iota(expected.begin(), expected.end(), 0);
        }
        model.sortRows(0, true, order);
        for (int r = 0; r < model.rows(); ++r) {
            QCOMPARE(model.cell(r, 0), before[size_t(expected[size_t(r)])]);
            QCOMPARE(model.cell(r, 1), answersBefore[expected[size_t(r)]]);
        }
    }

    void sortingSortedRowsChangesNothing() {
        ListBox list(2);
        for (const QString& t : randomTexts(3000, 9))
            list.AddRow(t);
        list.Sort();
        QSignalSpy layout(list.listModel(), &QAbstractItemModel::layoutChanged);
        list.Sort();
        list.Cell(5, 1, "the answer column does not count");
        list.RemoveRow(7);
        list.Sort();
        QCOMPARE(layout.count(), 0);
        // Another column or direction sorts again.
        list.SortAscending(false);
        list.Sort();
        QCOMPARE(layout.count(), 1);
    }

    // An order worked out elsewhere serves the next sort only for the rows
    // it was worked out for.
    void aKnownOrderServesOnlyTheRowsItIsFor_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("used");
        QTest::newRow("none") << "" << true;
        QTest::newRow("a cell edited") << "edit" << false;
        QTest::newRow("a row added") << "add" << false;
        QTest::newRow("another direction") << "descending" << false;
    }
    void aKnownOrderServesOnlyTheRowsItIsFor() {
        QFETCH(QString, change);
        QFETCH(bool, used);
        ListBox list(2);
        for (const QString t : {"c", "a", "d", "b"})
            list.AddRow(t);
        // A made-up order, so that its use shows.
        list.SetKnownSortOrder({3, 2, 1, 0});
        if (change == u"edit")
            list.Cell(0, 0, "e");
        else if (change == u"add")
            list.AddRow("f");
        else if (change == u"descending")
            list.SortAscending(false);
        list.Sort();
        // clang-format off
        const QStringList expected = used                  ? QStringList{"b", "d", "a", "c"}
                                     : change == u"edit"    ? QStringList{"a", "b", "d", "e"}
                                     : change == u"add"     ? QStringList{"a", "b", "c", "d", "f"}
                                                            : QStringList{"d", "c", "b", "a"};
        // clang-format on
        QCOMPARE(column0(*list.listModel()), expected);
        // It serves once.
        list.Sort();
        QCOMPARE(column0(*list.listModel()), expected);
    }

    void selectionAndCurrentRowFollowTheirRows() {
        ListBox list(2);
        list.MultipleSelection(true);
        for (const QString t : {"c", "a", "d", "b"})
            list.AddRow(t);
        list.selectionModel()->setCurrentIndex(list.model()->index(3, 0), QItemSelectionModel::NoUpdate);
        list.Selected(0, true);
        list.Selected(2, true);
        list.Sort();
        QCOMPARE(column0(*list.listModel()), (QStringList{"a", "b", "c", "d"}));
        QCOMPARE(list.SelectedRows(), (std::vector<int>{2, 3}));
        QCOMPARE(list.currentIndex().row(), 1);
    }

    void removeManyRowsAtOnce() {
        ListBox list(2);
        for (const QString t : {"a", "b", "c", "d", "e", "f"})
            list.AddRow(QStringList{t, t.toUpper()});
        list.Sort();
        list.RemoveRows({4, 0, 2, 4, 99});
        QCOMPARE(column0(*list.listModel()), (QStringList{"b", "d", "f"}));
        QCOMPARE(list.Cell(2, 1), QString("F"));
        list.AddRow("c");
        list.Sort();
        QCOMPARE(column0(*list.listModel()), (QStringList{"b", "c", "d", "f"}));
    }
};

RECALLO_TEST_MAIN(TableSortTest)
#include "test_tableSort.moc"
