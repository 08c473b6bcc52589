// The Statistics window on a real X server, on each test desktop: a
// screenshot shows both charts and the table of a seeded history.
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QValueAxis>

#include "core/ImplicitInstance.h"
#include "history/StatisticsWindow.h"
#include "history/StudyLog.h"
#include "support/Fakes.h"
#include "support/TestMain.h"
#include "support/XTools.h"

namespace {

bool near(QRgb pixel, QColor colour) {
    return qAbs(qRed(pixel) - colour.red()) + qAbs(qGreen(pixel) - colour.green()) +
               qAbs(qBlue(pixel) - colour.blue()) <
           40;
}

// How many pixels of `area` of the screenshot are near `colour`.
int pixelsNear(const QImage& shot, QRect area, QColor colour) {
    area &= shot.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += near(shot.pixel(x, y), colour);
    return n;
}

// How many pixels of `area` are dark (the table's text).
int darkPixels(const QImage& shot, QRect area) {
    area &= shot.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(shot.pixel(x, y)) < 90;
    return n;
}

QRect onScreen(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

}  // namespace

class StatisticsDisplayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chartsAndTableOnScreen() {
        FakePlatform fake;
        resetStudyLog();
        const QDate first(2026, 11, 20);
        for (int day = 0; day < 10; ++day)
            for (int hour : {9, 17})
                QVERIFY(appendRun(historyFilePath(),
                                  {QDateTime(first.addDays(day), QTime(hour, 0)), CardKind::Text,
                                   FlashMode::Auto, CardOrder::WeakFirst, 20 + 3 * day, 10 + day,
                                   10 - day / 2, int(100.0 * (10 + day) / (20 + day - day / 2))}));
        for (int i = 0; i < 25; ++i) {
            const QString card = QStringLiteral("Phrase %1").arg(i);
            studyLog().memory().seen(CardKind::Text, card, QDateTime(first, QTime(9, 0)));
            for (int m = 0; m <= i % 9; ++m)
                studyLog().memory().answered(CardKind::Text, card, false, QDateTime(first, QTime(9, 0)));
        }

        showStatistics();
        StatisticsWindow& w = implicitInstance<StatisticsWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString id = waitForWindow(QStringLiteral("Recallo Statistics"));
        QVERIFY(!id.isEmpty());
        giveFocus(id);

        // The texts the window shows.
        QVERIFY(!w.NoRuns->isVisible());
        QCOMPARE(w.PercentChart->chart()->title(), QStringLiteral("Percentage correct per run"));
        QCOMPARE(w.CardsPerDayChart->chart()->title(), QStringLiteral("Cards per day"));
        QCOMPARE(w.MostMissed->rowCount(), 20);
        QCOMPARE(w.MostMissed->item(0, 1)->text(), QStringLiteral("9"));
        QVERIFY(w.MostMissed->item(0, 0)->text().startsWith(u"Phrase "));
        QCOMPARE(w.MostMissed->horizontalHeaderItem(0)->text(), QStringLiteral("Card"));

        // The screenshot: the line in the upper chart only, the bars in the
        // lower one only, and text in the table.
        const QRect percentArea = onScreen(w.PercentChart);
        const QRect barsArea = onScreen(w.CardsPerDayChart);
        const QRect tableArea = onScreen(w.MostMissed->viewport());
        QImage shot;
        QTRY_VERIFY_WITH_TIMEOUT((shot = grabScreen().convertToFormat(QImage::Format_RGB32),
                                  pixelsNear(shot, percentArea, StatisticsWindow::percentColor()) > 300 &&
                                      pixelsNear(shot, barsArea, StatisticsWindow::cardsColor()) > 3000 &&
                                      darkPixels(shot, tableArea) > 500),
                                 15000);
        QCOMPARE(pixelsNear(shot, barsArea, StatisticsWindow::percentColor()), 0);
        QCOMPARE(pixelsNear(shot, percentArea, StatisticsWindow::cardsColor()), 0);
        // Ten days of bars: at least ten separate runs of bar colour across the chart.
        const int middle = barsArea.top() + barsArea.height() * 3 / 4;
        int bars = 0;
        bool inBar = false;
        for (int x = barsArea.left(); x <= barsArea.right() && x < shot.width(); ++x) {
            const bool bar = near(shot.pixel(x, middle), StatisticsWindow::cardsColor());
            bars += bar && !inBar;
            inBar = bar;
        }
        QCOMPARE(bars, 10);
        discardInstance<StatisticsWindow>();
    }
};

RECALLO_TEST_MAIN(StatisticsDisplayTest)
#include "test_statistics.moc"
