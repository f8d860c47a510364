/*
 * Translates the property names used in table rows into UnitProperty values, by a scan through one
 * fixed table. The spelling there is data: "up_strongth" has to stay as it is, though the
 * enumerator reads UpStrength, or rows with that name would no longer match. propertyNamed()
 * accepts whatever the table lists, and writablePropertyNamed() narrows that to what rows may
 * change. RuleBook uses the narrower one when it reads an ability's changes.
 */
#include "battle/UnitProperty.h"

#include <utility>

#include "battle/BuffEvent.h"

namespace veyra {
namespace {

using enum UnitProperty;

// Spelt as the tables spell them.
constexpr std::pair<std::string_view, UnitProperty> kNames[] = {
    {"up_strongth", UpStrength},
    {"up_agility", UpAgility},
    {"up_intelligence", UpIntelligence},
    {BuffEvent::Property_Up_Attack, UpAttackPower},
    {BuffEvent::Property_Up_Defence, UpDefence},
    {"up_magicPower", UpMagicPower},
    {"up_magicDefence", UpMagicDefence},
    {"up_breakArmor", UpBreakArmor},
    {"up_dodge", UpDodge},
    {"up_crit", UpCrit},
    {"up_tenacity", UpTenacity},
    {"up_speed", UpSpeed},
    {"up_mock", UpMock},
    {"up_execute", UpExecute},
    {"upDizzyTimesResistance", UpDizzyResistance},
    {"upFreezeTimesResistance", UpFreezeResistance},
    {"upSilenceTimesResistance", UpSilenceResistance},
    {"upDizzyTimesStrengthen", UpDizzyStrengthen},
    {"upFreezeTimeStrengthen", UpFreezeStrengthen},
    {"upSilenceTimesStrengthen", UpSilenceStrengthen},
    {"rate_hp", RateHp},
    {"rate_attackPower", RateAttackPower},
    {"rate_defence", RateDefence},
    {"rate_magicPower", RateMagicPower},
    {"rate_magicDefence", RateMagicDefence},
    {"rate_breakArmor", RateBreakArmor},
    {"rate_xixue", RateXixue},
    {"rate_fenlie", RateFenlie},
    {"armorProtect", ArmorProtect},
    {BuffEvent::Property_Up_Hp, UpHp},
    {"up_armor", UpArmor},
    {BuffEvent::Property_Silence, Silence},
    {"dizzy", Dizzy},
    {BuffEvent::Property_Freeze, Freeze},
    {"sheep", Sheep},
    {BuffEvent::Property_Roots, Roots},
    {"invincible", Invincible},
    {"tempInvincible", TempInvincible},
    {"shield", Shield},
    {"summoning", Summoning},
    {"changeAvaId", ChangeAvaId},
    {"actionCount", ActionCount},
    {"nextActionTurn", NextActionTurn},
    {"extraSpeed", ExtraSpeed},
    {"critPower", CritPower},
    {"up_xixue", UpXixue},
    {"up_fenlie", UpFenlie},
    {"up_comboDamage", UpComboDamage},
    {"upDamageResistance", UpDamageResistance},
    {"upPoisonDamageResistance", UpPoisonResistance},
    {"upBloodDamageResistance", UpBloodResistance},
    {"upFireDamageResistance", UpFireResistance},
    {"upPoisonDamageStrengthen", UpPoisonStrengthen},
    {"upBloodDamageStrengthen", UpBloodStrengthen},
    {"upFireDamageStrengthen", UpFireStrengthen},
    {"buffClean", BuffClean},
    {"debuffClean", DebuffClean},
    {"strongth", Strength},
    {"agility", Agility},
    {"intelligence", Intelligence},
    {"hp", Hp},
    {"maxHp", MaxHp},
    {"attackPower", AttackPower},
    {"defence", Defence},
    {"magicPower", MagicPower},
    {"magicDefence", MagicDefence},
    {"breakArmor", BreakArmor},
    {"dodge", Dodge},
    {"crit", Crit},
    {"tenacity", Tenacity},
    {"speed", Speed},
    {"mock", Mock},
    {"xixue", Xixue},
    {"fenlie", Fenlie},
    {"comboDamage", ComboDamage},
    {"execute", Execute},
    {"damageResistance", DamageResistance},
    {"dizzyTimesResistance", DizzyResistance},
    {"freezeTimesResistance", FreezeResistance},
    {"silenceTimesResistance", SilenceResistance},
    {"poisonDamageResistance", PoisonResistance},
    {"bloodDamageResistance", BloodResistance},
    {"fireDamageResistance", FireResistance},
    {"dizzyTimesStrengthen", DizzyStrengthen},
    {"freezeTimeStrengthen", FreezeStrengthen},
    {"silenceTimesStrengthen", SilenceStrengthen},
    {"poisonDamageStrengthen", PoisonStrengthen},
    {"bloodDamageStrengthen", BloodStrengthen},
    {"fireDamageStrengthen", FireStrengthen},
};

}

// The match is exact, with case and underscores counting. Both "up_crit" and "crit" are known but
// differ in meaning: the first is the stored modifier, the second the effective stat worked out
// from it. An unknown name gives nullopt, which the caller has to handle.
std::optional<UnitProperty> propertyNamed(std::string_view name) {
    for (const auto& [known, property] : kNames) {
        if (known == name) return property;
    }
    return std::nullopt;
}

// Relies on the order of the enumerators: everything before kFirstDerivedProperty is stored, the
// rest is computed. A new stored property must therefore be declared before Strength, or it would
// be refused here and have no place in the array of UnitStats.
std::optional<UnitProperty> writablePropertyNamed(std::string_view name) {
    const auto property = propertyNamed(name);
    // "rate_hp" passes, as RateHp is stored. "maxHp" is refused because it is derived, and
    // UnitStats::setUnlimited() would throw for it. "tempInvincible" is stored but refused all the
    // same, so no row can switch it on or off by name.
    return property && *property < kFirstDerivedProperty && *property != TempInvincible ? property : std::nullopt;
}

}
