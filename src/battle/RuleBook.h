#pragma once

#include <optional>
#include <string_view>

#include "battle/AbilityRules.h"
#include "battle/BuffData.h"
#include "battle/FightCalculator.h"
#include "battle/SkillRules.h"
#include "battle/Team.h"
#include "support/StringMap.h"

namespace veyra {

/// What the rules need of a row of "heroAva".
struct FigureData {
    explicit FigureData(Value row = {});

    /// Null for a unit without a figure.
    Value config;
    double scale;
    /// From the start of a routine until its hits are shown.
    Micros atkDelay;
    Micros skillDelay;
};

/// The table rows and options of one battle, each read once. What it hands out stays valid as long as it lives.
class RuleBook {
public:
    const SkillRules& skill(std::string_view id);
    const AbilityRules& ability(const AbilityData& row);
    /// Null for an id without a row.
    const BuffData* buff(std::string_view id);

    static FightCalculator::ChancePerPoint chancePerPoint();
    static Point slotPlace(Team team, int slot);
    static double slotTaunt(int slot);

private:
    SkillRules readSkill(std::string_view id);
    AbilityRules readAbility(const AbilityData& row);

    StringMap<SkillRules> skills_;
    StringMap<AbilityRules> abilities_;
    StringMap<std::optional<BuffData>> buffs_;
};

}
