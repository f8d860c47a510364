#pragma once

#include <optional>
#include <string>

#include "battle/SkillValue.h"

namespace veyra {

class FightItem;
class FightStage;

/// What floats up for a change of hit points: glyphs of one of the number fonts.
struct FightNum {
    /// Nothing for a plain 0.
    static std::optional<FightNum> of(const SkillValue::Entry& hit);

    bool operator==(const FightNum&) const = default;

    std::string font;
    std::string text;
};

/// Lets the hit's number or word rise from the unit. The battle's step waits for it.
void showFightNum(FightStage& stage, const FightItem& unit, const SkillValue::Entry& hit);
/// Lets the armour that a hit has broken rise from the unit. Nothing waits for it.
void showShieldNum(FightStage& stage, const FightItem& unit, std::int32_t armor);

}
