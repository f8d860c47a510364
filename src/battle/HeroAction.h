#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/ActionController.h"
#include "battle/BattlePresenter.h"
#include "battle/FightSkill.h"
#include "battle/HeroSkill.h"

namespace veyra {

struct Battlefield;
class FightHeroModel;

/// A hero's skills and its turn: buffs, the choice of a skill, the cast, the walk up, the strike and the walk back.
class HeroAction {
public:
    struct ForcedCast {
        std::vector<FightHero*> priorTarget;
        std::string skillMapId;
    };

    HeroAction(Battlefield& field, FightHero& hero, const FightHeroModel& model);

    std::span<const HeroSkill> skills() const { return skills_; }
    /// What the hero casts each of its skills with.
    const FightSkill& skill() const { return skill_; }
    /// The skill of the action under way, or of the last one; null before the choice of a turn and for a turn that
    /// casts nothing.
    const HeroSkill* curSkill() const { return curSkill_; }

    /// Takes the turn after `delay`; the step waits for it from now on.
    void schedule(Micros delay);
    void doAction();

    void forceCast(ForcedCast cast);
    /// The listed skill at `index`, if there is one, is the one that the guide's forced cast uses.
    void setPriorSkill(std::size_t index);
    void forceEntrance(Entrance entrance);
    /// The guide wants the hero to act at the next turn of the clock, with a forced cast or entrance if it has set one,
    /// else with its own choice.
    bool priorAction() const { return priorAction_; }
    void setPriorAction(bool prior) { priorAction_ = prior; }
    /// For the clock: true, once, if the guide wants the hero to act next.
    bool takePriorAction();
    /// For a cast: the guide's targets, once, and only after the clock has granted the forced turn.
    std::optional<ForcedCast> takeForcedCast();

    /// Whether others acted with it in its last turn. It lasts until the next one, so it also counts for a stage skill.
    bool isCombo = false;

private:
    struct Choice {
        HeroSkill* skill = nullptr;
        /// Not the normal attack.
        bool listed = false;
    };

    void initSkills(const FightHeroModel& model);
    void enter(Entrance entrance);
    /// The drop from above, which lands and then appears.
    void flyAppear();
    Choice checkSkill();
    /// The listed skills tick, last to first, unless the turn's skill is one of them.
    void checkSkillCds();
    void cast(Choice choice);
    void startAttack();
    void playRoutine();
    void returnToSlot();
    void endAttack();
    void actionFinish();

    Battlefield& field_;
    FightHero& hero_;
    HeroSkill normalAtk_;
    std::vector<HeroSkill> skills_;
    FightSkill skill_;
    PendingId id_;
    FightSkill* cast_ = nullptr;
    const HeroSkill* curSkill_ = nullptr;
    /// The skill of the turn is a listed one, not the normal attack.
    bool isSkill = false;

    bool priorAction_ = false;
    bool isPriorIng_ = false;
    /// The guide's forced cast: the first listed skill, whatever its cooldown.
    HeroSkill* priorSkill_ = nullptr;
    std::optional<ForcedCast> forcedCast_;
    /// The guide's entrances, of which the next action is one instead of a cast.
    bool hasZhaoEffect = false;
    bool hasSummonEffect = false;
    bool hasflyEffect = false;
    /// Set while an action is under way; a finish without it does nothing.
    bool actionStart = false;
    /// What follows the attack's routine: the walk back, or the end at once for a skill cast where the hero stands.
    void (HeroAction::*atkCallback)() = nullptr;
};

}
