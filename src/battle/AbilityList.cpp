#include "battle/AbilityList.h"

#include <algorithm>

#include "battle/FightCalculator.h"
#include "battle/FightHero.h"
#include "battle/FightSkill.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

double amountOf(const AbilityRules::Change& change, const AbilityList::Ability& ability) {
    return ability.applied ? toInt32(change.amount * ability.ct) : 0;
}

}

void AbilityList::rollProperties(AbilityTrigger trigger, FightHero& hero, FightCalculator& calculator) {
    for (Ability& ability : abilities_) {
        if (ability.rules->trigger != trigger) continue;
        // After its first success every roll stops the property at 0, even with nothing to take back.
        if (ability.everApplied) {
            for (const auto& change : ability.rules->changes) {
                hero.set(change.property, std::max(0.0, hero.stats()[change.property] - amountOf(change, ability)));
            }
        }
        ability.applied = calculator.judgeHit(ability.rules->hitRate);
        if (!ability.applied) continue;
        ability.everApplied = true;
        for (const auto& change : ability.rules->changes) hero.add(change.property, amountOf(change, ability));
    }
}

void AbilityList::rollBuffs(AbilityTrigger trigger, FightSkill& cast, const SkillValue& hit,
                            FightCalculator& calculator) const {
    for (const Ability& ability : abilities_) {
        if (ability.rules->trigger != trigger || !calculator.judgeHit(ability.rules->hitRate)) continue;
        for (const BuffData* buff : ability.rules->buffs) cast.triggerBuff(*buff, hit);
    }
}

double AbilityList::sum(std::optional<AbilityRules::Bonus> AbilityRules::*kind, double hpPercent) const {
    double total = 0;
    for (const Ability& ability : abilities_) {
        const auto& bonus = ability.rules->*kind;
        if (bonus && bonus->belowHpPercent > hpPercent) total += bonus->percent;
    }
    return total;
}

}
