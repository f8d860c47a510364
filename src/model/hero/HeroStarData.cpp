/*
 * Gathers a star's bonuses into property gains and a growth figure. The constructor adds the
 * star's own propUp, and update() adds that of the materials flagged as put in; both go through
 * addBonuses(), which only ever accumulates.
 */
#include "model/hero/HeroStarData.h"

#include "model/item/ItemData.h"
#include "support/Log.h"
#include "support/Numbers.h"

namespace veyra {

HeroStarData::HeroStarData(std::string_view starId) : BaseData("HeroStarData", starId) {
    addBonuses(propUp);
}

void HeroStarData::update(std::vector<bool> active) {
    activeArr = std::move(active);
    if (!next.empty()) activateMaterials();
}

void HeroStarData::activateMaterials() {
    // Flag and material are matched by position, and the shorter of the two lists ends the loop.
    const auto materials = HeroStarData(next).need;
    // A bonus that names nothing is left out, as when the star is built; the other materials still count.
    for (std::size_t i = 0; i < activeArr.size() && i < materials.size(); ++i) {
        if (activeArr[i]) addBonuses(ItemData(materials[i].id).propUp);
    }
}

void HeroStarData::addBonuses(const std::vector<NamedValue>& bonuses) {
    for (const auto& [bonusName, value] : bonuses) {
        if (const auto prop = propFromName(bonusName)) {
            bonus[*prop] = toInt32(bonus[*prop] + value);
        } else if (bonusName == "growUp") {
            growUp += value;
        } else {
            logWarning("Star {} has no bonus named {}", id, bonusName);
        }
    }
}

}
