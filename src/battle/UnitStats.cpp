/*
 * Stores a unit's modifiers and counters in one array and works out its effective stats from them
 * at every read, so no stat has to be refreshed after a change. Writes go through set(), which
 * applies limited() and then setUnlimited(). Reads of stored properties come straight from the
 * array; the others go to derived(), which combines base stats with stored values. Current hit
 * points aren't stored either: they follow from the base, RateHp and UpHp.
 */
#include "battle/UnitStats.h"

#include <algorithm>
#include <cmath>

#include "model/StaticLibrary.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

using enum UnitProperty;

// Depends on the enum's order: 2.7 becomes 2 for UpCrit, but stays 2.7 for CritPower and what
// follows it.
double cutToType(UnitProperty property, double value) {
    return property < kFirstRealProperty ? toInt32(value) : value;
}

}

// CritPower has no derived counterpart, so its base is the starting value of the stored property,
// and later changes build on that.
UnitStats::UnitStats(const BaseStats& base) : base_(base) {
    set(CritPower, base.critPower);
}

// Limits use the state at the time of the call. With 1000 base hit points and a RateHp of 20,
// maxHp() is 1200 and UpHp is capped at 200, so hp() can reach 1400.
double UnitStats::limited(UnitProperty property, double value) const {
    value = cutToType(property, value);
    switch (property) {
        case Silence:
        case Dizzy:
        case Freeze:
        case Shield:
        case ChangeAvaId: return std::max(0.0, value);
        // This cap lets a unit with a hit-point rate be healed past its maximum by that rate once more.
        case UpHp: return maxHp() != 0 ? toInt32(std::min(maxHp() - base_.hp, value)) : value;
        // Armour can take away the base defence but no more: -80 on a defence of 50 is stored as
        // -50.
        case UpArmor: return base_.defence + value < 0 ? 0.0 - base_.defence : value;
        default: return value;
    }
}

// Throws std::out_of_range for a derived property, which has no place in the array.
void UnitStats::setUnlimited(UnitProperty property, double value) {
    stored_.at(static_cast<std::size_t>(property)) = cutToType(property, value);
}

// UpHp is 0 at full health and falls below it with damage: at a maximum of 1200, -300 leaves 900.
double UnitStats::hp() const {
    return scaled(base_.hp, RateHp, (*this)[UpHp]);
}

double UnitStats::maxHp() const {
    return toInt32(withRate(base_.hp, RateHp));
}

bool UnitStats::disabled() const {
    return (*this)[Freeze] > 0 || (*this)[Dizzy] > 0 || (*this)[Sheep] > 0;
}

void UnitStats::setNextActionTurn() {
    const double speed = (*this)[Speed] + ((*this)[ActionCount] == 0 ? base_.startSpeed : 0);
    const double surplus = (*this)[ExtraSpeed];
    // Without speed the interval is 0 and the surplus falls, so such a unit keeps leading.
    const double totalSpeed = StaticLibrary::instance().FightClock_TotalSpeed;
    // With a total of 1000 and a speed of 300, the first interval is 4 and leaves a surplus of
    // 200. Only 800 are then missing, so the next is 3 and leaves 100. Carrying the surplus keeps
    // rounding up from costing a unit time in the long run.
    const double toGather = totalSpeed - surplus;
    const double interval = speed != 0 ? toInt32(std::ceil(toGather / speed)) : 0;
    set(ExtraSpeed, speed * interval + surplus - totalSpeed);
    set(NextActionTurn, (*this)[NextActionTurn] + interval);
}

// With ActionCount back at 0, the start speed counts again for the next turn.
void UnitStats::reSetTurn() {
    for (const UnitProperty property : {ActionCount, ExtraSpeed, NextActionTurn}) set(property, 0);
}

double UnitStats::derived(UnitProperty property) const {
    const UnitStats& self = *this;
    switch (property) {
        case Strength: return toInt32(base_.strongth + self[UpStrength]);
        case Agility: return toInt32(base_.agility + self[UpAgility]);
        case Intelligence: return toInt32(base_.intelligence + self[UpIntelligence]);
        case Hp: return hp();
        case MaxHp: return maxHp();
        case AttackPower: return scaled(base_.attackPower, RateAttackPower, self[UpAttackPower]);
        case Defence: return scaled(base_.defence, RateDefence, self[UpDefence] + self[UpArmor]);
        case MagicPower: return scaled(base_.magicPower, RateMagicPower, self[UpMagicPower]);
        case MagicDefence: return scaled(base_.magicDefence, RateMagicDefence, self[UpMagicDefence]);
        case BreakArmor: return scaled(base_.breakArmor, RateBreakArmor, self[UpBreakArmor]);
        case Dodge: return raised(base_.dodge, UpDodge);
        case Crit: return raised(base_.crit, UpCrit);
        case Tenacity: return raised(base_.tenacity, UpTenacity);
        case Speed: return raised(base_.speed, UpSpeed);
        case Mock: return raised(base_.mock, UpMock);
        case Xixue: return toInt32(base_.xixue + self[UpXixue]);
        // RateFenlie is added as plain points, not as a percentage of the base: 10, 5 and 20 give
        // 35.
        case Fenlie: return toInt32(base_.fenlie + self[UpFenlie] + self[RateFenlie]);
        case ComboDamage: return toInt32(base_.comboDamage + self[UpComboDamage]);
        case Execute: return base_.execute + self[UpExecute];
        case DamageResistance: return toInt32(self[UpDamageResistance]);
        case DizzyResistance: return toInt32(base_.dizzyTimesResistance + self[UpDizzyResistance]);
        case FreezeResistance: return toInt32(base_.freezeTimesResistance + self[UpFreezeResistance]);
        case SilenceResistance: return toInt32(base_.silenceTimesResistance + self[UpSilenceResistance]);
        case PoisonResistance: return toInt32(base_.poisonDamageResistance + self[UpPoisonResistance]);
        case BloodResistance: return toInt32(base_.bloodDamageResistance + self[UpBloodResistance]);
        case FireResistance: return toInt32(base_.fireDamageResistance + self[UpFireResistance]);
        case DizzyStrengthen: return base_.dizzyTimesStrengthen + self[UpDizzyStrengthen];
        case FreezeStrengthen: return base_.freezeTimeStrengthen + self[UpFreezeStrengthen];
        case SilenceStrengthen: return base_.silenceTimesStrengthen + self[UpSilenceStrengthen];
        case PoisonStrengthen: return base_.poisonDamageStrengthen + self[UpPoisonStrengthen];
        case BloodStrengthen: return base_.bloodDamageStrengthen + self[UpBloodStrengthen];
        case FireStrengthen: return base_.fireDamageStrengthen + self[UpFireStrengthen];
        default: return self[property];
    }
}

// The floor rounds towards minus infinity, so a loss is rounded up: 10 percent on 15 gives 16, but
// -10 percent gives 13.
double UnitStats::withRate(double base, UnitProperty rate) const {
    const double percent = (*this)[rate];
    return percent == 0 ? base : base + std::floor(base * percent / 100);
}

// The rate acts on the base alone and `up` is added afterwards: 100 at 20 percent with -150 comes
// to -30 and is held at 0.
double UnitStats::scaled(double base, UnitProperty rate, double up) const {
    return toInt32(std::max(0.0, withRate(base, rate) + up));
}

double UnitStats::raised(double base, UnitProperty up) const {
    return toInt32(std::max(0.0, base + (*this)[up]));
}

}
