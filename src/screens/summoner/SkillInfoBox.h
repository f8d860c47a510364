#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class SkillModel;

/// Tells what a summoner's skill does and what its next level costs, under the player's skill points.
class SkillInfoBox : public QMSprite {
public:
    explicit SkillInfoBox(Callback<> onSkillUp) : onSkillUp_(std::move(onSkillUp)) {}

    /// The skill points that raise a skill from that level.
    static int skillUpNeed(int level) { return (level + 1) * 5; }

    void show(const SkillModel& skill, int level);
    void updatePoints();

protected:
    void init() override;

private:
    Callback<> onSkillUp_;
    Ref<QMQuadText> points_;
    Ref<QMQuadText> skillName_;
    Ref<QMQuadText> level_;
    Ref<QMQuadText> describe_;
    Ref<QMQuadText> cost_;
};

}
