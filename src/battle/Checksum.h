#pragma once

#include <bit>
#include <cstdint>

namespace veyra {

/// Folds a sequence of numbers into one that tells two runs of a fight apart. The order counts.
class Checksum {
public:
    template <class... Numbers>
    void add(Numbers... numbers) {
        (mix(std::bit_cast<std::uint64_t>(static_cast<double>(numbers))), ...);
    }

    std::uint64_t value() const { return value_; }

private:
    void mix(std::uint64_t bits) {
        value_ = (value_ ^ bits) * 0x9E3779B97F4A7C15;
        value_ ^= value_ >> 32;
    }

    std::uint64_t value_ = 1;
};

}
