/*
 * Converts doubles to integers, whole figures and text, and text back to doubles, with fixed
 * results where a plain cast is undefined. toInt32() leaves the wrapping to toUint32(), and
 * parseNumber() answers NaN for text that it cannot read. No function here keeps state.
 */
#include "support/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "support/Text.h"

namespace veyra {

std::int32_t toInt32(double number) {
    return static_cast<std::int32_t>(toUint32(number));
}

std::uint32_t toUint32(double number) {
    constexpr double kRange = 4294967296.0;
    if (!std::isfinite(number)) return 0;
    // The remainder is exact and keeps its sign, so the value fits 64 bits and the unsigned cast
    // wraps it: -1 becomes 4294967295.
    if (std::abs(number) >= kRange) number = std::fmod(number, kRange);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(number));
}

std::int64_t toInt64(double number) {
    // The largest doubles on either side that a 64-bit integer still holds.
    constexpr double kHighest = 9223372036854774784.0;
    if (std::isnan(number)) return 0;
    return static_cast<std::int64_t>(std::trunc(std::clamp(number, -kHighest, kHighest)));
}

double roundHalfUp(double number) {
    const double below = std::floor(number);
    // Adding 0.5 before the floor would itself round: 0.49999999999999994 would become 1.
    return number - below >= 0.5 ? below + 1 : below;
}

double shownWholePart(double number) {
    // Far below any fraction that a figure shows, and far above the error of a few additions.
    constexpr double kSlack = 1e-9;
    // The slack points away from zero, so -2.9999999999 gives -3.
    return std::trunc(number + std::copysign(kSlack * std::max(1.0, std::abs(number)), number));
}

double parseNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) return 0;
    const auto* end = text.data() + text.size();
    if (text.starts_with("0x") || text.starts_with("0X")) {
        std::uint64_t whole = 0;
        const auto [stop, error] = std::from_chars(text.data() + 2, end, whole, 16);
        return stop == end && error == std::errc() ? static_cast<double>(whole) : kNaN;
    }
    // from_chars() takes no plus sign. The one in "+-5" stays, so that this text fails.
    if (text.front() == '+' && !text.starts_with("+-")) text.remove_prefix(1);
    double number = 0;
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the end is given.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars() also reads "inf" and "nan", and stops early in "5px"; all of these end as NaN.
    return stop == end && error == std::errc() && std::isfinite(number) ? number : kNaN;
}

std::string numberText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Negative zero would otherwise be written "-0".
    if (number == 0) return "0";
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    std::array<char, 40> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number, format).ptr};
}

}
