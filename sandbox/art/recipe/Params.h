#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/art/paint/Color.h"
#include "sandbox/art/recipe/Statement.h"

namespace veyra::art {

/// The values of a clause, checked against a signature such as "text= color=blue radius=10", which lists the keys
/// with their defaults. Bare values fill the keys in that order.
class Params {
public:
    Params(std::string_view signature, std::span<const Word> words);

    /// How far the clip has run, from 0 to 1. A number written "a~b~c" passes evenly through its values in that time.
    double time() const { return time_; }
    Params at(double time) const;

    bool has(std::string_view key) const { return !text(key).empty(); }
    const std::string& text(std::string_view key) const;
    /// A number followed by "%" is that share of `whole`.
    double number(std::string_view key, double whole = 1) const;
    int count(std::string_view key) const;
    bool flag(std::string_view key) const { return number(key) != 0; }
    Tone tone(std::string_view key) const { return Tone::parse(text(key)); }
    /// Numbers between separators; percentages refer to `across` and `down` in turn.
    std::vector<double> numbers(std::string_view key, std::string_view separator = ",", double across = 1,
                                double down = 1) const;
    /// Two such numbers; a single one stands for both.
    std::pair<double, double> pair(std::string_view key, std::string_view separator = ",", double across = 1,
                                   double down = 1) const;

    /// The entry of a table whose `name` is the key's value.
    template <class Entry, size_t kCount>
    const Entry& choice(std::string_view key, const Entry (&entries)[kCount]) const {
        for (const Entry& entry : entries) {
            if (entry.name == text(key)) return entry;
        }
        throw ArtError("unknown " + std::string(key) + " '" + text(key) + "'");
    }

private:
    double evaluate(std::string_view text, double whole) const;

    std::vector<Word> values_;
    double time_ = 0;
};

}
