/*
 * Works out heals and damage hit by hit and writes them to the units and to the record. A loss is
 * a negative value and a gain a positive one, which is why floor() makes losses larger. Damage
 * runs from the draws through armour, raw damage, life steal, combo, absorption and execution to
 * apply(), and then split() passes a share on to the neighbours. The caster's stolen life adds up
 * in xixueValue_ over all the hits that one object computes.
 */
#include "battle/HitFormula.h"

#include <algorithm>
#include <cmath>

#include "battle/Battlefield.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

using enum UnitProperty;

/// However strong the defence, this share of the attack power gets through.
constexpr double kLeastDamageShare = 0.1;

/// Whether a hit of this caster executes a target with this much of its hit points left.
bool checkExcute(const UnitStats& caster, double hpPercent) {
    // With Execute at 15, a target at 120 of 1000 hit points (12 percent) is executed; one at
    // exactly 15 percent is too.
    return caster[Execute] >= hpPercent;
}

}

// The two stats are percentages: 10 from the caster and 5 from the skill give 0.15. RateXixue
// isn't part of this share and is read anew at each hit.
HitFormula::HitFormula(Battlefield& field, FightItem& caster, const HeroSkill& skill, std::int32_t multiple)
    : field_(field),
      caster_(caster),
      skill_(skill),
      multiple_(multiple),
      xixue_((caster.stats()[Xixue] + skill.model().xixue) / 100) {}

void HitFormula::singleHeal(FightHero& target, SkillValue& hit) {
    // The crit is drawn and recorded, but doesn't enter the amount.
    const double critFactor = field_.calculator.checkCrit(caster_.stats(), nullptr, 0);
    const double amount = std::floor(caster_.stats()[AttackPower] * skill_.attack() * multiple_);
    apply({.unit = &target, .value = toInt32(amount), .critFactor = critFactor, .fly = skill_.model().fly}, hit);
}

void HitFormula::singleDamage(FightHero& target, SkillValue& hit) {
    const UnitStats& attacker = caster_.stats();
    const UnitStats& defender = target.stats();
    SkillValue::Entry entry{.unit = &target, .fly = skill_.model().fly};

    // Spread, crit and dodge are asked for in this order at every hit, even against a target that
    // can't be hurt. Skipping or swapping one would shift the draws that follow and change
    // replays.
    const double spread = field_.calculator.spread() / 100;
    entry.critFactor = field_.calculator.checkCrit(attacker, &defender, skill_.model().crit);
    entry.dodged = field_.calculator.checkDodge(attacker, defender) == 0;
    const bool landed = !entry.dodged && !defender.untouchable();
    // The armour breaks before rawDamage() reads the target's stats. A hit that doesn't land
    // breaks none.
    const double broken = landed ? checkResistance(target) : 0;
    double value = landed ? rawDamage(target, entry.critFactor, spread) : 0;

    // The steal is taken from the raw damage, so neither the combo bonus nor absorption changes
    // it.
    stealLife(value);
    value += comboBonus(value);
    value = target.checkAbsorb(toInt32(value));
    entry.absorbed = value == 0;

    const double hpPercent = defender.hp() / defender.maxHp() * 100;
    entry.executed = checkExcute(attacker, hpPercent);
    value += std::floor(value * caster_.abilities().checkDamageAddition(hpPercent) / 100);
    // An execution replaces the whole value after absorption, so what checkAbsorb() took off
    // doesn't lessen it.
    if (entry.executed && landed) value = -defender.maxHp();
    // The recovered armour is only shown; the caster never gets it.
    const double recovered = toInt32(
        std::floor((attacker[Defence] - attacker[UpArmor]) * caster_.abilities().checkArmorRecover(hpPercent) / 100));

    entry.value = toInt32(value);
    entry.armor = toInt32(std::abs(broken - recovered));
    entry.invincible = defender[Invincible] > 0;
    apply(entry, hit);
    // The split starts from the final value, so an execution passes on a share of the target's
    // full maximum hit points.
    split(target, entry.value, hit);
}

double HitFormula::checkResistance(FightHero& target) {
    const std::int32_t power = toInt32(skill_.model().breakArma + caster_.stats()[BreakArmor]);
    return field_.calculator.checkResistance(target, power, skill_.model().breakArmaPer).second;
}

double HitFormula::rawDamage(const FightHero& target, double critFactor, double spread) const {
    const UnitStats& attacker = caster_.stats();
    const UnitStats& defender = target.stats();
    const double attackPower = attacker[AttackPower];
    const double physical = attackPower * skill_.attack() - defender[Defence] * skill_.model().defence;
    const double magical = std::max(0.0, attacker[MagicPower] - defender[MagicDefence]);
    const double base = std::max(physical, attackPower * kLeastDamageShare) + magical;
    const double value = base * skill_.model().valueType * critFactor * spread;
    // The cap at 1 keeps a resistance above 100 from turning damage into healing.
    return value * (1 - std::min(1.0, defender[DamageResistance] / 100)) * multiple_;
}

void HitFormula::stealLife(double value) {
    // Each part is floored on its own before the sign is dropped: a value of -105 with a share of
    // 0.1 and a RateXixue of 5 gives 11 + 6 = 17.
    const double stolen =
        toInt32(std::abs(std::floor(value * xixue_)) + std::abs(std::floor(value * caster_.stats()[RateXixue] / 100)));
    xixueValue_ = toInt32(xixueValue_ + stolen);
    // Written even when it is 0: the cap and the guide's floor apply with every write.
    if (FightHero* hero = caster_.asHero()) hero->add(UpHp, stolen);
}

double HitFormula::comboBonus(double value) const {
    FightHero* hero = caster_.asHero();
    return hero && hero->action().isCombo ? std::floor(hero->stats()[ComboDamage] * value / 100) : 0;
}

void HitFormula::split(const FightHero& target, double value, SkillValue& hit) {
    // The rate is already part of Fenlie; here it counts again, as a plain factor.
    double share = toInt32(std::floor(value * caster_.stats()[Fenlie] / 100));
    // With Fenlie 30 and RateFenlie 0.5, a value of -1000 gives -300 and then -450. Each neighbour
    // takes all of that; it isn't divided among them.
    share = toInt32(share + share * caster_.stats()[RateFenlie]);
    if (share >= 0) return;
    for (FightHero* neighbour : field_.ai.getFenLieTarget(target)) {
        const double invincible = neighbour->stats()[Invincible];
        apply({.unit = neighbour,
               .value = invincible != 0 ? 0 : toInt32(share),
               .invincible = invincible > 0,
               .split = true},
              hit);
    }
}

// Hit points change at once, while the hurt is shown later. Each entry therefore goes with one
// expectHit(), which holds the step until the hit has been shown.
void HitFormula::apply(const SkillValue::Entry& entry, SkillValue& hit) {
    entry.unit->add(UpHp, entry.value);
    entry.unit->addTargetHp(entry.value);
    entry.unit->reaction().expectHit();
    hit.entries.push_back(entry);
}

}
