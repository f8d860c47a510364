/*
 * Rolls a hero's abilities when their trigger comes and adds up their conditional percentages. A
 * property roll changes the hero and notes the amounts in the ability, so that the next roll can
 * take them back; a buff roll works through the cast and leaves the list as it is. Both go through
 * the abilities in stored order, which decides the order of their rolls.
 */
#include "battle/AbilityList.h"

#include <algorithm>

#include "battle/FightCalculator.h"
#include "battle/FightHero.h"
#include "battle/FightSkill.h"
#include "support/Numbers.h"

namespace veyra {

void AbilityList::rollProperties(AbilityTrigger trigger, FightHero& hero, FightCalculator& calculator) {
    for (Ability& ability : abilities_) {
        if (ability.rules->trigger == trigger) excuteAbility(ability, hero, calculator);
    }
}

void AbilityList::rollBuffs(AbilityTrigger trigger, FightSkill& cast, const SkillValue& hit,
                            FightCalculator& calculator) const {
    for (const Ability& ability : abilities_) {
        // The trigger is tested first, so an ability of another trigger is not rolled at all.
        if (ability.rules->trigger != trigger || !calculator.judgeHit(ability.rules->hitRate)) continue;
        for (const BuffData* buff : ability.rules->buffs) cast.triggerBuff(*buff, hit);
    }
}

void AbilityList::excuteAbility(Ability& ability, FightHero& hero, FightCalculator& calculator) {
    const AbilityRules& rules = *ability.rules;
    // Once a change has been made, every roll stops the property at 0, even with nothing to take back.
    for (auto& [property, cached] : ability.propCachePool) {
        hero.set(property, std::max(0.0, hero.stats()[property] - cached));
        cached = 0;
    }
    if (!calculator.judgeHit(rules.hitRate)) return;
    ability.propCachePool.clear();
    for (const auto& change : rules.changes) {
        // The converted amount is what gets cached, so the next roll takes back the same number
        // that was added here.
        const double amount = toInt32(change.amount * ability.ct);
        hero.add(change.property, amount);
        ability.propCachePool.emplace_back(change.property, amount);
    }
}

double AbilityList::sum(std::optional<AbilityRules::Bonus> AbilityRules::*kind, double hpPercent) const {
    double total = 0;
    for (const Ability& ability : abilities_) {
        const auto& bonus = ability.rules->*kind;
        // The limit itself doesn't count: a bonus below 50 percent applies at 49 but not at 50.
        if (bonus && bonus->belowHpPercent > hpPercent) total += bonus->percent;
    }
    return total;
}

}
