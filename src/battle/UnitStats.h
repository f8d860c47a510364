#pragma once

#include <array>
#include <cstdint>

#include "battle/UnitProperty.h"

namespace veyra {

/// What a unit brings into a battle, before any buff or ability.
struct BaseStats {
    std::int32_t strongth = 0;
    std::int32_t agility = 0;
    std::int32_t intelligence = 0;
    std::int32_t hp = 0;
    std::int32_t attackPower = 0;
    std::int32_t defence = 0;
    std::int32_t magicPower = 0;
    std::int32_t magicDefence = 0;
    std::int32_t breakArmor = 0;
    std::int32_t dodge = 0;
    std::int32_t crit = 0;
    double critPower = 0;
    std::int32_t tenacity = 0;
    std::int32_t speed = 0;
    std::int32_t startSpeed = 0;
    std::int32_t mock = 0;
    /// The battle extras: life steal, split and combo damage in percent, the execute threshold, and the
    /// resistances and strengthenings that buffs read by name. A damage resistance has no base.
    std::int32_t xixue = 0;
    std::int32_t fenlie = 0;
    std::int32_t comboDamage = 0;
    std::int32_t execute = 0;
    std::int32_t dizzyTimesResistance = 0;
    std::int32_t freezeTimesResistance = 0;
    std::int32_t silenceTimesResistance = 0;
    std::int32_t poisonDamageResistance = 0;
    std::int32_t bloodDamageResistance = 0;
    std::int32_t fireDamageResistance = 0;
    double dizzyTimesStrengthen = 0;
    double freezeTimeStrengthen = 0;
    double silenceTimesStrengthen = 0;
    double poisonDamageStrengthen = 0;
    double bloodDamageStrengthen = 0;
    double fireDamageStrengthen = 0;
};

/// The numbers of one unit: base stats, modifiers, status counters and clock position, and the effective stats that
/// follow from them. Whole numbers are cut and wrapped to 32 bits but handed out as doubles, in which all battle
/// arithmetic is done.
class UnitStats {
public:
    explicit UnitStats(const BaseStats& base);

    const BaseStats& base() const { return base_; }

    double operator[](UnitProperty property) const {
        return property < kFirstDerivedProperty ? stored_[static_cast<std::size_t>(property)] : derived(property);
    }

    /// What a stored property would hold if it were given this value: cut to its type and kept within its limits.
    double limited(UnitProperty property, double value) const;
    void set(UnitProperty property, double value) { setUnlimited(property, limited(property, value)); }
    /// Only cuts the value to the property's type.
    void setUnlimited(UnitProperty property, double value);

    double hp() const;
    double maxHp() const;

    /// Frozen, stunned or turned into a sheep.
    bool disabled() const;
    /// Rooted, or frozen, stunned or turned: every hit lands.
    bool checkNoneDodeg() const { return disabled() || (*this)[UnitProperty::Roots] > 0; }
    /// By a buff or by the guide: hits deal nothing and harmful buffs don't act.
    bool untouchable() const {
        return (*this)[UnitProperty::Invincible] != 0 || (*this)[UnitProperty::TempInvincible] != 0;
    }

    /// Moves the unit's next turn on by the time that it needs to gather the speed total again.
    void setNextActionTurn();
    void reSetTurn();

private:
    double derived(UnitProperty property) const;
    double withRate(double base, UnitProperty rate) const;
    double scaled(double base, UnitProperty rate, double up) const;
    double raised(double base, UnitProperty up) const;

    BaseStats base_;
    std::array<double, static_cast<std::size_t>(kFirstDerivedProperty)> stored_{};
};

}
