/*
 * Matches the words of a clause to a signature and reads the results as numbers. Values are kept
 * as text in signature order and parsed at each request, because a percentage needs to know its
 * whole and a "~" value needs the current time. The number readers all go through evaluate(),
 * which reads each value with readNumber() and blends neighbours. A copy from at() differs only in
 * its time.
 */
#include "sandbox/art/recipe/Params.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "support/Text.h"

namespace veyra::art {
namespace {

constexpr double kLargestCount = 10000;

double readNumber(std::string_view text, double whole) {
    const bool share = text.ends_with('%');
    const char* end = text.data() + text.size() - (share ? 1 : 0);
    double number = 0;
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the end is given.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, which refuses "10px". from_chars accepts "inf" and "nan", so
    // those need a check of their own.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        throw ArtError("'" + std::string(text) + "' is not a number");
    }
    return share ? number / 100 * whole : number;
}

}

Params::Params(std::string_view signature, std::span<const Word> words) {
    for (const std::string& entry : split(trim(signature), " ")) {
        const size_t equals = entry.find('=');
        values_.push_back({entry.substr(0, equals), entry.substr(equals + 1)});
    }
    auto nextBare = values_.begin();
    for (const Word& word : words) {
        // A word with a key doesn't advance the next bare slot, and a later word replaces an
        // earlier one in the same slot. One bare word too many arrives at the end and is refused
        // like an unknown key.
        const auto slot = word.key.empty() ? nextBare : std::ranges::find(values_, word.key, &Word::key);
        if (slot == values_.end()) {
            throw ArtError("unexpected '" + (word.key.empty() ? word.value : word.key) + "'; there are " +
                           std::string(signature));
        }
        slot->value = word.value;
        if (word.key.empty()) ++nextBare;
    }
}

Params Params::at(double time) const {
    Params params = *this;
    params.time_ = time;
    return params;
}

// A key that the signature lacks is an error in the calling code or its signature, whereas a key
// without a value gives an empty text.
const std::string& Params::text(std::string_view key) const {
    const auto found = std::ranges::find(values_, key, &Word::key);
    if (found == values_.end()) throw ArtError("the signature lacks '" + std::string(key) + "'");
    return found->value;
}

double Params::number(std::string_view key, double whole) const {
    return evaluate(text(key), whole);
}

int Params::count(std::string_view key) const {
    // Clamping comes before the conversion, as a double beyond the range of int has no defined
    // result. Fractions are dropped: 2.9 gives 2.
    return static_cast<int>(std::clamp(number(key), 0.0, kLargestCount));
}

std::vector<double> Params::numbers(std::string_view key, std::string_view separator, double across,
                                    double down) const {
    std::vector<double> numbers;
    if (!has(key)) return numbers;
    for (const std::string& piece : split(text(key), separator)) {
        // Even positions are horizontal and odd ones vertical, so a list of points can use
        // percentages of both sides.
        numbers.push_back(evaluate(piece, numbers.size() % 2 == 0 ? across : down));
    }
    return numbers;
}

std::pair<double, double> Params::pair(std::string_view key, std::string_view separator, double across,
                                       double down) const {
    const std::vector<std::string> pieces = split(text(key), separator);
    if (pieces.size() > 2) throw ArtError(std::string(key) + " takes two numbers");
    // With a single piece, front and back are the same text, but each is still measured against
    // its own side: 50% of 200 by 100 gives 100 and 50.
    return {evaluate(pieces.front(), across), evaluate(pieces.back(), down)};
}

double Params::evaluate(std::string_view text, double whole) const {
    std::vector<double> keys;
    for (const std::string& piece : split(text, "~")) keys.push_back(readNumber(piece, whole));
    // The values divide the time evenly. "0~10~4" at 0.75 gives position 1.5, halfway from 10 to
    // 4, which is 7. At time 1 the position is the last index, so the following one is capped to
    // stay in range.
    const double position = std::clamp(time_, 0.0, 1.0) * static_cast<double>(keys.size() - 1);
    const auto before = static_cast<size_t>(position);
    return std::lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], position - std::floor(position));
}

}
