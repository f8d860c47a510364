#pragma once

#include "model/hero/HeroModel.h"

namespace veyra {

/// The next step of a hero's rarity by illusion, as the rarity rows give it.
struct RarityStep {
    /// Empty at the highest rarity.
    std::string next;
    /// The hero's own fragments that it takes: 0 at the highest rarity; negative where the rows give no count that
    /// can be paid, and such a step is not offered.
    int debris = 0;
    /// The skill of the preview that the step opens, or -1.
    int skillIndex = -1;
    /// The hero as the step would make it; null at the highest rarity.
    Ref<HeroModel> preview;

    bool atTop() const { return next.empty(); }

    /// `initRare` is the hero's first rarity, whose class picks the count among those of the next row.
    static RarityStep of(const HeroModel& hero, std::string_view initRare);
};

}
