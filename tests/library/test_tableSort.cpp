#include <QCollator>
#include <QSignalSpy>
#include <atomic>
#include <numeric>
#include <random>
#include <thread>

#include "TextOrderTablesSource.h"
#include "platform/ListBox.h"
#include "platform/TextOrderTables.h"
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

int sign(int x) { return (x > 0) - (x < 0); }

// Whether the tables of ASCII ranks were made from the ICU in use.
bool tablesFitIcu() { return textOrderTables::icuVersion == runningIcuVersion().toStdString(); }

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

    // The ASCII keys give the collator's order, whether their ranks come
    // from the tables made beforehand (`known`: no collator opened for
    // them) or from the locale's collator, in tables large and small.
    void asciiKeysGiveTheCollatorsOrder_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("asciiKeys");
        QTest::addColumn<bool>("known");
        QTest::newRow("English") << "en_US" << true << true;
        QTest::newRow("C falls back to English") << "C" << true << true;
        QTest::newRow("German") << "de_DE" << true << true;
        QTest::newRow("French") << "fr_FR" << true << true;
        QTest::newRow("Spanish (ñ after n)") << "es_ES" << true << true;
        QTest::newRow("Swedish") << "sv_SE" << true << true;
        QTest::newRow("Finnish") << "fi_FI" << true << true;
        QTest::newRow("Turkish (dotless i)") << "tr_TR" << true << false;
        QTest::newRow("Lithuanian (y beside i)") << "lt_LT" << false << false;
        QTest::newRow("Danish (aa after z)") << "da_DK" << false << false;
        QTest::newRow("Norwegian (aa after z)") << "nb_NO" << false << false;
        QTest::newRow("Czech (ch after h)") << "cs_CZ" << false << false;
        QTest::newRow("Slovak (ch after h)") << "sk_SK" << false << false;
        QTest::newRow("Croatian (lj after l)") << "hr_HR" << false << false;
        QTest::newRow("Serbian in Latin letters (as Croatian)") << "sr_Latn_RS" << false << false;
    }

    void asciiKeysGiveTheCollatorsOrder() {
        QFETCH(QString, locale);
        QFETCH(bool, known);
        TextOrder order{QLocale(locale)};
        if (tablesFitIcu()) {
            QCOMPARE(TextOrder::ranksKnown(QLocale(locale)), known);
            QCOMPARE(order.collatorOpened(), !known);
        }
        // Known ranks are the ones the locale's collator gives.
        if (TextOrder::ranksKnown(QLocale(locale)))
            QVERIFY(order.asciiRanks() ==
                    TextOrder::workedOut(TextOrder::collatorName(QLocale(locale)))->asciiRanks());
        QTEST(order.asciiKeysUsable(), "asciiKeys");
        for (size_t size : {6000, 60}) {
            const std::vector<QString> texts = randomTexts(size, 7, true);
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
    }

    // The tables of ASCII ranks are never edited by hand: the checked-in
    // file is what the installed ICU makes of them. Made from another ICU
    // they are not used at all (every order ranks with its collator, as the
    // test above checks), so there is nothing to compare.
    void theTablesAreTheInstalledIcus() {
        if (!tablesFitIcu()) {
            QVERIFY(!TextOrder::ranksKnown(QLocale(QLocale::English)));
            QSKIP(qPrintable("The tables were made from ICU " +
                             QString::fromLatin1(textOrderTables::icuVersion) + ", this is ICU " +
                             runningIcuVersion() + ": they are not used."));
        }
        QFile file(QStringLiteral(RECALLO_TEXT_ORDER_TABLES));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
        const QByteArrayList checkedIn = file.readAll().split('\n');
        const QByteArrayList made = textOrderTablesSource().split('\n');
        for (qsizetype i = 0; i < std::max(checkedIn.size(), made.size()); ++i) {
            const QByteArray was = checkedIn.value(i);
            const QByteArray is = made.value(i);
            QVERIFY2(was == is,
                     qPrintable(QStringLiteral("TextOrderTables.h line %1 is \"%2\", ICU makes \"%3\": "
                                               "cmake --build <build> --target text_order_tables")
                                    .arg(i + 1)
                                    .arg(QString::fromLatin1(was), QString::fromLatin1(is))));
        }
    }

    // A table of plain ASCII is sorted and checked in the common languages
    // without opening the collator, as at start; the first text or search
    // that needs the collator opens it, and the order stays the collator's.
    void plainAsciiNeedsNoCollator_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("use");
        QTest::addColumn<bool>("opens");
        for (const char* locale : {"C", "en_US"}) {
            const auto row = [&](const char* use, bool opens) {
                QTest::addRow("%s, %s", locale, use) << QString::fromLatin1(locale) << use << opens;
            };
            row("sort", false);
            row("check a sorted table", false);
            row("compare", false);
            row("sort an accented text", true);
            row("sort accented texts on two threads at once", true);
            row("compare an accented text", true);
            row("search", true);
            row("search for an accented text", true);
        }
    }

    void plainAsciiNeedsNoCollator() {
        QFETCH(QString, locale);
        QFETCH(QString, use);
        QFETCH(bool, opens);
        if (!TextOrder::ranksKnown(QLocale(locale)))
            QSKIP("The tables were made from another ICU: every order opens its collator.");
        TextOrder order{QLocale(locale)};
        TextOrder collator{QLocale(locale)};
        collator.setAsciiKeysAllowed(false);
        std::vector<QString> texts = randomTexts(60, 13);
        if (use.contains(u"accented"))
            texts[17] = QStringLiteral("Éclair");
        if (use == u"check a sorted table") {
            std::vector<QString> sorted;
            for (int i : collator.stableSortOrder(views(texts), true))
                sorted.push_back(texts[size_t(i)]);
            texts = sorted;
        }
        const auto sortsAsTheCollator = [&] {
            bool same = true;
            for (bool ascending : {true, false})
                same = same && order.stableSortOrder(views(texts), ascending) ==
                                   collator.stableSortOrder(views(texts), ascending);
            return same;
        };
        if (use.startsWith(u"sort") && use.contains(u"two threads")) {
            bool inOther = false;
            std::thread other([&] { inOther = sortsAsTheCollator(); });
            const bool inThis = sortsAsTheCollator();
            other.join();
            QVERIFY(inThis && inOther);
        } else if (use.startsWith(u"sort")) {
            QVERIFY(sortsAsTheCollator());
        } else if (use == u"check a sorted table") {
            QVERIFY(order.stableSortOrder(views(texts), true).empty());
        } else if (use.startsWith(u"compare")) {
            for (const QString& a : texts) {
                for (const QString& b : texts)
                    QCOMPARE(sign(order.compare(a, b)), sign(collator.compare(a, b)));
            }
        } else {
            const TextSearch search(order,
                                    use.contains(u"accented") ? QStringLiteral("éc") : QStringLiteral("Ec"));
            QVERIFY(search.foundIn(u"an eclair"));
            QVERIFY(search.foundIn(u"an Éclair"));
            QVERIFY(!search.foundIn(u"an e clair"));
        }
        QCOMPARE(order.collatorOpened(), opens);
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
