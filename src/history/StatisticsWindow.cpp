// The charts module: the Statistics window.
#include "history/StatisticsWindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QHeaderView>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>
#include <array>
#include <cmath>
#include <map>

#include "core/ImplicitInstance.h"
#include "history/StudyLog.h"
#include "platform/Layouts.h"
#include "platform/Platform.h"

namespace {

// Builds an empty chart view with a hidden legend and small margins; the view owns its chart. The
// constructor passes no parent, and adding the view to a page's layout gives it one.
QChartView* chartView(QWidget* parent, const QString& accessibleName) {
    auto* view = new QChartView(new QChart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(520, 220);
    view->chart()->legend()->hide();
    view->chart()->setMargins(QMargins(4, 4, 4, 4));
    view->setAccessibleName(accessibleName);
    // A picture to look at, nothing to work: Tab passes it by.
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}

// Empties a chart so that the show functions can draw it again on every refresh without series and
// axes piling up. removeAllSeries deletes the series, but removeAxis only detaches an axis, so
// each axis is deleted here; the loop walks a copy of the axis list, so removing while iterating
// is fine.
void clearChart(QChart* chart) {
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

// One series of bars, a count per category, counted on the left.
void showBars(QChart* chart, const QString& name, const QColor& color, const QList<int>& counts,
              const QStringList& categories) {
    auto* set = new QBarSet(name);
    set->setColor(color);
    set->setBorderColor(color);
    // The largest count sets the top of the count axis.
    int most = 0;
    for (int n : counts) {
        *set << n;
        most = std::max(most, n);
    }
    auto* bars = new QBarSeries;
    bars->append(set);
    chart->addSeries(bars);
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    auto* countAxis = new QValueAxis;
    // With every count zero the range would be 0 to 0, so it is at least 0 to 1; applyNiceNumbers
    // then rounds both ends to tidy tick values.
    countAxis->setRange(0, std::max(most, 1));
    countAxis->setLabelFormat(QStringLiteral("%d"));
    countAxis->applyNiceNumbers();
    chart->addAxis(categoryAxis, Qt::AlignBottom);
    chart->addAxis(countAxis, Qt::AlignLeft);
    bars->attachAxis(categoryAxis);
    bars->attachAxis(countAxis);
}

}  // namespace

// NoRuns, Forgotten and the chart views are made without a parent and get one when added to their
// tab page's layout below.
StatisticsWindow::StatisticsWindow()
    : RecalloWindow(tr("Recallo Statistics"), QSize(560, 640)),
      Tabs(new QTabWidget(content())),
      NoRuns(new QLabel(tr("No runs yet"))),
      PercentChart(chartView(nullptr, tr("Percentage correct per run"))),
      CardsPerDayChart(chartView(nullptr, tr("Cards per day"))),
      Forgotten(new QLabel),
      RecallChart(chartView(nullptr, tr("Chance of recalling each card now"))),
      CalibrationChart(chartView(nullptr, tr("Predicted and actual recall"))),
      MissedTitle(new QLabel(tr("Cards missed most often"), content())),
      MostMissed(new QTableWidget(0, 5, content())),
      ExportCSV(new PushButton(tr("&Export CSV..."), content())),
      CloseButton(new PushButton(tr("&Close"), content())) {
    NoRuns->setAlignment(Qt::AlignCenter);
    QFont big = NoRuns->font();
    // The "No runs yet" text is drawn at 1.6 times the label's normal size.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    NoRuns->setFont(big);
    NoRuns->setMinimumHeight(120);
    QFont bold = MissedTitle->font();
    bold.setBold(true);
    MissedTitle->setFont(bold);
    MostMissed->setHorizontalHeaderLabels(
        {tr("Card"), tr("Missed"), tr("Shown"), tr("Last seen"), tr("Recall now")});
    MostMissed->verticalHeader()->hide();
    MostMissed->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MostMissed->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The card name column takes the spare width; the number and date columns are only as wide as
    // their contents.
    MostMissed->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < MostMissed->columnCount(); ++c)
        MostMissed->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    MostMissed->setMinimumHeight(180);
    MostMissed->setAccessibleName(tr("Cards missed most often"));
    MissedTitle->setBuddy(MostMissed);
    CloseButton->setCancel(true);

    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(10, 10, 10, 10);
    auto* runsPage = new QWidget;
    auto* runsLayout = new QVBoxLayout(runsPage);
    runsLayout->setContentsMargins(4, 4, 4, 4);
    runsLayout->addWidget(NoRuns);
    runsLayout->addWidget(PercentChart, 1);
    runsLayout->addWidget(CardsPerDayChart, 1);
    Tabs->addTab(runsPage, tr("Runs"));
    auto* memoryPage = new QWidget;
    auto* memoryLayout = new QVBoxLayout(memoryPage);
    memoryLayout->setContentsMargins(4, 4, 4, 4);
    Forgotten->setWordWrap(true);
    memoryLayout->addWidget(Forgotten);
    memoryLayout->addWidget(RecallChart, 1);
    memoryLayout->addWidget(CalibrationChart, 1);
    Tabs->addTab(memoryPage, tr("Memory"));
    // The tabs get twice the stretch of the missed-cards table, so the charts get most of the
    // window's height.
    layout->addWidget(Tabs, 2);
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
    // A history that cannot be read is shown as no runs at all; the reason was told when the study
    // log read the files.
    const FileResult<DataRead<RunRecord>> read = readHistory(historyFilePath());
    runs_ = read ? read->entries : QList<RunRecord>{};
    // Sorted by end time so that the first and last runs bound the per-day chart; stable, so runs
    // ending in the same second keep their file order. runs_ is also what Export CSV writes, as it
    // stood at the last refresh.
    std::stable_sort(runs_.begin(), runs_.end(),
                     [](const RunRecord& a, const RunRecord& b) { return a.end < b.end; });
    showRuns(runs_);
    // studyLog().memory() waits for the worker thread when it is still reading, or reads the card
    // memory file here.
    const CardMemory& memory = studyLog().memory();
    const QDateTime now = studyLog().now();
    showMissed(memory.mostMissed(MissedShown), now);
    showMemory(memory, now);
}

void StatisticsWindow::showRuns(const QList<RunRecord>& runs) {
    const bool any = !runs.isEmpty();
    // With no runs the label replaces both charts and there is nothing to export.
    NoRuns->setVisible(!any);
    PercentChart->setVisible(any);
    CardsPerDayChart->setVisible(any);
    ExportCSV->setEnabled(any);

    QChart* percent = PercentChart->chart();
    // The charts are cleared even when there are no runs, so a hidden chart holds nothing from an
    // earlier refresh.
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
    // By the order of the runs: runs of one sitting a minute apart are as
    // readable as runs days apart.
    for (qsizetype i = 0; i < runs.size(); ++i) {
        // Run i is drawn at x = i + 1, so the runs are numbered from 1.
        line->append(double(i + 1), runs[i].percent);
        points->append(double(i + 1), runs[i].percent);
    }
    percent->addSeries(line);
    percent->addSeries(points);
    auto* runAxis = new QValueAxis;
    const double runCount = double(runs.size());
    // Half a run of room at each end keeps the first and last points off the edges: one run gives
    // the range 0.5 to 1.5 with its point at 1.
    runAxis->setRange(0.5, runCount + 0.5);
    runAxis->setLabelFormat(QStringLiteral("%d"));
    runAxis->setTickType(QValueAxis::TicksDynamic);
    runAxis->setTickAnchor(1);
    // About eight labels at most, anchored at run 1: 20 runs give an interval of ceil(20 / 8) = 3,
    // so ticks at 1, 4, 7, … 19; up to 8 runs every run is labelled.
    runAxis->setTickInterval(std::max(1.0, std::ceil(runCount / 8)));
    runAxis->setTitleText(tr("Run"));
    auto* share = new QValueAxis;
    share->setRange(0, 100);
    share->setLabelFormat(QStringLiteral("%d%%"));
    share->setTickCount(6);
    percent->addAxis(runAxis, Qt::AlignBottom);
    percent->addAxis(share, Qt::AlignLeft);
    // Both the line and the points use the same two axes, so the points sit on the line.
    for (QAbstractSeries* series : percent->series()) {
        series->attachAxis(runAxis);
        series->attachAxis(share);
    }

    // Every day from the first with a run (at most DaysShown back) to the last.
    std::map<QDate, int> cards;
    for (const RunRecord& run : runs)
        cards[run.end.date()] += run.shown;
    const QDate lastDay = runs.last().end.date();
    // The runs are sorted, so this starts at the first run's day, or 29 days before the last one
    // when the runs go further back: runs over 45 days show only the last 30.
    QDate day = std::max(runs.first().end.date(), lastDay.addDays(-(DaysShown - 1)));
    QList<int> counts;
    QStringList days;
    const QLocale locale;
    for (; day <= lastDay; day = day.addDays(1)) {
        const auto found = cards.find(day);
        // Days without a run get a zero bar, so the bars are one per day with no gaps in the
        // dates.
        counts << (found == cards.end() ? 0 : found->second);
        days << locale.toString(day, QStringLiteral("d MMM"));
    }
    showBars(perDay, tr("Cards"), cardsColor(), counts, days);
}

void StatisticsWindow::showMissed(const QList<CardEntry>& cards, const QDateTime& now) {
    // The table is resized to the list and every row rebuilt, so rows from an earlier refresh do
    // not stay behind.
    MostMissed->setRowCount(int(cards.size()));
    const QLocale locale;
    for (int r = 0; r < cards.size(); ++r) {
        const CardEntry& e = cards[r];
        // A picture by its name, as the card shows it.
        QString name = e.card;
        // Newlines and tabs become spaces so that each card stays on one row.
        name.replace(u'\n', u' ').replace(u'\t', u' ');
        // Counts are right-aligned so that their digits line up.
        const auto number = [](int n) {
            auto* item = new QTableWidgetItem(QString::number(n));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return item;
        };
        MostMissed->setItem(r, 0, new QTableWidgetItem(name));
        MostMissed->setItem(r, 1, number(e.stats.missed));
        MostMissed->setItem(r, 2, number(e.stats.shown));
        MostMissed->setItem(r, 3,
                            new QTableWidgetItem(e.stats.lastSeen.isValid()
                                                     ? locale.toString(e.stats.lastSeen, QLocale::ShortFormat)
                                                     : QString()));
        // The chance is rounded to a whole percent, 0.734 becoming 73%; a card with no prediction
        // gets an empty cell.
        const std::optional<double> recall = studyLog().memory().predictedRecall(e.kind, e.card, now);
        auto* chance = new QTableWidgetItem(recall ? locale.toString(int(std::lround(*recall * 100))) + u'%'
                                                   : QString());
        chance->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        MostMissed->setItem(r, 4, chance);
    }
}

void StatisticsWindow::showMemory(const CardMemory& memory, const QDateTime& now) {
    // Tomorrow's chances added up: the number of cards to expect forgotten.
    const QList<double> tomorrow = memory.predictedRecalls(now.addDays(1));
    double forgotten = 0;
    // Each card counts by its chance of being forgotten: recalls of 0.9, 0.6 and 0.5 add up to 0.1
    // + 0.4 + 0.5 = 1.0, shown as "1 of 3".
    for (double recall : tomorrow)
        forgotten += 1 - recall;
    Forgotten->setText(tomorrow.isEmpty() ? tr("No card has been scored yet.")
                                          : tr("Cards likely forgotten by tomorrow: %1 of %2")
                                                .arg(int(std::lround(forgotten)))
                                                .arg(tomorrow.size()));

    // The cards in ten bars by their chance of recall now.
    QChart* histogram = RecallChart->chart();
    clearChart(histogram);
    histogram->setTitle(tr("Chance of recalling each card now"));
    std::array<int, 10> bins{};
    for (double recall : memory.predictedRecalls(now))
        ++bins[size_t(std::clamp(int(recall * 10), 0, 9))];
    QStringList tenths;
    for (int i = 0; i < 10; ++i)
        tenths << QStringLiteral("%1–%2%").arg(i * 10).arg(i * 10 + 10);
    showBars(histogram, tr("Cards"), recallColor(), QList<int>(bins.begin(), bins.end()), tenths);

    // Predicted against actual recall, once there are answers enough to tell.
    const std::array<CalibrationBin, 10> calibration = memory.calibration();
    int answers = 0;
    for (const CalibrationBin& bin : calibration)
        answers += bin.exposures;
    // The chart is hidden below CalibrationMinimum scored answers, but still cleared below, so
    // that it holds nothing stale when it shows again.
    CalibrationChart->setVisible(answers >= CalibrationMinimum);
    QChart* check = CalibrationChart->chart();
    clearChart(check);
    check->setTitle(tr("Predicted and actual recall"));
    if (answers < CalibrationMinimum)
        return;
    // The dashed diagonal is where predicted and actual recall would agree.
    auto* ideal = new QLineSeries;
    ideal->append(0, 0);
    ideal->append(100, 100);
    ideal->setPen(QPen(Qt::gray, 1, Qt::DashLine));
    auto* actual = new QLineSeries;
    auto* points = new QScatterSeries;
    QPen pen(recallColor());
    pen.setWidth(2);
    actual->setPen(pen);
    points->setColor(recallColor());
    points->setBorderColor(recallColor());
    points->setMarkerSize(7);
    // Each tenth of prediction is drawn at its middle, with the share of its answers that were
    // right: tenth 7 with 12 answers and 9 right gives the point (75, 75). Tenths with fewer than
    // CalibrationBinMinimum answers are skipped, and the line joins the remaining points directly.
    for (size_t i = 0; i < calibration.size(); ++i) {
        if (calibration[i].exposures < CalibrationBinMinimum)
            continue;
        const double predicted = double(i) * 10 + 5;
        const double share = 100.0 * calibration[i].right / calibration[i].exposures;
        actual->append(predicted, share);
        points->append(predicted, share);
    }
    check->addSeries(ideal);
    check->addSeries(actual);
    check->addSeries(points);
    auto* predictedAxis = new QValueAxis;
    predictedAxis->setRange(0, 100);
    predictedAxis->setLabelFormat(QStringLiteral("%d%%"));
    predictedAxis->setTitleText(tr("Predicted"));
    auto* actualAxis = new QValueAxis;
    actualAxis->setRange(0, 100);
    actualAxis->setLabelFormat(QStringLiteral("%d%%"));
    actualAxis->setTitleText(tr("Right"));
    check->addAxis(predictedAxis, Qt::AlignBottom);
    check->addAxis(actualAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : check->series()) {
        series->attachAxis(predictedAxis);
        series->attachAxis(actualAxis);
    }
}

void StatisticsWindow::ExportCSV_Action() {
    const QString path = platform().dialogs->getSaveFile(platform().folders->fileDialogFolder(),
                                                         tr("Export the Score History"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // Exports the runs of the last refresh, sorted by end time, and tells the user the reason when
    // the file cannot be written.
    if (const FileStatus written = writeTextFile(path, historyCsv(runs_)); !written)
        platform().dialogs->msgBox(tr("The history could not be exported to “%1”: %2")
                                       .arg(QDir::toNativeSeparators(path), written.error()));
}

namespace {
// The charts module's show function: the one window instance reads the files again before it is
// shown, so each showing reflects what the files hold then.
const StatisticsModuleTable table{[] {
    StatisticsWindow& window = implicitInstance<StatisticsWindow>();
    window.refresh();
    window.Show();
}};
}  // namespace

// Makes this table the one moduleTable<StatisticsModuleTable>() finds for the charts module.
RECALLO_PROVIDE_MODULE(Module::Charts, table);
