#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>

namespace veyra {

/// The 48-bit linear congruential generator behind every chance in a battle, with the multiplier and addend of the
/// POSIX drand48 family.
class Random {
public:
    /// The first word that a generator made without one starts from.
    static constexpr std::uint32_t kDefaultFirstWord = 2147480000;

    /// Seeding never falls back on the clock, whatever the words, so that every stored fight replays.
    explicit Random(std::uint32_t first = kDefaultFirstWord, std::uint32_t second = 0) { setSeed(first, second); }

    /// Only the low 16 bits of the first word count: they and the second word make the state, mixed with the
    /// multiplier.
    void setSeed(std::uint32_t first, std::uint32_t second) {
        state_ = ((std::uint64_t{first & 0xFFFF} << 32) | second) ^ kMultiplier;
    }

    /// Advances the state and gives its top bits, 0 to 32 of them.
    std::uint32_t next(int bits) {
        state_ = (state_ * kMultiplier + kAddend) & kStateMask;
        return static_cast<std::uint32_t>(state_ >> (kStateBits - bits));
    }

    /// A number below `bound`. Always one step: the slight bias is never corrected by drawing again. A bound of 0 or
    /// below has no number to give and is refused.
    std::uint32_t nextInt(std::int32_t bound) {
        if (bound <= 0) throw std::invalid_argument("a draw needs a bound above 0");
        const auto range = static_cast<std::uint32_t>(bound);
        return std::has_single_bit(range) ? next(std::countr_zero(range)) : next(31) % range;
    }

private:
    static constexpr int kStateBits = 48;
    static constexpr std::uint64_t kStateMask = (std::uint64_t{1} << kStateBits) - 1;
    static constexpr std::uint64_t kMultiplier = 0x5DEECE66D;
    static constexpr std::uint64_t kAddend = 11;

    std::uint64_t state_ = 0;
};

}
