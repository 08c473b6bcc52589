#include "history/StatisticsWindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QDir>
#include <QHeaderView>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>
#include <map>

#include "core/ImplicitInstance.h"
#include "history/StudyLog.h"
#include "platform/Layouts.h"
#include "platform/Platform.h"

namespace {

QChartView* chartView(QWidget* parent, const QString& accessibleName) {
    auto* view = new QChartView(new QChart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(520, 220);
    view->chart()->legend()->hide();
    view->chart()->setMargins(QMargins(4, 4, 4, 4));
    view->setAccessibleName(accessibleName);
    return view;
}

void clearChart(QChart* chart) {
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

}  // namespace

StatisticsWindow::StatisticsWindow()
    : RecalloWindow(tr("Recallo Statistics"), QSize(560, 640)),
      NoRuns(new QLabel(tr("No runs yet"), content())),
      PercentChart(chartView(content(), tr("Percentage correct per run"))),
      CardsPerDayChart(chartView(content(), tr("Cards per day"))),
      MissedTitle(new QLabel(tr("Cards missed most often"), content())),
      MostMissed(new QTableWidget(0, 4, content())),
      ExportCSV(new PushButton(tr("Export CSV..."), content())),
      CloseButton(new PushButton(tr("Close"), content())) {
    NoRuns->setAlignment(Qt::AlignCenter);
    QFont big = NoRuns->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    NoRuns->setFont(big);
    NoRuns->setMinimumHeight(120);
    QFont bold = MissedTitle->font();
    bold.setBold(true);
    MissedTitle->setFont(bold);
    MostMissed->setHorizontalHeaderLabels({tr("Card"), tr("Missed"), tr("Shown"), tr("Last seen")});
    MostMissed->verticalHeader()->hide();
    MostMissed->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MostMissed->setSelectionBehavior(QAbstractItemView::SelectRows);
    MostMissed->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        MostMissed->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    MostMissed->setMinimumHeight(180);
    MostMissed->setAccessibleName(tr("Cards missed most often"));
    MissedTitle->setBuddy(MostMissed);
    CloseButton->setCancel(true);

    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(NoRuns);
    layout->addWidget(PercentChart, 1);
    layout->addWidget(CardsPerDayChart, 1);
    layout->addWidget(MissedTitle);
    layout->addWidget(MostMissed, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ExportCSV);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);

    connect(ExportCSV, &QPushButton::clicked, this, &StatisticsWindow::ExportCSV_Action);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

void StatisticsWindow::refresh() {
    const FileResult<DataRead<RunRecord>> read = readHistory(historyFilePath());
    runs_ = read ? read->entries : QList<RunRecord>{};
    std::stable_sort(runs_.begin(), runs_.end(),
                     [](const RunRecord& a, const RunRecord& b) { return a.end < b.end; });
    showRuns(runs_);
    showMissed(studyLog().memory().mostMissed(MissedShown));
}

void StatisticsWindow::showRuns(const QList<RunRecord>& runs) {
    const bool any = !runs.isEmpty();
    NoRuns->setVisible(!any);
    PercentChart->setVisible(any);
    CardsPerDayChart->setVisible(any);
    ExportCSV->setEnabled(any);

    QChart* percent = PercentChart->chart();
    clearChart(percent);
    percent->setTitle(tr("Percentage correct per run"));
    QChart* perDay = CardsPerDayChart->chart();
    clearChart(perDay);
    perDay->setTitle(tr("Cards per day"));
    if (!any)
        return;

    auto* line = new QLineSeries;
    auto* points = new QScatterSeries;  // a single run is a point, not an invisible line
    QPen pen(percentColor());
    pen.setWidth(3);
    line->setPen(pen);
    points->setColor(percentColor());
    points->setBorderColor(percentColor());
    points->setMarkerSize(8);
    for (const RunRecord& run : runs) {
        line->append(double(run.end.toMSecsSinceEpoch()), run.percent);
        points->append(double(run.end.toMSecsSinceEpoch()), run.percent);
    }
    percent->addSeries(line);
    percent->addSeries(points);
    auto* time = new QDateTimeAxis;
    const QDateTime first = runs.first().end;
    QDateTime last = runs.last().end;
    if (first.secsTo(last) < 3600)
        last = first.addSecs(3600);  // an axis needs a span
    time->setRange(first.addSecs(-(first.secsTo(last) / 20)), last.addSecs(first.secsTo(last) / 20));
    time->setFormat(first.daysTo(last) > 1 ? QStringLiteral("MMM d") : QStringLiteral("HH:mm"));
    time->setTickCount(5);
    auto* share = new QValueAxis;
    share->setRange(0, 100);
    share->setLabelFormat(QStringLiteral("%d%%"));
    share->setTickCount(6);
    percent->addAxis(time, Qt::AlignBottom);
    percent->addAxis(share, Qt::AlignLeft);
    for (QAbstractSeries* series : percent->series()) {
        series->attachAxis(time);
        series->attachAxis(share);
    }

    // Every day from the first with a run (at most DaysShown back) to the last.
    std::map<QDate, int> cards;
    for (const RunRecord& run : runs)
        cards[run.end.date()] += run.shown;
    const QDate lastDay = runs.last().end.date();
    QDate day = std::max(runs.first().end.date(), lastDay.addDays(-(DaysShown - 1)));
    auto* set = new QBarSet(tr("Cards"));
    set->setColor(cardsColor());
    set->setBorderColor(cardsColor());
    QStringList days;
    int most = 0;
    const QLocale locale;
    for (; day <= lastDay; day = day.addDays(1)) {
        const auto found = cards.find(day);
        const int n = found == cards.end() ? 0 : found->second;
        *set << n;
        most = std::max(most, n);
        days << locale.toString(day, QStringLiteral("d MMM"));
    }
    auto* bars = new QBarSeries;
    bars->append(set);
    perDay->addSeries(bars);
    auto* dayAxis = new QBarCategoryAxis;
    dayAxis->append(days);
    auto* count = new QValueAxis;
    count->setRange(0, std::max(most, 1));
    count->setLabelFormat(QStringLiteral("%d"));
    count->applyNiceNumbers();
    perDay->addAxis(dayAxis, Qt::AlignBottom);
    perDay->addAxis(count, Qt::AlignLeft);
    bars->attachAxis(dayAxis);
    bars->attachAxis(count);
}

void StatisticsWindow::showMissed(const QList<CardEntry>& cards) {
    MostMissed->setRowCount(int(cards.size()));
    const QLocale locale;
    for (int r = 0; r < cards.size(); ++r) {
        const CardEntry& e = cards[r];
        // A picture by its name, as the card shows it.
        QString name = e.card;
        name.replace(u'\n', u' ').replace(u'\t', u' ');
        const auto number = [](int n) {
            auto* item = new QTableWidgetItem(QString::number(n));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return item;
        };
        MostMissed->setItem(r, 0, new QTableWidgetItem(name));
        MostMissed->setItem(r, 1, number(e.stats.missed));
        MostMissed->setItem(r, 2, number(e.stats.shown));
        MostMissed->setItem(r, 3, new QTableWidgetItem(e.stats.lastSeen.isValid()
                                                           ? locale.toString(e.stats.lastSeen, QLocale::ShortFormat)
                                                           : QString()));
    }
}

void StatisticsWindow::ExportCSV_Action() {
    const QString path =
        platform().dialogs->getSaveFile(platform().folders->documentsFolder(), tr("Export the Score History"));
    if (path.isEmpty())
        return;
    if (const FileStatus written = writeTextFile(path, historyCsv(runs_)); !written)
        platform().dialogs->msgBox(
            tr("The history could not be exported to “%1”: %2").arg(QDir::toNativeSeparators(path), written.error()));
}

void showStatistics() {
    StatisticsWindow& window = implicitInstance<StatisticsWindow>();
    window.refresh();
    window.Show();
}
