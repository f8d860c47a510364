/*
 * Plans a hero's equipment without touching the hero. For each slot it finds the best free piece,
 * weighs it against the worn one, and notes the id that the slot should end up with and, for a
 * swap, the change in properties.
 */
#include "model/item/AutoEquip.h"

#include <algorithm>

#include "model/DataHelper.h"
#include "model/hero/HeroModel.h"

namespace veyra {

// Strict, so pieces equal in rarity and level never beat each other and a worn piece is not
// swapped for its equal. Rarity 4 at level 1 beats rarity 3 at level 20.
bool AutoEquipPlan::better(const EquipModel& piece, const EquipModel& other) {
    return piece.rare != other.rare ? piece.rare > other.rare : piece.lv > other.lv;
}

AutoEquipPlan AutoEquipPlan::of(const HeroModel& hero) {
    AutoEquipPlan plan;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const auto free = DataHelper::getEquipList({.clearEquiped = true, .choosePosition = static_cast<int>(slot)});
        // Among equals the first of the list's own order is taken.
        const auto best = std::ranges::min_element(free, [](const auto& a, const auto& b) { return better(*a, *b); });
        const auto candidate = best == free.end() ? nullptr : *best;
        const auto wornId = hero.equipAt(slot);
        // A slot naming a piece that the player doesn't own counts as empty.
        const auto worn = wornId.empty() ? nullptr : DataHelper::getEquipById(wornId);
        if (candidate && (!worn || better(*candidate, *worn))) {
            plan.changed = true;
            plan.equips.push_back(candidate->globalId);
            std::ranges::copy(DataHelper::calEquipPropDiffer(*candidate, worn.get()), std::back_inserter(plan.changes));
        } else {
            // Pushed for unchanged slots too, so that an index in equips is the slot number.
            plan.equips.push_back(worn ? worn->globalId : std::string());
        }
    }
    return plan;
}

}
