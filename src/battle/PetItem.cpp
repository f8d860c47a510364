/*
 * Summons pets, shares their owner's losses with them and ends the summoning buff when they die.
 * summon() checks the row and the length of the chain, then builds the pet from its owner's stats
 * at that moment and puts it on the field. Later changes to the owner's stats don't reach it.
 * absorbeHp() only lowers the hit points; the death follows when checkHeroHp() is called.
 */
#include "battle/PetItem.h"

#include <algorithm>

#include "battle/Battlefield.h"
#include "config/GameData.h"
#include "model/hero/FightHeroModel.h"
#include "support/Log.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

/// From the owner: x towards the enemy.
constexpr Point kPetOffset{50, 50};

/// A pet whose own attack summons would otherwise start a chain without end.
constexpr int kLongestPetChain = 4;

// A hero without an owner gives 0, its pet 1, that pet's own pet 2. An owner at 4 is refused, so
// at most four pets follow one another.
int ownersOf(const FightHero& unit) {
    return unit.owner() ? 1 + ownersOf(*unit.owner()) : 0;
}

// The hit points come from what the owner has left, not from its maximum: 800 left at a rate of
// 0.5 give 400.
BaseStats baseStatsOf(const UnitStats& owner, const Value& petConfig) {
    return {.hp = toInt32(owner.hp() * petConfig["hp"].toNumber()),
            .attackPower = toInt32(owner[UnitProperty::AttackPower] * petConfig["attackPower"].toNumber()),
            .magicPower = toInt32(owner[UnitProperty::MagicPower] * petConfig["magicPower"].toNumber()),
            .breakArmor = toInt32(owner[UnitProperty::BreakArmor]),
            .crit = toInt32(owner[UnitProperty::Crit]),
            .critPower = owner[UnitProperty::CritPower],
            .tenacity = toInt32(owner[UnitProperty::Tenacity])};
}

Point placeBeside(const FightHero& owner) {
    return RuleBook::slotPlace(owner.team(), owner.pos()) + Point{kPetOffset.x * facing(owner.team()), kPetOffset.y};
}

}

PetItem* PetItem::summon(Battlefield& field, FightHero& owner, std::string_view id) {
    const Value& petConfig = GameData::getItemConfig(id);
    if (petConfig.isNull() || ownersOf(owner) >= kLongestPetChain) {
        logWarning("The pet {} can't be summoned", id);
        return nullptr;
    }
    auto& pet = field.create<PetItem>(owner, petConfig);
    pet.takeField();
    return &pet;
}

// The share is capped at 1, so the rest that absorbeHp() gives back can't change its sign.
PetItem::PetItem(Battlefield& field, FightHero& owner, const Value& petConfig)
    : FightHero(field, make<FightHeroModel>(petConfig["hid"].toText(), owner.hero()),
                {owner.team(), owner.pos(), placeBeside(owner)}, baseStatsOf(owner.stats(), petConfig)),
      owner_(owner),
      petConfig_(petConfig),
      absorb_(std::min(petConfig["absorb"].toNumber(), 1.0)) {}

// With a share of 0.25, a loss of -1000 costs the pet 250 and gives back -750. Gains and 0 pass
// through unchanged.
double PetItem::absorbeHp(double value) {
    if (value >= 0) return value;
    const double taken = toInt32(value * absorb_);
    stats_.setUnlimited(UnitProperty::UpHp, stats_[UnitProperty::UpHp] + taken);
    return toInt32(value - taken);
}

void PetItem::checkHeroHp() {
    // A living pet lets go of its hurt, as a hero does; none is waiting unless it has been hit.
    if (stats_.hp() > 0) return reaction().releaseIfSettled();
    reaction().doDied();
    owner_.buffs().clearSummoningBuff();
}

}
