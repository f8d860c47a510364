#pragma once

#include "battle/Team.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class ClippedSprite;

/// The full-screen scene before a summoner's skill: the summoner slides in beside the skill's name, from its own side.
/// A summoner keeps its one scene for all its casts.
class SummonerSkillShowEffect : public QMSprite {
public:
    /// A picture of the summoner.
    SummonerSkillShowEffect(std::string summoner, Team team) : summoner_(std::move(summoner)), team_(team) {}

    /// Puts it up in that layer for a cast of the skill whose name picture is given, which may be empty.
    void show(const std::string& skillName, QMSprite& layer);
    /// Takes it down until the next cast.
    void hide();

protected:
    void init() override;

private:
    std::string summoner_;
    Team team_;
    Ref<QMMovieClip> clip_;
    Ref<ClippedSprite> window_;
    Ref<QMImage> name_;
};

}
