/*
 * Reads what a VIP level allows, measures the player's progress between levels and links each VIP
 * skill to its opening level. Progress and the open state are worked out from GameConfig at each
 * call, so they follow the score and level without being notified.
 */
#include "model/role/VipModel.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/GameData.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/ValueReaders.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

constexpr std::array<std::pair<std::string_view, int VipModel::*>, 5> kCounters{{
    {"buy_vit", &VipModel::buy_vit},
    {"buy_tra", &VipModel::buy_tra},
    {"buy_gold", &VipModel::buy_gold},
    {"reset_pve", &VipModel::reset_pve},
    {"rf_shop", &VipModel::rf_shop},
}};

// For entries 10, 20 and 50, index 1 gives 20, index 7 gives 50 and a negative index gives 10.
int entryOrLast(const std::vector<int>& entries, int index) {
    return entries.empty() ? 0 : entries[std::clamp<std::ptrdiff_t>(index, 0, std::ssize(entries) - 1)];
}

VipProgress progressOf(double done, double span, int percent) {
    return {percent, fmt::format("{}/{}", numberText(done), numberText(span))};
}

}

VipAllowance::VipAllowance(const Value& row)
    : limit(row[0].toInt()), costs(readInts(row[1])), amounts(readInts(row[2])), bonusPercent(readFinite(row[3])) {}

int VipAllowance::cost(int used) const {
    return entryOrLast(costs, used);
}

int VipAllowance::amount(int used) const {
    return entryOrLast(amounts, used);
}

VipProgress VipProgress::current() {
    const double score = toInt32(GameConfig::instance().role.vipScore.ct);
    VipProgress full;
    double start = 0;
    for (const auto& row : GameData::getItems("vip")) {
        const double end = row["score"].toNumber();
        const double span = end - start;
        // With levels at 0, 100 and 300, a score of 150 stops at the third row with "50/200" and
        // 25 percent. A first row at 0 has no span, but a score of 0 is not below it, so nothing
        // is divided by zero.
        if (score < end) return progressOf(score - start, span, toInt32((score - start) / span * 100));
        full = progressOf(span, span, 100);
        start = end;
    }
    // Past the last row this is that row's full span; without rows it is 0 and an empty text.
    return full;
}

void VipModel::update(const Value& section) {
    for (const auto& [key, counter] : kCounters) {
        // A counter whose value is not a scalar keeps what it had.
        if (const auto& count = section["optionUseTimes"][key]; isScalar(count)) this->*counter = count.toInt();
    }
}

VipSkillModel::VipSkillModel(std::string_view skillId)
    : VipSkillModel(skillId, DataLibrary::instance().vipLevels.vipModelList) {}

VipSkillModel::VipSkillModel(std::string_view skillId, const std::vector<VipModel>& levels)
    : VipSkillData("VipSkillModel", skillId) {
    for (const auto& level : levels) {
        // The search goes on after a match, so the last level with that number wins; without one
        // vipMol stays empty.
        if (level.lv == openLv) vipMol = level;
    }
}

int VipSkillModel::openState() const {
    openState_ = openLv <= GameConfig::instance().vip.lv ? 1 : 0;
    return openState_;
}

}
