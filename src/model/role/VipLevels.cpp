/*
 * Builds the VIP levels and skills from the tables and derives the player's level from the score.
 * The last counters are kept because choosing a level creates a new model, whose counters start at
 * 0.
 */
#include "model/role/VipLevels.h"

#include <algorithm>

#include "config/GameData.h"
#include "model/GameConfig.h"
#include "model/ValueReaders.h"

namespace veyra {
namespace {

constexpr std::string_view kVipTable = "vip";

}

void VipLevels::load(const Value& section) {
    *this = {};
    lastRecord_ = section;
    std::vector<std::string> skillIds;
    for (const auto& row : GameData::getItems(kVipTable)) {
        vipModelList.emplace_back(row["id"].toText());
        // Lists are not merged: the last row that has one decides the skills.
        if (!row["hExpBuff"].items().empty()) skillIds = readTexts(row["hExpBuff"]);
    }
    // Each skill searches the level list, so that list must be complete by now.
    for (const auto& id : skillIds) vipSkillModelList.emplace_back(id, vipModelList);
    chooseLevel();
}

void VipLevels::update(const Value& section) {
    lastRecord_ = section;
    GameConfig::instance().vip.update(section);
}

void VipLevels::chooseLevel() const {
    auto& player = GameConfig::instance();
    const Value* reached = nullptr;
    for (const auto& row : GameData::getItems(kVipTable)) {
        // With rows at 0, 100 and 300, a score of 150 ends on the second.
        if (player.role.vipScore.ct >= row["score"].toNumber()) reached = &row;
    }
    // A score below every row leaves the player's present level in place.
    if (!reached) return;
    player.vip = VipModel((*reached)["id"].toText());
    player.vip.update(lastRecord_);
}

VipModel VipLevels::getVipModelFromId(std::string_view id) const {
    const auto found = std::ranges::find(vipModelList, id, &VipModel::id);
    return found == vipModelList.end() ? VipModel(VipModel::VIP_START_INDEX) : *found;
}

}
