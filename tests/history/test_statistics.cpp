#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMenuBar>
#include <QScatterSeries>
#include <numeric>

#include "control_panel/RunFixture.h"
#include "history/StatisticsWindow.h"
#include "history/StudyLog.h"
#include "support/TestMain.h"

// The Statistics window on the offscreen platform: what its charts and
// table hold for a seeded history, the empty history, and the export.
class StatisticsTest : public QObject {
    Q_OBJECT

    RunFixture f;
    QDateTime now;  // the study log's clock in the tests that set it

    static RunRecord run(QDate day, int hour, int shown, int percent) {
        return {QDateTime(day, QTime(hour, 0)),
                CardKind::Text,
                FlashMode::Auto,
                CardOrder::Random,
                shown,
                percent / 10,
                10 - percent / 10,
                percent};
    }

    StatisticsWindow& open() {
        App().menuCommand(QStringLiteral("PhrasesStatistics"));
        return implicitInstance<StatisticsWindow>();
    }

private Q_SLOTS:
    void initTestCase() { App().registerMenuHandlers(); }
    void init() { f.start(); }
    void cleanup() { f.finish(); }

    void theMenuItemIsInThePhrasesMenu() {
        QMenu* phrases = f.panel().menuBar()->findChild<QMenu*>(QStringLiteral("PhrasesMenu"));
        QVERIFY(phrases);
        QStringList items;
        for (QAction* action : phrases->actions())
            items << action->objectName();
        QVERIFY(items.contains(QStringLiteral("PhrasesStatistics")));
        QVERIFY(open().isVisible());
    }

    void anEmptyHistorySaysSo() {
        StatisticsWindow& w = open();
        QVERIFY(w.NoRuns->isVisible());
        QCOMPARE(w.NoRuns->text(), QStringLiteral("No runs yet"));
        QVERIFY(!w.PercentChart->isVisible());
        QVERIFY(!w.CardsPerDayChart->isVisible());
        QVERIFY(!w.ExportCSV->isEnabled());
        QCOMPARE(w.MostMissed->rowCount(), 0);
    }

    void chartsAndTableShowTheHistory() {
        const QDate d(2026, 12, 1);
        // Written out of order: the chart goes by time.
        const QList<RunRecord> runs{run(d, 9, 10, 50), run(d.addDays(3), 9, 7, 90), run(d, 15, 5, 70),
                                    run(d.addDays(1), 9, 12, 60)};
        for (const RunRecord& r : runs)
            QVERIFY(appendRun(historyFilePath(), r));
        for (int i = 0; i < 25; ++i) {
            const QString card = QStringLiteral("card %1").arg(i, 2, 10, QLatin1Char('0'));
            studyLog().memory().seen(CardKind::Text, card, QDateTime(d, QTime(9, 0)));
            for (int m = 0; m < i; ++m)
                studyLog().memory().answered(CardKind::Text, card, false, QDateTime(d, QTime(9, 0)));
        }

        StatisticsWindow& w = open();
        QVERIFY(!w.NoRuns->isVisible());
        QVERIFY(w.PercentChart->isVisible() && w.CardsPerDayChart->isVisible());
        const auto* line = qobject_cast<QLineSeries*>(w.PercentChart->chart()->series().value(0));
        QVERIFY(line);
        QList<int> percents;
        for (const QPointF& p : line->points())
            percents << int(p.y());
        QCOMPARE(percents, (QList<int>{50, 70, 60, 90}));
        // Spaced by their order, however far apart in time.
        QList<double> places;
        for (const QPointF& p : line->points())
            places << p.x();
        QCOMPARE(places, (QList<double>{1, 2, 3, 4}));
        QCOMPARE(w.PercentChart->chart()->title(), QStringLiteral("Percentage correct per run"));

        const auto* bars = qobject_cast<QBarSeries*>(w.CardsPerDayChart->chart()->series().value(0));
        QVERIFY(bars && bars->count() == 1);
        QList<int> perDay;
        for (int i = 0; i < bars->barSets()[0]->count(); ++i)
            perDay << int(bars->barSets()[0]->at(i));
        QCOMPARE(perDay, (QList<int>{15, 12, 0, 7}));  // the day without runs shows none
        QCOMPARE(w.CardsPerDayChart->chart()->title(), QStringLiteral("Cards per day"));

        QCOMPARE(w.MostMissed->rowCount(), 20);
        QCOMPARE(w.MostMissed->item(0, 0)->text(), QStringLiteral("card 24"));
        QCOMPARE(w.MostMissed->item(0, 1)->text(), QStringLiteral("24"));
        QCOMPARE(w.MostMissed->item(19, 0)->text(), QStringLiteral("card 05"));
        // Missed every time, long ago: little chance of recalling it now.
        const QString recall = w.MostMissed->item(0, 4)->text();
        QVERIFY2(recall.endsWith(u'%') && recall.chopped(1).toInt() < 60, qPrintable(recall));

        // Export: the history as CSV where the user says.
        const QString target = QDir(f.fake->folders.documents).filePath(QStringLiteral("history.csv"));
        f.fake->dialogs.saveFileAnswers.push_back(target);
        w.ExportCSV->click();
        QFile csv(target);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = csv.readAll().split('\n');
        QCOMPARE(lines[0], QByteArray("end,cards,run,order,shown,correct,incorrect,percent\r"));
        QCOMPARE(lines[1], QByteArray("2026-12-01 09:00:00,Text,Auto,Random,10,5,5,50\r"));
        QCOMPARE(lines.size(), 6);  // header, four runs, the final line end

        // Cancelled: nothing written; a file that cannot be written is told.
        w.ExportCSV->click();
        QVERIFY(f.fake->dialogs.messages.isEmpty());
        f.fake->dialogs.saveFileAnswers.push_back(f.fake->folders.documents);
        w.ExportCSV->click();
        QCOMPARE(f.fake->dialogs.messages.size(), 1);
        QVERIFY(f.fake->dialogs.messages[0].contains(QStringLiteral("could not be exported")));
    }

    // The memory page: the cards by their chance of recall now, those
    // likely forgotten by tomorrow, and the check of the predictions once
    // there are answers enough.
    void theMemoryPageShowsThePredictions() {
        now = QDateTime(QDate(2026, 12, 13), QTime(9, 0));
        studyLog().clock = [this] { return now; };
        CardMemory& memory = studyLog().memory();
        StatisticsWindow& w = open();
        QCOMPARE(w.Forgotten->text(), QStringLiteral("No card has been scored yet."));
        QVERIFY(w.CalibrationChart->isHidden());

        // Ten cards answered right a minute ago, ten missed a month ago.
        for (int i = 0; i < 10; ++i) {
            memory.answered(CardKind::Text, QStringLiteral("fresh %1").arg(i), true, now.addSecs(-60));
            memory.answered(CardKind::Text, QStringLiteral("old %1").arg(i), false, now.addDays(-30));
        }
        w.refresh();
        const auto* bars = qobject_cast<QBarSeries*>(w.RecallChart->chart()->series().value(0));
        QVERIFY(bars);
        QList<int> tenths;
        for (int i = 0; i < bars->barSets()[0]->count(); ++i)
            tenths << int(bars->barSets()[0]->at(i));
        QCOMPARE(tenths.size(), 10);
        QCOMPARE(tenths[9], 10);
        QCOMPARE(std::accumulate(tenths.begin(), tenths.end(), 0), 20);
        QVERIFY(w.Forgotten->text().startsWith(QStringLiteral("Cards likely forgotten by tomorrow: ")));
        QVERIFY(w.Forgotten->text().endsWith(QStringLiteral(" of 20")));
        QVERIFY(w.CalibrationChart->isHidden());

        // Enough answers of known cards: the check appears, a point per
        // tenth with answers enough, beside the line of perfect predictions.
        for (int day = 1; day <= 6; ++day)
            for (int i = 0; i < 10; ++i)
                memory.answered(CardKind::Text, QStringLiteral("fresh %1").arg(i), i != 0, now.addDays(day));
        now = now.addDays(7);
        w.refresh();
        QVERIFY(!w.CalibrationChart->isHidden());
        const auto* points = qobject_cast<QScatterSeries*>(w.CalibrationChart->chart()->series().value(2));
        QVERIFY(points && points->count() >= 1);
        for (const QPointF& p : points->points())
            QVERIFY(p.x() > 0 && p.x() < 100 && p.y() >= 0 && p.y() <= 100);
    }

    // Shown again, the window reads what the runs since added.
    void reopeningShowsNewRuns() {
        QVERIFY(open().NoRuns->isVisible());
        open().close();
        f.setPhrases({{"A", "a"}, {"B", "b"}});
        f.panel().Manual->setChecked(true);
        f.panel().MyRun->click();
        f.panel().NextFlash->click();
        f.panel().MyRun->click();
        StatisticsWindow& w = open();
        QVERIFY(!w.NoRuns->isVisible());
        QCOMPARE(qobject_cast<QLineSeries*>(w.PercentChart->chart()->series().value(0))->count(), 1);
    }
};

RECALLO_TEST_MAIN(StatisticsTest)
#include "test_statistics.moc"
