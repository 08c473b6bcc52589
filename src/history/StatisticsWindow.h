#pragma once
#include <QLabel>
#include <QTableWidget>

#include "history/CardMemory.h"
#include "history/ScoreHistory.h"
#include "platform/RecalloWindow.h"

class QChartView;
class QChart;

// The Statistics window: the percentage correct of each run over time,
// the cards shown per day, and the cards missed most often; the history
// can be exported as CSV. It reads the files each time it is shown.
class StatisticsWindow : public RecalloWindow {
    Q_OBJECT
public:
    StatisticsWindow();

    QLabel* NoRuns;  // "No runs yet", instead of the charts
    QChartView* PercentChart;
    QChartView* CardsPerDayChart;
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
    // How many days the cards-per-day chart shows, at most.
    static constexpr int DaysShown = 30;
    static constexpr int MissedShown = 20;

private:
    void showRuns(const QList<RunRecord>& runs);
    void showMissed(const QList<CardEntry>& cards);
    QList<RunRecord> runs_;
};

// Phrases > Statistics: shows the window with what the files hold now.
void showStatistics();
