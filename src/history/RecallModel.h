#pragma once
// How well the user remembers one card: a stability (in days, the time
// until the chance of recalling it falls to 90%) and a difficulty (1 to
// 10), brought up to date at each scored exposure. The chance of recall
// falls with the time since the last exposure along a power-law curve.
// The figures are the published defaults of the FSRS-6 model.
#include <QDateTime>

struct MemoryState {
    double stability = 0;   // days; 0: never scored
    double difficulty = 0;  // 1 (easy) to 10 (hard)
    QDateTime lastReview;   // the last scored exposure
    bool known() const { return stability > 0 && lastReview.isValid(); }
    bool operator==(const MemoryState&) const = default;
};

namespace RecallModel {

inline constexpr double MinStability = 0.001;
inline constexpr double MaxStability = 36500;

// The chance of recalling a card of `stability` after `elapsedDays`.
double recall(double stability, double elapsedDays);
// The chance of recalling it at `now`; the state must be known.
double recallAt(const MemoryState& state, const QDateTime& now);
// The state after an exposure at `when`, answered right or missed. An
// exposure less than SameSittingDays after the last one belongs to the same
// sitting: a right answer then barely adds stability, a miss takes it down.
// (An evening's run and the next morning's are two sittings.)
inline constexpr double SameSittingDays = 0.5;
MemoryState afterExposure(const MemoryState& state, const QDateTime& when, bool right);

// Difficulty and stability of a first exposure, right or missed.
double initialStability(bool right);
double initialDifficulty(bool right);

}  // namespace RecallModel
