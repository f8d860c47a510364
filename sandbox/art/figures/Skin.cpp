/*
 * Merges a skin with those it is `like` into one table, from which texts, lists and tones are
 * read.
 */
#include "sandbox/art/figures/Skin.h"

#include "sandbox/art/figures/Studio.h"
#include "support/Text.h"

namespace veyra::art {
namespace {

constexpr double kToneStep = 0.28;
constexpr Color kShade = rgb(0x2a1040).faded(0.3);
constexpr Color kShine = kWhite.faded(0.5);

}

Skin::Skin(std::string_view name) {
    for (std::string next(name); !next.empty();) {
        const Statement& statement = Studio::instance().find(Studio::Kind::Skin, next);
        next.clear();
        for (const Word& word : wordsAfter(statement.clauses.front(), 1)) {
            if (word.key == "like") next = word.value;
            // emplace leaves an existing key alone, so the skin nearest to the named one decides.
            values_.emplace(word.key, word.value);
        }
    }
}

std::string Skin::text(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

std::vector<std::string> Skin::list(std::string_view key) const {
    const std::string items = text(key);
    // Without this case, a key that is missing could yield one empty name instead of an empty
    // list.
    return items.empty() ? std::vector<std::string>{} : split(items, ",");
}

Tone Skin::tone(std::string_view name) const {
    if (name.ends_with('+') || name.ends_with('-')) {
        // Takes off one sign per call, so "red++" is lightened twice.
        const auto [light, dark] = tone(name.substr(0, name.size() - 1));
        if (name.ends_with('+')) return {light.lighter(kToneStep), dark.lighter(kToneStep)};
        return {light.darker(kToneStep), dark.darker(kToneStep)};
    }
    // Tested before the skin's own keys, so a skin can't redefine these two.
    if (name == "shade") return {kShade, kShade};
    if (name == "shine") return {kShine, kShine};
    const std::string own = text(name);
    return Tone::parse(own.empty() ? name : own);
}

}
