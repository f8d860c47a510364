#pragma once

#include <span>
#include <vector>

#include "battle/SkillRules.h"
#include "battle/Team.h"

namespace veyra {

class FightCalculator;
class FightHero;
class HeroController;

/// Chooses the heroes that a skill reaches. A random pick is an index into the candidates, so their order binds
/// replays as much as the draws do.
class AI {
public:
    using Heroes = std::vector<FightHero*>;

    AI(const HeroController& heroes, FightCalculator& calculator) : heroes_(heroes), calculator_(calculator) {}

    /// The targets of a skill cast by the unit of this team in this slot.
    Heroes targetSellect(const SkillRules& skill, Team team, int pos);
    /// The side list, by slot with empty slots as null: the team's own with `isFriend`, else the other team's.
    std::span<FightHero* const> getAllTargets(Team team, bool isFriend = false) const;
    /// The team's dead, whom a revive can reach, by slot.
    Heroes getRebarthTargets(Team team) const;
    /// The others of the hero's column, who take the damage that is split off.
    Heroes getFenLieTarget(const FightHero& hero) const;

    using Candidates = std::span<FightHero* const>;
    /// Up to `count` different selectable candidates, drawn one after another.
    Heroes getRandomJumpTargets(Candidates candidates, std::int32_t count);
    /// Whether the player's focus target may be taken from these candidates.
    bool judgeSelect(Candidates candidates) const;

private:
    FightHero* pickOne(TargetPick pick, Candidates candidates);
    FightHero* pickWeighted(Candidates candidates, std::int64_t (*weightOf)(const FightHero&));

    const HeroController& heroes_;
    FightCalculator& calculator_;
};

}
