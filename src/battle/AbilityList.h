#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "battle/AbilityRules.h"

namespace veyra {

class FightCalculator;
class FightHero;
class FightSkill;
struct SkillValue;

/// The abilities that one hero carries through a battle, in the order in which they are rolled.
class AbilityList {
public:
    struct Ability {
        const AbilityRules* rules;
        /// How many times the hero holds it.
        std::int32_t ct = 1;
        /// What its property change has added to the hero and not yet taken back. A property stays in it once it has
        /// been changed, at 0 while the change is not in force.
        std::vector<std::pair<UnitProperty, double>> propCachePool;
    };

    void add(const AbilityRules& rules, std::int32_t ct) { abilities_.push_back({&rules, ct}); }
    std::span<const Ability> all() const { return abilities_; }

    /// Each ability of that trigger takes back what it has added to the hero, rolls, and adds it again if it passes.
    void rollProperties(AbilityTrigger trigger, FightHero& hero, FightCalculator& calculator);
    /// Each ability of that trigger rolls, and if it passes gives its buffs as if they were the cast's own.
    void rollBuffs(AbilityTrigger trigger, FightSkill& cast, const SkillValue& hit, FightCalculator& calculator) const;

    /// The percentages that count against a target with this much of its hit points left.
    double checkDamageAddition(double hpPercent) const { return sum(&AbilityRules::damageAddition, hpPercent); }
    double checkArmorRecover(double hpPercent) const { return sum(&AbilityRules::armorRecover, hpPercent); }

private:
    /// Runs a property change of the hero: takes back what it added, rolls, and adds it again if the roll passes.
    static void excuteAbility(Ability& ability, FightHero& hero, FightCalculator& calculator);
    double sum(std::optional<AbilityRules::Bonus> AbilityRules::*kind, double hpPercent) const;

    std::vector<Ability> abilities_;
};

}
