/*
 * Derives a piece's abilities and properties from its strengthen and enchant levels. upDate()
 * takes the levels from the record, then has the abilities and the properties worked out in turn.
 * The properties start again from base each time, so repeated updates do not compound.
 */
#include "model/item/EquipModel.h"

#include "model/GlobalId.h"
#include "model/ValueReaders.h"

namespace veyra {
namespace {

constexpr double kGainPerLevel = 0.1;

bool isFlat(Prop prop) {
    return prop == Prop::Crit || prop == Prop::Dodge || prop == Prop::Tenacity || prop == Prop::Speed;
}

}

EquipData::EquipData(std::string_view recordName, std::string_view equipId) : BaseData(recordName, equipId) {
    base.assign(config["property"]);
}

EquipModel::EquipModel(std::string_view equipId)
    : EquipData("EquipModel", equipId), globalId(GlobalId::ifIndexed(equipId)) {}

void EquipModel::upDate(const Value& record) {
    if (!record.isNull()) {
        heroId = textOr(record["iu"]);
        lv = record["lv"].toInt();
    }
    if (const auto& enchant = record["mac"]; enchant.isArray()) {
        fmLv = enchant[0].toInt();
        // Enchant level 14 is rank 2, step 2.
        fmRank = fmLv / kStepsPerRank;
        fmStep = fmLv % kStepsPerRank;
        fmLock = enchant[1].toInt();
    }
    // The skills come first because they may lower the rank, which the hidden properties read.
    updateSkills();
    updateProps();
}

void EquipModel::updateSkills() {
    const int count = static_cast<int>(skills.size());
    if (count == 0) return;
    if (fmRank > count) fmRank = count - 1;

    unOpenSkill.reset();
    // When the rank equals the count, no ability is left to open and unOpenSkill stays empty.
    if (fmRank >= 0 && fmRank < count) unOpenSkill.emplace(skills[fmRank]).lv = 0;
    if (fmRank > 0) equipSkill.emplace(skills[fmRank - 1]);
}

void EquipModel::updateProps() {
    for (const auto prop : kAllProps) {
        // A base of 100 at strengthen level 5 and enchant level 20 gives 100 * 1.5 * 1.2 = 180;
        // flat properties ignore both levels.
        props[prop] = isFlat(prop) ? base[prop] : base[prop] * (1 + lv * kGainPerLevel) * (1 + fmLv / 100.0);
    }
    for (const auto& hiddenName : hiddenProp) {
        // Whole division: rank 5 shared by two hidden properties adds 2 to each.
        const int wholeSteps = fmRank / static_cast<int>(hiddenProp.size());
        if (const auto prop = propFromName(hiddenName)) props[*prop] += wholeSteps;
    }
}

}
