#pragma once
// The times of a run, in milliseconds, as the Setup window's sliders allow
// them and as a first start (no preferences file) gives them.

inline constexpr int OnscreenTimeMin = 1000;
inline constexpr int OnscreenTimeMax = 10000;
inline constexpr int DefaultOnscreenTime = 5000;

inline constexpr int PeriodBetweenFlashesMin = 3000;
inline constexpr int PeriodBetweenFlashesMax = 30000;
inline constexpr int DefaultPeriodBetweenFlashes = 10000;

// The period stays at least this much longer than the on-screen time, so a
// card is hidden before the next one comes.
inline constexpr int MinimumGapBetweenCards = 2000;

// Start of an automatic run: the first card comes this soon.
inline constexpr int FirstCardDelay = 100;
