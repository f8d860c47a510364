#pragma once

#include <cstdint>

namespace veyra::art {

/// Seeded random numbers that are the same with every compiler and library, so that a recipe always gives one result.
class Dice {
public:
    explicit Dice(double seed) : state_(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed))) {}

    /// A number from 0 up to 1 (SplitMix64).
    double next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }

    double between(double low, double high) { return low + (high - low) * next(); }
    double around(double spread) { return between(-spread, spread); }
    bool chance(double probability) { return next() < probability; }

private:
    std::uint64_t state_;
};

}
