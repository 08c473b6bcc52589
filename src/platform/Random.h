#pragma once
#include <random>

// The program's random generator: integers in an inclusive range.
class Random {
public:
    Random() : engine_(std::random_device{}()) {}
    explicit Random(unsigned seed) : engine_(seed) {}

    int InRange(int low, int high) {
        if (high < low)
            return low;
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }

    std::mt19937& engine() { return engine_; }

private:
    std::mt19937 engine_;
};
