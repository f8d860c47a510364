#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/BuffData.h"

namespace veyra {

class AbilityData;
struct SkillRules;

/// The moments at which an ability is rolled.
enum class AbilityTrigger {
    Never,
    DoKill,
    BeKilled,
    DoAttack,
    BeAttacked,
    DoCrit,
    DoDodge,
    /// At the start of a wave. However many heroes grant a summoner's stage skill, it is cast at single strength.
    RoleStageSkill,
    HeroStageSkill,
    /// Once, when the unit is built.
    PropertyChange,
    /// In every turn of the clock, and after the unit's own cast.
    RoundPropertyChange,
};

/// An ability's row with what it refers to looked up.
struct AbilityRules {
    struct Change {
        UnitProperty property;
        double amount;
    };

    /// Adds `percent` against a target whose hit points are under `belowHpPercent`.
    struct Bonus {
        double belowHpPercent = 0;
        double percent = 0;
    };

    AbilityTrigger trigger = AbilityTrigger::Never;
    double hitRate = 100;
    std::vector<Change> changes;
    std::vector<const BuffData*> buffs;
    /// Set for the two kinds of stage skill.
    const SkillRules* stageSkill = nullptr;
    std::optional<Bonus> damageAddition;
    std::optional<Bonus> armorRecover;

    bool isRoleStageSkill() const { return trigger == AbilityTrigger::RoleStageSkill; }
    bool isHeroStageSkill() const { return trigger == AbilityTrigger::HeroStageSkill; }
};

}
