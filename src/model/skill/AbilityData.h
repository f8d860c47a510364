#pragma once

#include "model/BaseData.h"
#include "model/PropData.h"

namespace veyra {

/// The trigger codes of abilities.
namespace AbilityEvent {
inline constexpr std::string_view Hero_Do_Kill = "k1";
inline constexpr std::string_view Hero_Be_Kill = "k2";
inline constexpr std::string_view Hero_Do_Attack = "a1";
inline constexpr std::string_view Hero_Be_Attack = "a2";
inline constexpr std::string_view Hero_Do_Crit = "c1";
/// Named by the tables, but never raised.
inline constexpr std::string_view Hero_Be_Crit = "c2";
inline constexpr std::string_view Hero_Do_Dodge = "d1";
/// Named by the tables, but never raised.
inline constexpr std::string_view Hero_Be_Dodge = "d2";
inline constexpr std::string_view Role_Stage_Skill = "rss";
inline constexpr std::string_view Hero_Stage_Skill = "hss";
inline constexpr std::string_view Property_Change = "pc";
inline constexpr std::string_view Rate_Round_Change_Property = "rrcp";
/// Named by the tables, but never raised.
inline constexpr std::string_view Function_OneHitKill = "fohk";
}

/// A passive rule that enchanted equipment or an account upgrade gives to a hero.
class AbilityData : public BaseData {
public:
    explicit AbilityData(std::string_view id);

    std::string itemId;
    std::string name;
    std::string icon;
    std::string info;
    int lv = integer("lv");

    std::string type;                    ///< An AbilityEvent.
    double hitRate = 100;                ///< In percent; a row that says 0 means always.
    std::vector<std::string> buffs;      ///< Cast when the ability fires on a hit.
    std::string skill;                   ///< What a stage-skill ability grants.
    std::vector<std::string> funs;       ///< The row's "function"; kept, though no battle rule reads it.
    std::vector<NamedValue> changeProp;  ///< Amounts by unit property, sorted by name.
    std::vector<double> damageAddition;  ///< Threshold percent, added damage percent.
    std::vector<double> armorRecover;    ///< Threshold percent, armour percent.
};

/// An ability as a hero carries it into battle: with the number of times that its owner holds it. What its property
/// change has added to a unit is the battle's, so two battles of one model never share it.
struct ActionAbility : AbilityData {
    explicit ActionAbility(std::string_view id, int count = 1) : AbilityData(id), ct(count) {}

    /// It grants a stage skill to the summoner, cast at single strength however many heroes grant it.
    bool isRoleStageSkill() const { return type == AbilityEvent::Role_Stage_Skill; }
    /// It grants a stage skill whose strength grows with each hero that grants it.
    bool isHeroStageSkill() const { return type == AbilityEvent::Hero_Stage_Skill; }

    int ct;
};

}
