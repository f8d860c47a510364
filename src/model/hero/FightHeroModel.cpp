/*
 * Builds a hero from its side's data in a fight. The constructors fix the side's level and
 * upgrades, which the base class asks for while it updates the hero, and findEquip() makes each
 * worn piece from the side's own records.
 */
#include "model/hero/FightHeroModel.h"

#include "config/SysOption.h"
#include "model/fight/ItemRole.h"
#include "model/item/EquipModel.h"
#include "model/role/ExpData.h"
#include "support/Numbers.h"

namespace veyra {

FightHeroModel::FightHeroModel(std::string_view id, const ItemRole& side, Value equipRecords)
    : HeroModel("FightHeroModel", id),
      itemRole(side),
      sideLevel_(ExpData(toInt32(parseNumber(side.exp))).lv),
      sideUpgrades_(side.rpModel ? side.rpModel : make<RolePropUpModel>()),
      equipRecords_(std::move(equipRecords)) {}

// equipRecords_ stays null here, so findEquip() returns no piece and equipment adds nothing.
FightHeroModel::FightHeroModel(std::string_view id, const FightHeroModel& sameSide)
    : HeroModel("FightHeroModel", id),
      itemRole(sameSide.itemRole),
      sideLevel_(sameSide.sideLevel_),
      sideUpgrades_(sameSide.sideUpgrades_) {}

// Belongs after the last update, since calProp() overwrites scaled values such as Hp without the
// factors. Calls compound: a factor of 1.5 applied twice gives 2.25.
void FightHeroModel::setFightTag(std::string_view tag) {
    if (tag.empty()) return;
    for (const auto& [propertyName, factor] : readNamedValues(SysOption::sys("fight_data_addition")[tag])) {
        if (const auto prop = propFromName(propertyName)) props[*prop] *= factor;
    }
}

Ref<const EquipModel> FightHeroModel::findEquip(std::string_view equipId) const {
    if (equipRecords_.isNull()) return nullptr;
    const auto equip = make<EquipModel>(equipId);
    equip->upDate(equipRecords_[equipId]);
    return equip;
}

}
