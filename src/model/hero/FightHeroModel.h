#pragma once

#include "model/fight/ItemRole.h"
#include "model/hero/HeroModel.h"
#include "model/role/RolePropUpModel.h"

namespace veyra {

/// A hero as it enters a battle. Its level cap, upgrades and equipment are those of its side in the fight data; it
/// never reads the player's state, so a fight is the same whoever watches it.
class FightHeroModel : public HeroModel {
public:
    /// `equipRecords` maps the global ids of the side's pieces to their records; with null the hero wears nothing.
    FightHeroModel(std::string_view id, const ItemRole& side, Value equipRecords = {});
    /// Another hero of the same side, which wears nothing.
    FightHeroModel(std::string_view id, const FightHeroModel& sameSide);

    /// The upgrades are always those of its side, whatever is given.
    void update(const Value& record, const RolePropUpModel* /*ignored*/ = nullptr) override {
        HeroModel::update(record);
    }

    /// Multiplies the properties by the factors of a kind of fight. The power stays as it was.
    void setFightTag(std::string_view tag);

    /// The record of its side's summoner: its experience and its upgrades.
    ItemRole itemRole;

protected:
    int ownerLevel() const override { return sideLevel_; }
    const RolePropUpModel& ownerUpgrades() const override { return *sideUpgrades_; }
    Ref<const EquipModel> findEquip(std::string_view equipId) const override;

private:
    int sideLevel_;
    Ref<const RolePropUpModel> sideUpgrades_;
    Value equipRecords_;
};

}
