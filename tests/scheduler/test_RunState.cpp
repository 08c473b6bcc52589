#include <QtTest>
#include <functional>

#include "core/RunState.h"
#include "platform/Random.h"
#include "prefs/ModeWords.h"

// The run on its own: which card comes next in every order and kind, the
// missed turn, and the score. A card is written as its list and row: "P2"
// row 2 of the flash list, "M0" row 0 of the missed list, "I1" picture 1.
class RunStateTest : public QObject {
    Q_OBJECT

    static QString name(const CardRef& card) {
        const char* list = card.list == CardList::Phrases         ? "P"
                           : card.list == CardList::MissedPhrases ? "M"
                                                                  : "I";
        return QLatin1String(list) + QString::number(card.row);
    }

    // `cards` cards chosen by `next`, joined by blanks.
    static QString sequence(int cards, const std::function<QString()>& next) {
        QStringList shown;
        for (int i = 0; i < cards; ++i)
            shown << next();
        return shown.join(u' ');
    }

private Q_SLOTS:
    // ---- Text cards in step-through order ----

    void stepThroughWithMissedTurn_data() {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<int>("phrases");
        QTest::addColumn<int>("missed");
        QTest::addColumn<QString>("expected");
        for (bool manual : {false, true}) {
            const char* how = manual ? "manual" : "automatic";
            QTest::addRow("%s: no missed cards, the flash list again", how)
                << manual << 3 << 0 << "P0 P1 P2 P0 P1 P2 P0";
            QTest::addRow("%s: 3 phrases, 1 missed", how) << manual << 3 << 1 << "P0 P1 P2 M0 P0 P1 P2 M0 P0";
            QTest::addRow("%s: 2 phrases, 3 missed", how) << manual << 2 << 3 << "P0 P1 M0 M1 M2 P0 P1 M0";
            QTest::addRow("%s: one phrase", how) << manual << 1 << 1 << "P0 M0 P0 M0";
        }
    }
    void stepThroughWithMissedTurn() {
        QFETCH(bool, manual);
        QFETCH(int, phrases);
        QFETCH(int, missed);
        RunState run;
        Random random(1);
        run.startRun(CardKind::Text, {phrases, 0, 0});
        const CardCounts counts{phrases, missed, 0};
        const QString shown = sequence(9, [&] {
            if (manual)
                return name(*run.nextManualTextCard(CardOrder::StepThrough, counts, random));
            return name(run.nextAutomaticTextCard(CardOrder::StepThrough, counts, random));
        });
        QFETCH(QString, expected);
        QCOMPARE(shown.left(expected.size()), expected);
    }

    // The missed list grows during a run: a card marked in the missed turn is
    // replayed in the next one.
    void missedListGrowingDuringTheRun() {
        RunState run;
        Random random(1);
        run.startRun(CardKind::Text, {2, 0, 0});
        QStringList shown;
        for (int missed : {0, 1, 1, 2, 2, 2, 2, 2})
            shown << name(run.nextAutomaticTextCard(CardOrder::StepThrough, {2, missed, 0}, random));
        QCOMPARE(shown.join(u' '), QStringLiteral("P0 P1 M0 P0 P1 M0 M1 P0"));
    }

    // The first manual card of a run reads the flash list, whatever list the
    // previous run (or the Setup window) left the pointer on.
    void firstManualCardReadsTheFlashList_data() {
        QTest::addColumn<int>("pointer");
        QTest::newRow("missed list") << int(CardList::MissedPhrases);
        QTest::newRow("pictures") << int(CardList::Pictures);
    }
    void firstManualCardReadsTheFlashList() {
        QFETCH(int, pointer);
        RunState run;
        Random random(1);
        run.StartFlag = true;
        run.restartAtFirstRow(2);
        run.TablePointer = CardList(pointer);
        QCOMPARE(name(*run.nextManualTextCard(CardOrder::StepThrough, {3, 2, 0}, random)),
                 QStringLiteral("P0"));
        QVERIFY(!run.StartFlag);
        // Later cards leave the pointer alone; any pointer but the flash list's reads the missed list.
        run.TablePointer = CardList(pointer);
        QCOMPARE(name(*run.nextManualTextCard(CardOrder::StepThrough, {3, 2, 0}, random)),
                 QStringLiteral("M1"));
    }

    // ---- Text cards in random order ----

    // An automatic run keeps the turns of step-through order and draws each
    // card at random from its turn's list, with repetition.
    void automaticRandomDrawsWithinTheTurn() {
        RunState run;
        Random random(42), same(42);
        run.startRun(CardKind::Text, {3, 0, 0});
        const CardCounts counts{3, 2, 0};
        QStringList shown, expected;
        for (const char* list : {"P", "P", "P", "M", "M", "P", "P", "P", "M", "M"}) {
            shown << name(run.nextAutomaticTextCard(CardOrder::Random, counts, random));
            expected << QLatin1String(list) + QString::number(same.InRange(0, list[0] == 'P' ? 2 : 1));
            QCOMPARE(run.N, shown.back().mid(1).toInt());
        }
        QCOMPARE(shown, expected);
    }

    // "Next" in random order draws from the flash list only and keeps the position.
    void manualRandomDrawsFromTheFlashList() {
        RunState run;
        Random random(5), same(5);
        run.startRun(CardKind::Text, {4, 0, 0});
        for (int i = 0; i < 20; ++i) {
            const auto card = run.nextManualTextCard(CardOrder::Random, {4, 3, 0}, random);
            QVERIFY(card);
            QCOMPARE(name(*card), QStringLiteral("P%1").arg(same.InRange(0, 3)));
        }
        QCOMPARE(run.MyIndex, -1);
        QVERIFY(run.StartFlag);  // only a step-through card clears it
    }

    void unknownOrderChoosesNothingOnNext() {
        RunState run;
        Random random(1);
        run.startRun(CardKind::Text, {3, 0, 0});
        QVERIFY(!run.nextManualTextCard(CardOrder::None, {3, 0, 0}, random));
        QVERIFY(!run.continueTextRow(CardOrder::None, 3, random));
        QCOMPARE(run.MyIndex, -1);
        // The automatic timer takes anything but step-through as random.
        QCOMPARE(run.nextAutomaticTextCard(CardOrder::None, {3, 0, 0}, random).list, CardList::Phrases);
    }

    // ---- Weak cards first ----

    // The flash list's turn walks the ranking, taken afresh at each turn;
    // the missed turn draws at random as in random order; pictures walk
    // their own ranking. Without a ranking the order is random.
    void weakFirstWalksTheRanking() {
        RunState run;
        Random random(9), same(9);
        QStringList ranked;
        run.RankWeakCards = [&](CardList list, Random&) {
            ranked << name({list, 0}).left(1);
            return list == CardList::Pictures ? std::vector<int>{1, 0} : std::vector<int>{2, 0, 1};
        };
        run.startRun(CardKind::Text, {3, 0, 0});
        const CardCounts counts{3, 2, 0};
        QStringList shown, expected{"P2", "P0", "P1"};
        for (int i = 0; i < 8; ++i)
            shown << name(run.nextAutomaticTextCard(CardOrder::WeakFirst, counts, random));
        for (int i = 0; i < 2; ++i)
            expected << QStringLiteral("M%1").arg(same.InRange(0, 1));
        expected << "P2"
                 << "P0"
                 << "P1";
        QCOMPARE(shown, expected);
        QCOMPARE(ranked, (QStringList{"P", "P"}));

        run.startRun(CardKind::Text, {3, 0, 0});
        shown.clear();
        for (int i = 0; i < 4; ++i)
            shown << name(*run.nextManualTextCard(CardOrder::WeakFirst, counts, random));
        QCOMPARE(shown.join(u' '), QStringLiteral("P2 P0 P1 P2"));

        run.startRun(CardKind::Picture, {0, 0, 2});
        shown.clear();
        for (int i = 0; i < 3; ++i) {
            shown << name(*run.nextPicture(CardOrder::WeakFirst, {0, 0, 2}, random));
            run.StartFlag = false;
        }
        QCOMPARE(shown.join(u' '), QStringLiteral("I1 I0 I1"));

        RunState unranked;
        Random r1(4), r2(4);
        unranked.startRun(CardKind::Text, {5, 0, 0});
        for (int i = 0; i < 5; ++i)
            QCOMPARE(unranked.nextAutomaticTextCard(CardOrder::WeakFirst, {5, 0, 0}, r1).row,
                     r2.InRange(0, 4));
    }

    // ---- Continue after a pause ----

    void continueCountsOnWithinTheTable_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<int>("tableRows");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("indexAfter");
        QTest::newRow("next row") << 0 << 2 << 3 << 1 << 1;
        QTest::newRow("past the last row: the first") << 2 << 2 << 3 << 0 << 0;
        QTest::newRow("missed turn beyond the table") << 2 << 4 << 2 << 1 << 3;
        QTest::newRow("empty table") << 0 << 2 << 0 << 0 << 1;
    }
    void continueCountsOnWithinTheTable() {
        RunState run;
        Random random(1);
        QFETCH(int, index);
        QFETCH(int, lastRow);
        QFETCH(int, tableRows);
        run.MyIndex = index;
        run.LastN = lastRow;
        run.TablePointer = CardList::MissedPhrases;
        const auto row = run.continueTextRow(CardOrder::StepThrough, tableRows, random);
        QVERIFY(row);
        QTEST(*row, "row");
        QTEST(run.MyIndex, "indexAfter");
        QCOMPARE(run.TablePointer, CardList::MissedPhrases);  // no list is switched
    }

    // ---- Picture cards ----

    void pictureSequences_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("missed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("step through") << "StepThrough" << 3 << 0 << "I0 I1 I2 I0 I1";
        QTest::newRow("step through with missed") << "StepThrough" << 2 << 1 << "I0 I1 M0 I0 I1 M0";
        QTest::newRow("step through, two missed") << "StepThrough" << 1 << 2 << "I0 M0 M1 I0 M0";
        QTest::newRow("random: never the missed list") << "Random" << 3 << 2 << "";
    }
    void pictureSequences() {
        QFETCH(QString, order);
        QFETCH(int, pictures);
        QFETCH(int, missed);
        QFETCH(QString, expected);
        RunState run;
        Random random(3), same(3);
        run.startRun(CardKind::Picture, {0, 0, pictures});
        const CardCounts counts{0, missed, pictures};
        QStringList shown, drawn;
        for (int i = 0; i < 6; ++i) {
            const auto card = run.nextPicture(cardOrderFromWord(order), counts, random);
            QVERIFY(card);
            shown << name(*card);
            run.StartFlag = false;  // the painter clears it once the file is known
            drawn << QStringLiteral("I%1").arg(same.InRange(0, pictures - 1));
        }
        if (expected.isEmpty())
            QCOMPARE(shown, drawn);
        else
            QCOMPARE(shown.join(u' ').left(expected.size()), expected);
    }

    void noPicturesNoCard() {
        RunState run;
        Random random(1);
        run.startRun(CardKind::Picture, {5, 0, 0});
        QVERIFY(!run.nextPicture(CardOrder::StepThrough, {5, 1, 0}, random));
        QCOMPARE(run.MyIndex, -1);
    }

    // A new run starts at the first picture wherever the last one stopped.
    void newManualPictureRunStartsAtTheFirst() {
        RunState run;
        Random random(1);
        run.startRun(CardKind::Picture, {0, 0, 3});
        run.MyIndex = 1;
        run.nextManualPictureCard();
        QCOMPARE(name(*run.nextPicture(CardOrder::StepThrough, {0, 0, 3}, random)), QStringLiteral("I0"));
    }

    // ---- Start ----

    void startResetsTheRun_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("lastRow");
        QTest::newRow("text: the flash list") << int(CardKind::Text) << 4;
        QTest::newRow("picture: the picture list") << int(CardKind::Picture) << 1;
        QTest::newRow("unknown kind: left alone") << int(CardKind::None) << 9;
    }
    void startResetsTheRun() {
        QFETCH(int, kind);
        RunState run;
        run.LastN = 9;
        run.MyIndex = 7;
        run.MyRight = 3;
        run.MyWrong = 2;
        run.MyScore = 60;
        run.TablePointer = CardList::MissedPhrases;
        run.PictureTablePointer = CardList::MissedPhrases;
        run.startRun(CardKind(kind), {5, 3, 2});
        QTEST(run.LastN, "lastRow");
        QCOMPARE(run.MyIndex, -1);
        QVERIFY(run.StartFlag && run.FirstQFlag);
        QCOMPARE(run.MyRight, 0);
        QCOMPARE(run.MyWrong, 0);
        QCOMPARE(run.MyScore, 60);  // recomputed only when a count grows
        QCOMPARE(run.TablePointer, CardList::Phrases);
        QCOMPARE(run.PictureTablePointer, CardList::Pictures);
    }

    // ---- The score ----

    // Events: "c" a card replaced unmarked, "m" a card replaced after it was
    // marked, "x" marked incorrect, "o" replaced with scoring off.
    void scoreArithmetic_data() {
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("score");
        QTest::newRow("the first card is never counted") << "c" << 0 << 0 << 0;
        QTest::newRow("each card counted at the next") << "cccc" << 3 << 0 << 100;
        QTest::newRow("1 right, 2 wrong: 33, truncated") << "ccxmx" << 1 << 2 << 33;
        QTest::newRow("2 right, 1 wrong: 66") << "ccxmc" << 2 << 1 << 66;
        QTest::newRow("3 right, 1 wrong: 75") << "ccxmcc" << 3 << 1 << 75;
        QTest::newRow("marked card not also counted correct") << "cxm" << 0 << 1 << 0;
        QTest::newRow("scoring off counts nothing right") << "cooo" << 0 << 0 << 0;
        QTest::newRow("incorrect only") << "cx" << 0 << 1 << 0;
    }
    void scoreArithmetic() {
        QFETCH(QString, events);
        RunState run;
        run.startRun(CardKind::Text, {3, 0, 0});
        bool first = true;
        for (QChar e : events) {
            if (e == u'x') {
                run.countIncorrect();
                continue;
            }
            QCOMPARE(run.countCardOnScreen(e != u'o', e == u'm'), e == u'c' && !first);
            first = false;
        }
        QTEST(run.MyRight, "right");
        QTEST(run.MyWrong, "wrong");
        QTEST(run.MyScore, "score");
        QVERIFY(!run.FirstQFlag);
    }
};

QTEST_APPLESS_MAIN(RunStateTest)
#include "test_RunState.moc"
