#pragma once

#include "model/skill/SkillModel.h"
#include "ui/list/ActiveView.h"

namespace veyra {

/// One skill of a hero in its frame; a skill that is not open yet is veiled. The details list the hero's skills in
/// these, and the illusion screen shows in one the skill that the next rarity opens.
class HeroSkillSmallView : public ListRow<SkillModel> {
public:
    using ListRow::ListRow;

private:
    static constexpr double kPitch = 88;

    Point initPos() const override { return {kPitch * index(), 0}; }
    void init() override;
    void onRelease() override;
};

}
