#pragma once

#include <optional>
#include <string>

#include "battle/ActionController.h"
#include "battle/SkillValue.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class FightItem;
class QMBitmapText;
class FightStage;

/// What floats up for a change of hit points: glyphs of one of the number fonts, which the battle's step waits for. It
/// is no display itself: it holds the step's pending id and its text, and lets both go once the text has risen.
class FightNum : public Object {
public:
    /// The font and the characters of a number or a word.
    struct Look {
        bool operator==(const Look&) const = default;

        std::string font;
        std::string text;
    };

    /// Nothing for a plain 0.
    static std::optional<Look> of(const SkillValue::Entry& hit);
    static std::optional<Look> of(std::int32_t change, bool critical, bool dodged, bool absorbed, bool invincible,
                                  bool executed);
    /// Looks up the digits of the number fonts once, when the battle's atlases have come, so that the first numbers
    /// of the fight find their glyphs remembered.
    static void initFightNum();

    /// The number or word of a change of hit points, negative for damage, rising from the figure's position on the
    /// stage on show. A plain 0 shows nothing and holds nothing, and so does a number with no stage to show it on.
    FightNum(std::int32_t change, double x, double y, bool critical = false, bool dodged = false, bool absorbed = false,
             bool invincible = false, bool executed = false);

protected:
    void init() override;

private:
    Point at_;
    std::optional<Look> look_;
    /// The battle's step waits for it until the text has gone.
    StepHold fightId_;
    Ref<QMBitmapText> text_;
};

/// Lets the hit's number or word rise from the unit. The battle's step waits for it.
void showFightNum(const FightStage& stage, const FightItem& unit, const SkillValue::Entry& hit);
/// The armour that a hit has broken, rising from the feet of the unit's figure and gone after a while. Nothing waits
/// for it.
class ShieldNum : public QMSprite {
public:
    /// The broken armour, a positive number, at the figure's position.
    ShieldNum(std::int32_t value, double x, double y) : value_(value), feet_{x, y} {}

protected:
    void init() override;

private:
    std::int32_t value_;
    Point feet_;
};

}
