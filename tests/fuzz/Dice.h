#pragma once

#include <iterator>
#include <random>

namespace veyra::fuzz {

/// The choices of one mutation, which follow from libFuzzer's seed.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// From 0 to `count` - 1.
    std::size_t below(std::size_t count) { return engine_() % count; }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    const auto& anyOf(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::minstd_rand engine_;
};

}
