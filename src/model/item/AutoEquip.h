#pragma once

#include "model/item/EquipModel.h"

namespace veyra {

class HeroModel;

/// What auto-equip would put on a hero: for each of the four slots, the best piece that no hero wears when it is
/// better than the worn one. One ordering both chooses the piece and weighs it against the worn one, so a plan carried
/// out leaves nothing better to change.
struct AutoEquipPlan {
    static constexpr std::size_t kSlots = 4;

    /// The global id for each slot, empty for an empty slot.
    std::vector<std::string> equips;
    /// What the changed slots do to the hero, slot by slot.
    std::vector<PropDelta> changes;
    bool changed = false;

    static AutoEquipPlan of(const HeroModel& hero);
    /// Whether a piece is worth more than another: a higher rarity, or the same with a higher strengthen level.
    static bool better(const EquipModel& piece, const EquipModel& other);
};

}
