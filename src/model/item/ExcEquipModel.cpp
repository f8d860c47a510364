/*
 * Builds an exclusive piece from its row and combines it with the gems in its grooves. The row and
 * its property map set the fields and base values. upDate() writes the gem counts into the
 * grooves, takes the piece's level from them, and then has the totals summed. The grooves are
 * shared objects made on first use, so a groove handed out by a lookup is the same one that the
 * next update changes and sums.
 */
#include "model/item/ExcEquipModel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/GameConfig.h"
#include "model/GlobalId.h"
#include "model/ValueReaders.h"
#include "support/Numbers.h"

namespace veyra {

namespace {

// The fields of the row that its map of base values may also set.
constexpr NamedFields<ExcEquipData, std::string, 6> kTextFields{{
    {"id", &ExcEquipData::id},
    {"name", &ExcEquipData::name},
    {"icon", &ExcEquipData::icon},
    {"declare", &ExcEquipData::declare},
    {"roleId", &ExcEquipData::roleId},
    {"skillId", &ExcEquipData::skillId},
}};
constexpr NamedFields<ExcEquipData, int, 5> kIntegerFields{{
    {"position", &ExcEquipData::position},
    {"rare", &ExcEquipData::rare},
    {"itemType", &ExcEquipData::itemType},
    {"cost", &ExcEquipData::cost},
    {"stack", &ExcEquipData::stack},
}};

}

ExcEquipData::ExcEquipData(std::string_view recordName, std::string_view pieceId) : BaseData(recordName, pieceId) {
    // The row goes in before its property map, so where both give skillCt or ability the map's
    // value stands.
    base.assign(config);
    // Each base value goes to the field of its name, whichever that is; a name that is no field is passed over.
    base.assign(property);
    for (const auto& [field, value] : property.members()) {
        // A null entry leaves what the row itself gave.
        if (value.isNull()) continue;
        storeByName(*this, field, value, kTextFields);
        storeByName(*this, field, value, kIntegerFields);
        if (field == "occupied") occupied = value.truthy();
        // The lists only as lists, as the row's own fields are read.
        if (!value.isArray()) continue;
        if (field == "sell") sell = readItemAmount(value);
        if (field == "gemProperty") gemProperty = readTexts(value);
        if (field == "openCost") openCost = value;
    }
}

ExcEquipModel::ExcEquipModel(std::string_view pieceId)
    : ExcEquipData("ExcEquipModel", pieceId), globalId(GlobalId::ifIndexed(pieceId)) {}

const std::vector<Ref<GemModel>>& ExcEquipModel::gemSortArr() const {
    // Empty means not built yet. Once built, the grooves no longer follow changes to gemProperty
    // or openCost.
    if (!gemSortArr_.empty()) return gemSortArr_;
    for (const auto& gemId : gemProperty) {
        // The number of grooves made so far is the position of this one, which pairs each gem kind
        // with its entry in the cost list.
        const int groove = static_cast<int>(gemSortArr_.size());
        // A groove that the cost list does not reach costs nothing, and so is open at once.
        ItemAmounts cost;
        if (std::cmp_less(groove, openCost.size())) cost = readItemAmounts(openCost[groove]);
        gemSortArr_.push_back(make<GemModel>(gemId, groove));
        gemSortArr_.back()->setOpenCost(std::move(cost));
    }
    return gemSortArr_;
}

void ExcEquipModel::upDate(const Value& record) {
    if (!record.isNull()) dataObj = record;
    const auto& grooves = gemSortArr();
    const auto stones = record["stone"].items();
    // Counts go to grooves by position. Surplus counts are dropped, and a groove without one keeps
    // what it had.
    for (std::size_t i = 0; i < stones.size() && i < grooves.size(); ++i) {
        grooves[i]->setInlayCount(stones[i].toInt());
    }
    // The weakest groove decides: levels 3, 1 and 2 make the piece level 1. The minimum of an
    // empty list is undefined, hence the check before it.
    lv = grooves.empty() ? -1 : std::ranges::min(grooves, {}, &GemModel::lv)->lv;
    if (!skillId.empty()) equipSkill.emplace(skillId);
    sumValues();
}

void ExcEquipModel::sumValues() {
    // Assigns only the values part of the piece, putting the totals back to the base. Without
    // this, every update would add the gems again. A base ability of 10 and a groove of 3 gems
    // worth 2 each give 16, however often it runs.
    static_cast<ExcEquipValues&>(*this) = base;
    for (const auto& groove : gemSortArr()) {
        const double gems = groove->inlayCount();
        skillCt = toInt32(skillCt + gems * groove->skillCt);
        ability += gems * groove->ability;
        for (const auto prop : kAllProps) props[prop] += gems * groove->props[prop];
    }
}

Ref<GemModel> ExcEquipModel::getGemGrooveById(std::string_view gemId) const {
    const auto& grooves = gemSortArr();
    for (const auto& groove : grooves) {
        if (groove->id == gemId) return groove;
    }
    // Reached only when no groove has this id. The comparison is strict, so a groove already at
    // the player's level is passed over.
    for (const auto& groove : grooves) {
        if (groove->openState && groove->lv < GameConfig::instance().role.expData.lv) return groove;
    }
    return grooves.empty() ? nullptr : grooves.front();
}

}
