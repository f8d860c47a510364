#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace veyra {

// clang-format off
/// A property of a battle unit that the rows of buffs and abilities can name.
enum class UnitProperty : std::uint8_t {
    // Stored as whole numbers.
    UpStrength, UpAgility, UpIntelligence, UpAttackPower, UpDefence, UpMagicPower, UpMagicDefence, UpBreakArmor,
    UpDodge, UpCrit, UpTenacity, UpSpeed, UpMock, UpExecute,
    UpDizzyResistance, UpFreezeResistance, UpSilenceResistance,
    UpDizzyStrengthen, UpFreezeStrengthen, UpSilenceStrengthen,
    RateHp, RateAttackPower, RateDefence, RateMagicPower, RateMagicDefence, RateBreakArmor,
    RateXixue, RateFenlie, ArmorProtect, UpHp, UpArmor,
    Silence, Dizzy, Freeze, Sheep, Roots, Invincible, TempInvincible, Shield, Summoning, ChangeAvaId,
    ActionCount, NextActionTurn, ExtraSpeed,

    // Stored as they come.
    CritPower, UpXixue, UpFenlie, UpComboDamage, UpDamageResistance,
    UpPoisonResistance, UpBloodResistance, UpFireResistance,
    UpPoisonStrengthen, UpBloodStrengthen, UpFireStrengthen,
    BuffClean, DebuffClean,

    // Worked out from the base stats and the stored properties.
    Strength, Agility, Intelligence, Hp, MaxHp, AttackPower, Defence, MagicPower, MagicDefence, BreakArmor,
    Dodge, Crit, Tenacity, Speed, Mock, Xixue, Fenlie, ComboDamage, Execute, DamageResistance,
    DizzyResistance, FreezeResistance, SilenceResistance, PoisonResistance, BloodResistance, FireResistance,
    DizzyStrengthen, FreezeStrengthen, SilenceStrengthen, PoisonStrengthen, BloodStrengthen, FireStrengthen,
};
// clang-format on

inline constexpr UnitProperty kFirstRealProperty = UnitProperty::CritPower;
inline constexpr UnitProperty kFirstDerivedProperty = UnitProperty::Strength;

/// The property that the tables call by this name, if units have one.
std::optional<UnitProperty> propertyNamed(std::string_view name);

/// As propertyNamed(), but only what a buff or an ability may change.
std::optional<UnitProperty> writablePropertyNamed(std::string_view name);

}
