#pragma once

#include <cstdint>

#include "battle/SkillValue.h"

namespace veyra {

struct Battlefield;
class FightItem;
class HeroSkill;

/// What the hits of one cast do to their targets. Each call makes its draws, changes the units at once and adds its
/// entries to the hit's record. The order of the arithmetic binds: replays depend on its rounding.
class HitFormula {
public:
    HitFormula(Battlefield& field, FightItem& caster, const HeroSkill& skill, std::int32_t multiple);

    void singleHeal(FightHero& target, SkillValue& hit);
    void singleDamage(FightHero& target, SkillValue& hit);

    /// The share of each hit's damage that the caster steals.
    double xixue() const { return xixue_; }
    /// The life that the caster has stolen so far.
    std::int32_t xixueValue() const { return xixueValue_; }

private:
    /// The armour step: unless the target's armour protection holds, breaks its armour and gives how much it lost.
    double checkResistance(FightHero& target);
    double rawDamage(const FightHero& target, double critFactor, double spread) const;
    void stealLife(double value);
    double comboBonus(double value) const;
    void split(const FightHero& target, double value, SkillValue& hit);
    void apply(const SkillValue::Entry& entry, SkillValue& hit);

    Battlefield& field_;
    FightItem& caster_;
    const HeroSkill& skill_;
    double multiple_;
    /// The share of the damage that is stolen, fixed when the cast starts.
    double xixue_;
    std::int32_t xixueValue_ = 0;
};

}
