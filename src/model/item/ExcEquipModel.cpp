#include "model/item/ExcEquipModel.h"

#include <algorithm>
#include <utility>

#include "model/GameConfig.h"
#include "model/GlobalId.h"
#include "support/Numbers.h"

namespace veyra {

ExcEquipData::ExcEquipData(std::string_view recordName, std::string_view pieceId) : BaseData(recordName, pieceId) {
    base.assign(config);
    base.assign(property);
}

ExcEquipModel::ExcEquipModel(std::string_view pieceId)
    : ExcEquipData("ExcEquipModel", pieceId), globalId(GlobalId::ifIndexed(pieceId)) {
    for (const auto& gemId : gemProperty) {
        const int groove = static_cast<int>(gemSortArr.size());
        // A groove that the cost list does not reach costs nothing, and so is open at once.
        ItemAmounts cost;
        if (std::cmp_less(groove, openCost.size())) cost = readItemAmounts(openCost[groove]);
        gemSortArr.push_back(make<GemModel>(gemId, groove));
        gemSortArr.back()->setOpenCost(std::move(cost));
    }
}

void ExcEquipModel::upDate(const Value& record) {
    if (!record.isNull()) dataObj = record;
    const auto stones = record["stone"].items();
    for (std::size_t i = 0; i < stones.size() && i < gemSortArr.size(); ++i) {
        gemSortArr[i]->setInlayCount(stones[i].toInt());
    }
    lv = gemSortArr.empty() ? -1 : std::ranges::min(gemSortArr, {}, &GemModel::lv)->lv;
    if (!skillId.empty()) equipSkill.emplace(skillId);
    sumValues();
}

void ExcEquipModel::sumValues() {
    static_cast<ExcEquipValues&>(*this) = base;
    for (const auto& groove : gemSortArr) {
        const double gems = groove->inlayCount();
        skillCt = toInt32(skillCt + gems * groove->skillCt);
        ability += gems * groove->ability;
        for (const auto prop : kAllProps) props[prop] += gems * groove->props[prop];
    }
}

Ref<GemModel> ExcEquipModel::getGemGrooveById(std::string_view gemId) const {
    for (const auto& groove : gemSortArr) {
        if (groove->id == gemId) return groove;
    }
    for (const auto& groove : gemSortArr) {
        if (groove->openState && groove->lv < GameConfig::instance().role.expData.lv) return groove;
    }
    return gemSortArr.empty() ? nullptr : gemSortArr.front();
}

}
