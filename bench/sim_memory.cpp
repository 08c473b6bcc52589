// Simulated learners over 30 days of daily automatic runs, to see whether
// the weak-cards-first order and the memory model earn their keep.
//
// Each simulated card has a true memory the program never sees: a
// stability that grows with well-spaced recalls and falls with misses, and
// a power-law forgetting curve of another shape than the model's. Every
// day at about 9:00 a learner does one automatic run of DailyCards cards,
// one every 5 s, in Random, Sorted (step-through of the sorted list) or
// Weak Cards First order. The run picks its cards with the program's own
// RunState and ranking, and the memory model learns from every answer as
// in the program: a card recalled goes by (right), one forgotten is marked
// incorrect and goes onto the missed list.
//
// Reported: the share of the deck the learners recall on day 30 (the mean
// true chance of recall of every card, unseen cards counting 0), and the
// log loss of the model's predictions against the answers next to that of
// always predicting the learner's own share of right answers: over the
// answers of the runs, and over a test of every card the model knows on
// day 30 (one simulated answer each). The runs' answers favour the mean
// under Weak Cards First, which shows cards when their predicted recall is
// alike; the test asks about all cards at once. Then the predictions of
// the runs against the share answered right, in tenths.
//
// Usage: sim_memory [learners] [seed]
#include <QDateTime>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "core/RunState.h"
#include "history/CardMemory.h"
#include "platform/Random.h"

namespace {

constexpr int DeckSize = 150;
constexpr int DailyCards = 25;
constexpr int Days = 30;
constexpr int SecondsBetweenCards = 5;

// The truth about one card for one learner: the same kind of model as the
// program's, but with the card's own difficulty and growth, which the
// program must find out from the answers, and a forgetting curve of another
// shape: (1 + 19/81 t/S)^-0.5, which falls faster than the program's after
// the first weeks.
struct TrueCard {
    double firstGuess = 0;  // chance of knowing it before ever seeing it
    double base = 0;        // stability after the first sight, days
    double difficulty = 0;  // 1 to 10
    double growth = 0;      // how much more (or less) than usual a recall strengthens it
    double stability = 0;   // 0: never seen
    double lastSeen = 0;    // days since the start

    double recall(double now) const {
        if (stability <= 0)
            return firstGuess;
        return std::pow(1 + 19.0 / 81 * (now - lastSeen) / stability, -0.5);
    }
    void exposed(double now, bool recalled) {
        if (stability <= 0) {
            stability = base;
        } else {
            // The harder the recall, the more it strengthens; minutes apart it barely does.
            const double r = recall(now);
            if (recalled)
                stability *= 1 + growth * std::exp(1.8) * (11 - difficulty) * std::pow(stability, -0.17) *
                                     (std::exp(0.8 * (1 - r)) - 1);
            else
                stability =
                    std::min(stability, 1.5 * std::pow(difficulty, -0.06) *
                                            (std::pow(stability + 1, 0.26) - 1) * std::exp(1.6 * (1 - r)));
            stability = std::max(stability, 0.01);
        }
        lastSeen = now;
    }
};

enum class Order { Random, Sorted, WeakFirst };
const char* name(Order order) {
    switch (order) {
        case Order::Random:
            return "Random";
        case Order::Sorted:
            return "Sorted";
        case Order::WeakFirst:
            return "Weak Cards First";
    }
    return "";
}

struct Outcome {
    double recalledAtDay30 = 0;
    double modelLoss = 0;
    double baselineLoss = 0;
    long predictions = 0;
    // A test of every card the model knows on day 30.
    double testModelLoss = 0;
    double testBaselineLoss = 0;
    long tested = 0;
    std::array<long, 10> binCount{};
    std::array<long, 10> binRight{};
    std::array<double, 10> binPredicted{};
};

double logLoss(double p, bool right) {
    p = std::clamp(p, 1e-6, 1 - 1e-6);
    return right ? -std::log(p) : -std::log(1 - p);
}

// The summed log loss of the predictions, and that of always predicting
// the share of right answers among them.
std::pair<double, double> lossAgainstMean(const std::vector<std::pair<double, bool>>& predictions) {
    double share = 0;
    for (const auto& [p, right] : predictions)
        share += right ? 1 : 0;
    share /= double(std::max<size_t>(predictions.size(), 1));
    double model = 0;
    double mean = 0;
    for (const auto& [p, right] : predictions) {
        model += logLoss(p, right);
        mean += logLoss(share, right);
    }
    return {model, mean};
}

// One learner over the days, in one order; the learner's cards are drawn
// from `seed`, the same for every order.
Outcome simulate(Order order, unsigned seed) {
    std::mt19937 truthDraws(seed);
    std::lognormal_distribution<double> base(std::log(1.0), 0.8);
    std::lognormal_distribution<double> growth(0.0, 0.4);
    std::uniform_real_distribution<double> guess(0.0, 0.3);
    std::uniform_real_distribution<double> difficulty(2, 9);
    const double learner = std::lognormal_distribution<double>(0.0, 0.4)(truthDraws);
    std::vector<TrueCard> truth(DeckSize);
    QStringList flashList;
    for (int i = 0; i < DeckSize; ++i) {
        truth[size_t(i)] = {guess(truthDraws), base(truthDraws) * learner, difficulty(truthDraws),
                            growth(truthDraws)};
        flashList << QStringLiteral("card %1").arg(i, 3, 10, QLatin1Char('0'));
    }
    // Sorted keeps the sorted list; the other orders use a scrambled one.
    std::vector<int> rows(DeckSize);
    std::iota(rows.begin(), rows.end(), 0);
    std::mt19937 answers(seed * 7 + 1);
    Random random(seed * 13 + unsigned(order));
    if (order != Order::Sorted)
        std::shuffle(rows.begin(), rows.end(), random.engine());
    QStringList list;
    for (int row : rows)
        list << flashList[row];

    CardMemory memory;
    Outcome out;
    std::vector<std::pair<double, bool>> predictions;
    const QDateTime start(QDate(2026, 1, 1), QTime(9, 0));
    std::uniform_int_distribution<int> startMinute(0, 180);
    for (int day = 0; day < Days; ++day) {
        QDateTime now = start.addDays(day).addSecs(60 * startMinute(answers));
        QStringList missedList;
        QSet<QString> missedThisRun;
        RunState run;
        run.RankWeakCards = [&](CardList, Random& r) {
            return weakFirstOrder(list, CardKind::Text, memory, now, missedThisRun, r.engine());
        };
        const CardOrder programOrder = order == Order::Random   ? CardOrder::Random
                                       : order == Order::Sorted ? CardOrder::StepThrough
                                                                : CardOrder::WeakFirst;
        run.startRun(CardKind::Text, {DeckSize, 0, 0});
        for (int shown = 0; shown < DailyCards; ++shown) {
            const CardRef ref =
                run.nextAutomaticTextCard(programOrder, {DeckSize, int(missedList.size()), 0}, random);
            const QString card = ref.list == CardList::Phrases ? list[ref.row] : missedList[ref.row];
            TrueCard& t = truth[size_t(card.mid(5).toInt())];
            const double days = double(start.secsTo(now)) / 86400;
            const bool recalled = std::bernoulli_distribution(t.recall(days))(answers);
            if (const auto predicted = memory.predictedRecall(CardKind::Text, card, now))
                predictions.emplace_back(*predicted, recalled);
            memory.seen(CardKind::Text, card, now);
            memory.answered(CardKind::Text, card, recalled, now);
            if (!recalled) {
                missedList << card;
                missedThisRun.insert(card);
            }
            t.exposed(days, recalled);
            now = now.addSecs(SecondsBetweenCards);
        }
    }
    const double day30 = double(Days);
    for (const TrueCard& t : truth)
        out.recalledAtDay30 += t.stability > 0 ? t.recall(day30) : 0;
    out.recalledAtDay30 /= DeckSize;
    std::vector<std::pair<double, bool>> test;
    for (int i = 0; i < DeckSize; ++i)
        if (const auto predicted = memory.predictedRecall(CardKind::Text, flashList[i], start.addDays(Days)))
            test.emplace_back(*predicted,
                              std::bernoulli_distribution(truth[size_t(i)].recall(day30))(answers));
    std::tie(out.testModelLoss, out.testBaselineLoss) = lossAgainstMean(test);
    out.tested = long(test.size());
    std::tie(out.modelLoss, out.baselineLoss) = lossAgainstMean(predictions);
    for (const auto& [p, right] : predictions) {
        const size_t bin = size_t(std::clamp(int(p * 10), 0, 9));
        ++out.binCount[bin];
        out.binRight[bin] += right ? 1 : 0;
        out.binPredicted[bin] += p;
    }
    out.predictions = long(predictions.size());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const int learners = argc > 1 ? std::atoi(argv[1]) : 200;
    const unsigned seed = argc > 2 ? unsigned(std::atoi(argv[2])) : 1;
    std::printf("%d learners, %d cards each, %d cards a day for %d days\n", learners, DeckSize, DailyCards,
                Days);
    std::printf("%-18s %12s | %-36s | %-36s\n", "", "", "log loss in the runs",
                "log loss, test of all cards on day 30");
    std::printf("%-18s %12s | %10s %10s %12s | %10s %10s %12s\n", "order", "recalled@30", "model", "mean",
                "answers", "model", "mean", "cards");
    std::array<Outcome, 3> calibration;
    for (Order order : {Order::Random, Order::Sorted, Order::WeakFirst}) {
        Outcome sum;
        for (int l = 0; l < learners; ++l) {
            const Outcome o = simulate(order, seed + unsigned(l));
            sum.recalledAtDay30 += o.recalledAtDay30;
            sum.modelLoss += o.modelLoss;
            sum.baselineLoss += o.baselineLoss;
            sum.predictions += o.predictions;
            sum.testModelLoss += o.testModelLoss;
            sum.testBaselineLoss += o.testBaselineLoss;
            sum.tested += o.tested;
            for (size_t b = 0; b < 10; ++b) {
                sum.binCount[b] += o.binCount[b];
                sum.binRight[b] += o.binRight[b];
                sum.binPredicted[b] += o.binPredicted[b];
            }
        }
        std::printf("%-18s %11.1f%% | %10.4f %10.4f %12ld | %10.4f %10.4f %12ld\n", name(order),
                    100 * sum.recalledAtDay30 / learners, sum.modelLoss / double(sum.predictions),
                    sum.baselineLoss / double(sum.predictions), sum.predictions,
                    sum.testModelLoss / double(sum.tested), sum.testBaselineLoss / double(sum.tested),
                    sum.tested);
        calibration[size_t(order)] = sum;
    }
    // Predicted against actual, by tenths of the prediction.
    std::printf("\npredicted recall: mean predicted / share right (answers)\n");
    for (size_t b = 0; b < 10; ++b) {
        std::printf("%3zu-%3zu%%", b * 10, b * 10 + 10);
        for (const Outcome& o : calibration)
            if (o.binCount[b] > 0)
                std::printf("   %5.1f%% / %5.1f%% (%6ld)", 100 * o.binPredicted[b] / double(o.binCount[b]),
                            100.0 * double(o.binRight[b]) / double(o.binCount[b]), o.binCount[b]);
            else
                std::printf("   %30s", "-");
        std::printf("\n");
    }
    return 0;
}
