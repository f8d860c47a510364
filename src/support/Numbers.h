#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace veyra {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kPi = 3.14159265358979323846;

/// Cuts towards zero and wraps into 32 bits; NaN and the infinities are 0. Use it in place of a cast, which is
/// undefined for all of those.
std::int32_t toInt32(double number);
std::uint32_t toUint32(double number);
/// Cuts towards zero into 64 bits, for times in seconds, which pass 32 bits in 2038. NaN is 0, and a value beyond the
/// range stops at its end.
std::int64_t toInt64(double number);

/// Rounds to the nearest whole number, halves upward: -2.5 becomes -2.
double roundHalfUp(double number);

/// The whole part of a figure that the player reads, such as a rate in tenths of a percent. A value that binary
/// fractions leave a hair short of a whole number, as (0.35 + 0.1) x 100 is, counts as that number.
double shownWholePart(double number);

/// Reads a whole text as a decimal or "0x" number, ignoring blanks around it. The empty text is 0, anything else NaN.
double parseNumber(std::string_view text);

/// The shortest text that reads back as the number: "5", "0.25", "NaN".
std::string numberText(double number);

constexpr double radians(double degrees) {
    return degrees * kPi / 180;
}

}
