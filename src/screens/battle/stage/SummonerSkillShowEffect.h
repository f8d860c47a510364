#pragma once

#include "battle/Team.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The full-screen scene before a summoner's skill: the summoner slides in beside the skill's name, from its own side.
class SummonerSkillShowEffect : public QMSprite {
public:
    /// Both are pictures; the name may be empty.
    SummonerSkillShowEffect(std::string summoner, std::string skillName, Team team)
        : summoner_(std::move(summoner)), skillName_(std::move(skillName)), team_(team) {}

protected:
    void init() override;

private:
    std::string summoner_;
    std::string skillName_;
    Team team_;
};

}
