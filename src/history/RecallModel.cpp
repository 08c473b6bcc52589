#include "history/RecallModel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// FSRS-6 default weights w0..w20.
constexpr std::array<double, 21> W{0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                   0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                   1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

// Grades as the model knows them; a run only tells missed from right.
constexpr double Again = 1;
constexpr double Good = 3;
constexpr double Easy = 4;

double grade(bool right) { return right ? Good : Again; }

double clampStability(double s) {
    return std::clamp(s, RecallModel::MinStability, RecallModel::MaxStability);
}
double clampDifficulty(double d) { return std::clamp(d, 1.0, 10.0); }

// Unclamped: the pull of each answer towards the difficulty of an easy card
// uses the value below 1.
double rawDifficultyFor(double g) { return W[4] - std::exp(W[5] * (g - 1)) + 1; }
double difficultyFor(double g) { return clampDifficulty(rawDifficultyFor(g)); }

double nextDifficulty(double d, double g) {
    const double delta = -W[6] * (g - 3);
    // The nearer to 10, the smaller the step; then a little back towards
    // the difficulty of an easy card, so that no card stays at 10 for good.
    const double stepped = d + delta * (10 - d) / 9;
    return clampDifficulty(W[7] * rawDifficultyFor(Easy) + (1 - W[7]) * stepped);
}

double stabilityAfterRecall(double s, double d, double r) {
    return s * (1 + std::exp(W[8]) * (11 - d) * std::pow(s, -W[9]) * (std::exp(W[10] * (1 - r)) - 1));
}

double stabilityAfterLapse(double s, double d, double r) {
    const double lapse =
        W[11] * std::pow(d, -W[12]) * (std::pow(s + 1, W[13]) - 1) * std::exp(W[14] * (1 - r));
    // A miss never leaves the card more stable than it was.
    return std::min(lapse, s / std::exp(W[17] * W[18]));
}

double sameSittingStability(double s, double g) {
    double factor = std::exp(W[17] * (g - 3 + W[18])) * std::pow(s, -W[19]);
    if (g >= Good)
        factor = std::max(factor, 1.0);
    return s * factor;
}

constexpr double MsecsPerDay = 24.0 * 3600 * 1000;

}  // namespace

namespace RecallModel {

double recall(double stability, double elapsedDays) {
    const double decay = W[20];
    // Chosen so that recall is 90% when the elapsed time equals the stability.
    const double factor = std::pow(0.9, -1 / decay) - 1;
    return std::pow(1 + factor * std::max(elapsedDays, 0.0) / std::max(stability, MinStability), -decay);
}

double recallAt(const MemoryState& state, const QDateTime& now) {
    return recall(state.stability, double(state.lastReview.msecsTo(now)) / MsecsPerDay);
}

double initialStability(bool right) { return W[size_t(grade(right)) - 1]; }
double initialDifficulty(bool right) { return difficultyFor(grade(right)); }

MemoryState afterExposure(const MemoryState& state, const QDateTime& when, bool right) {
    MemoryState next;
    next.lastReview = when;
    if (!state.known()) {
        next.stability = initialStability(right);
        next.difficulty = initialDifficulty(right);
        return next;
    }
    const double g = grade(right);
    const double elapsed = double(state.lastReview.msecsTo(when)) / MsecsPerDay;
    double s = state.stability;
    if (elapsed < RecallModel::SameSittingDays) {
        s = sameSittingStability(s, g);
    } else {
        const double r = recall(s, elapsed);
        s = right ? stabilityAfterRecall(s, state.difficulty, r)
                  : stabilityAfterLapse(s, state.difficulty, r);
    }
    next.stability = clampStability(s);
    next.difficulty = nextDifficulty(state.difficulty, g);
    return next;
}

}  // namespace RecallModel
