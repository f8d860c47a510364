#pragma once

#include <optional>
#include <string>

#include "battle/SkillValue.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class FightItem;
class FightStage;

/// What floats up for a change of hit points: glyphs of one of the number fonts.
struct FightNum {
    /// Nothing for a plain 0.
    static std::optional<FightNum> of(const SkillValue::Entry& hit);
    /// Looks up the digits of the number fonts once, when the battle's atlases have come, so that the first numbers
    /// of the fight find their glyphs remembered.
    static void initFightNum();

    bool operator==(const FightNum&) const = default;

    std::string font;
    std::string text;
};

/// Lets the hit's number or word rise from the unit. The battle's step waits for it.
void showFightNum(FightStage& stage, const FightItem& unit, const SkillValue::Entry& hit);
/// The armour that a hit has broken, rising from the feet of the unit's figure and gone after a while. Nothing waits
/// for it.
class ShieldNum : public QMSprite {
public:
    ShieldNum(std::int32_t value, Point feet) : value_(value), feet_(feet) {}

protected:
    void init() override;

private:
    std::int32_t value_;
    Point feet_;
};

}
