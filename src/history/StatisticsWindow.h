#pragma once
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include "history/CardMemory.h"
#include "history/ScoreHistory.h"
#include "platform/Modules.h"
#include "platform/RecalloWindow.h"

class QChartView;
class QChart;

// The Statistics window: the percentage correct of each run in the order
// of the runs, the cards shown per day; what the memory model predicts
// (the chance of recalling each card now, the cards likely forgotten by
// tomorrow, and how its predictions compared with the answers); and the
// cards missed most often; the history can be exported as CSV. It reads
// the files each time it is shown.
class StatisticsWindow : public RecalloWindow {
    Q_OBJECT
public:
    StatisticsWindow();

    QTabWidget* Tabs;  // the runs, and the memory
    QLabel* NoRuns;    // "No runs yet", instead of the charts
    QChartView* PercentChart;
    QChartView* CardsPerDayChart;
    QLabel* Forgotten;  // how many cards are likely forgotten by tomorrow
    QChartView* RecallChart;
    QChartView* CalibrationChart;  // hidden until there are CalibrationMinimum answers
    QLabel* MissedTitle;
    QTableWidget* MostMissed;
    PushButton* ExportCSV;
    PushButton* CloseButton;

    // Reads the history and the card memory again and redraws.
    void refresh();
    void ExportCSV_Action();

    // The colours of the two charts' data, so that they can be told from the axes.
    static QColor percentColor() { return QColor(0x1f, 0x6f, 0xd0); }
    static QColor cardsColor() { return QColor(0x2e, 0xa0, 0x4f); }
    static QColor recallColor() { return QColor(0x8e, 0x44, 0xad); }
    // Scored answers the calibration chart needs, and those a bin needs to be drawn.
    static constexpr int CalibrationMinimum = 50;
    static constexpr int CalibrationBinMinimum = 5;
    // How many days the cards-per-day chart shows, at most.
    static constexpr int DaysShown = 30;
    static constexpr int MissedShown = 20;

private:
    void showRuns(const QList<RunRecord>& runs);
    void showMissed(const QList<CardEntry>& cards, const QDateTime& now);
    void showMemory(const CardMemory& memory, const QDateTime& now);
    QList<RunRecord> runs_;
};

// Phrases > Statistics: shows the window with what the files hold now,
// from the charts module, loaded the first time.
void showStatistics();

struct StatisticsModuleTable {
    static constexpr Module module = Module::Charts;
    void (*show)();
};
