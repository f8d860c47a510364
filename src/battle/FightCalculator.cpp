/*
 * Turns random draws into the results of hits, crits, dodges and armour breaking. All rolls pass
 * through one function, which counts each draw and folds its range and result into a checksum, so
 * two runs can be compared. A shortcut that skips a draw therefore shifts all later results, and
 * adding or removing one changes the fight.
 */
#include "battle/FightCalculator.h"

#include <algorithm>

#include "battle/FightHero.h"
#include "support/Numbers.h"

namespace veyra {

std::int32_t FightCalculator::random(std::int32_t min, std::int32_t max) {
    if (min == max) return min;
    if (min > max) std::swap(min, max);
    const auto range = static_cast<std::int32_t>(std::int64_t{max} - min);
    const auto result = static_cast<std::int32_t>(std::int64_t{min} + rand_.nextInt(range));
    ++drawCount_;
    draws_.add(range, result);
    return result;
}

bool FightCalculator::judgeHit(double hitRate) {
    // The draw gives 1 to 99, so a rate of 30 passes on 30 of 99 values.
    return hitRate >= 100 || random(1, 100) <= hitRate;
}

double FightCalculator::checkCrit(const UnitStats& attacker, const UnitStats* defender, double extraCrit) {
    const double points =
        attacker[UnitProperty::Crit] + extraCrit - (defender ? (*defender)[UnitProperty::Tenacity] : 0);
    return rollPoints(points, perPoint_.crit) ? attacker[UnitProperty::CritPower] / 100 : 1;
}

std::int32_t FightCalculator::checkDodge(const UnitStats& attacker, const UnitStats& defender, double extraDodge) {
    const bool dodged =
        !defender.checkNoneDodeg() &&
        rollPoints(defender[UnitProperty::Dodge] + extraDodge - attacker[UnitProperty::Tenacity], perPoint_.dodge);
    return dodged ? 0 : 1;
}

std::pair<std::int32_t, std::int32_t> FightCalculator::checkResistance(FightHero& defender, std::int32_t breakArma,
                                                                       double breakArmaPer) {
    const UnitStats& stats = defender.stats();
    if (checkArmorProtect(stats)) return {toInt32(stats[UnitProperty::Defence]), 0};
    const double amount = toInt32(roundHalfUp(breakArma * spread() * 0.01 * breakArmaPer));
    // Taken before the armour is lowered, since `stats` shows the defender's live values. An
    // amount of 50 against a defence of 30 counts as 30 broken, though 50 is subtracted below.
    const double broken = std::min(amount, stats[UnitProperty::Defence]);
    defender.add(UnitProperty::UpArmor, -amount);
    return {toInt32(stats[UnitProperty::Defence]), toInt32(broken)};
}

bool FightCalculator::rollPoints(double points, double chancePerPoint) {
    // Points below 1 count as 1. As 0 is among the draws, 30 points at 0.5 give a limit of 15 and
    // pass on 16 of 100 values.
    return random(0, 100) <= toInt32(std::max(points, 1.0) * chancePerPoint);
}

}
