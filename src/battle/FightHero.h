#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/BuffList.h"
#include "battle/FightItem.h"
#include "battle/HeroAction.h"
#include "battle/HeroReaction.h"
#include "battle/HeroSkill.h"
#include "support/Object.h"

namespace veyra {

class FightHeroModel;
class FightSkill;
struct SkillValue;
class PetItem;

/// A hero on the field. Its hit points change when a cast is computed; showHp() follows as the hits are shown, and
/// only then does it die.
class FightHero : public FightItem {
public:
    /// Rolls the hero's permanent abilities.
    static FightHero& enlist(Battlefield& field, Ref<const FightHeroModel> model, Team team, int pos);

    FightHero(Battlefield& field, Ref<const FightHeroModel> model, Placement placement, const BaseStats& base);

    const FightHeroModel& hero() const { return *hero_; }
    /// Whose pet this is; null for a hero.
    virtual const FightHero* owner() const { return nullptr; }
    const FightHero* pet() const;
    /// Whether a buff has given it another figure, which has no mount.
    bool transformed() const { return transformed_; }
    /// Without the normal attack.
    std::span<const HeroSkill> skills() const { return action_.skills(); }
    const BuffList& buffs() const { return buffs_; }
    const AbilityList& abilities() const override { return abilities_; }

    std::int32_t showHp() const { return showHp_; }
    /// What its hit points come to once every hit computed against it is shown, from its maximum and without a cap.
    std::int32_t targetHp() const { return targetHp_; }
    void addTargetHp(std::int32_t change);
    bool died() const { return reaction_.died(); }
    /// In reserve: hidden, no target, and unable to act.
    bool afk() const { return afkMode_; }
    bool canAction() const { return !died() && !afkMode_ && !stats_.disabled(); }
    /// Alive with hit points left, and out of reserve unless `withAfk`.
    bool canSellect(bool withAfk = false) const { return !died() && stats_.hp() > 0 && (withAfk || !afkMode_); }

    // For the guide.

    void setAfk(bool afk);
    void setShowHp(double hp);
    void setTempInvincible(bool invincible) { stats_.set(UnitProperty::TempInvincible, invincible ? 1 : 0); }
    /// It acts next, and casts its first listed skill at these targets whatever its cooldown. That ends the
    /// temporary invincibility of them all, and changes the map if one is named.
    void forceCast(std::vector<FightHero*> targets, std::string mapId) {
        action_.forceCast({std::move(targets), std::move(mapId)});
    }
    /// The listed skill that the forced cast uses, when the hero has one at `index`; the first unless told otherwise.
    void setPriorSkill(std::size_t index) { action_.setPriorSkill(index); }
    /// It acts next, by coming out of reserve.
    void forceEntrance(Entrance entrance) { action_.forceEntrance(entrance); }
    /// Whether it acts at the next turn of the clock, whoever is due.
    bool priorAction() const { return action_.priorAction(); }
    void setPriorAction(bool prior) { action_.setPriorAction(prior); }

    // For the rules.

    FightHero* asHero() override { return this; }
    const FightHero* asHero() const override { return this; }
    HeroAction& action() { return action_; }
    HeroReaction& reaction() { return reaction_; }
    const HeroReaction& reaction() const { return reaction_; }
    BuffList& buffs() { return buffs_; }
    FightHero* pet();

    /// Writes a stored property, with all that follows from that: a cleansing, a pet, another figure.
    void set(UnitProperty property, double value);
    void add(UnitProperty property, double amount) { set(property, stats_[property] + amount); }
    /// Runs its abilities of a trigger that change properties.
    void checkAbility(AbilityTrigger trigger);
    /// Runs its abilities of a trigger that give buffs, raised by a hit of that cast.
    void checkAbility(AbilityTrigger trigger, FightSkill& cast, const SkillValue& hit) const;

    /// The part of a change of hit points that gets past the shield and the pet.
    double checkAbsorb(double value);
    /// Lets it die if it has no hit points left.
    virtual void checkHeroHp();
    /// Brings a dead hero back with one hit point, due one interval after `turn`.
    void rebirth(double turn);
    /// Comes out of reserve in the summon flash, as the first wave arrives.
    void zhaohuanEffect();

protected:
    /// The second phase of construction, once the battle owns the unit.
    void takeField();

private:
    void setSummoning(double petId);
    void changeAva(double figureId);
    /// Back to the hero's own figure, with its mount.
    void recoverAva();
    void takeAva(const Value& row, bool transformed);

    Ref<const FightHeroModel> hero_;
    AbilityList abilities_;
    BuffList buffs_;
    HeroAction action_;
    HeroReaction reaction_;
    PetItem* summoningItem_ = nullptr;
    std::int32_t showHp_ = 0;
    std::int32_t targetHp_ = 0;
    bool afkMode_ = false;
    bool transformed_ = false;
};

}
