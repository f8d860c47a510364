#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "battle/CastPlayback.h"
#include "battle/FightCalculator.h"
#include "battle/HeroSkill.h"
#include "battle/HitFormula.h"
#include "battle/SkillValue.h"

namespace veyra {

enum class AbilityTrigger;

/// A unit's casts of a skill. Each is computed whole, with all its draws, the moment it starts; doSkill() later shows
/// it hit by hit. A hero casts all its skills through one, a summoner each of its slots through its own; a stage skill
/// has one of its own for its one cast.
class FightSkill {
public:
    /// A stage skill passes the number of abilities that granted it; every other cast counts once.
    FightSkill(Battlefield& field, FightItem& user, const HeroSkill& skill, std::int32_t multiple = 1);
    FightSkill(const FightSkill&) = delete;
    FightSkill& operator=(const FightSkill&) = delete;

    /// The bounds of the random factor of each hit's damage, in percent.
    static constexpr std::pair<int, int> Rand_Rate_Coefficient = FightCalculator::Rand_Rate_Coefficient;

    const HeroSkill& skill() const { return *skill_; }
    const FightItem& user() const { return user_; }
    /// How many times its values and its buffs' stacks count: the number of grants of a stage skill, else 1.
    std::int32_t multiple() const { return multiple_; }
    std::span<const SkillValue> skillValues() const { return skillValues_; }
    /// The targets of the hit computed last.
    std::span<FightHero* const> targets() const { return targets_; }
    /// The share of each hit's damage that the caster steals as life.
    double xixue() const { return formula_ ? formula_->xixue() : 0; }
    std::int32_t xixueValue() const { return formula_ ? formula_->xixueValue() : 0; }
    /// What the caster aims at: its first target, or the middle of the field for a skill that strikes it whole.
    Point targetPos() const { return targetPos_; }
    /// Where the caster stands when it strikes.
    Point origin() const { return origin_; }
    /// The unit on which the skill's `atkEffect` plays.
    const FightItem& effectAnchor() const;
    /// From doSkill() until one interval after the last hit.
    Micros showLength() const { return rules().delay + rules().interval * std::ssize(skillValues_); }

    /// Starts a cast of another skill.
    void initSkill(const HeroSkill& skill) {
        skill_ = &skill;
        startSkill();
    }
    /// Starts a new cast of the skill. One that finds no target keeps the records of the last, which it never shows.
    void startSkill();
    /// Whether it has found targets. If so, it holds the step until it has been shown.
    bool needAction() const { return needAction_; }
    /// Makes the caster strike from in front of its targets, and gives that place.
    Point walkUp();
    /// Plays the skill's sound of attack, if it has one.
    void playAtkSE() const;
    /// Shows the cast, once: later calls do nothing.
    void doSkill() {
        if (!std::exchange(done_, true) && playback_) playback_->start();
    }
    /// Whether its showing has begun.
    bool done() const { return done_; }

    /// Rolls one buff for each of its receivers, who are reckoned from this cast's caster.
    void triggerBuff(const BuffData& buff, const SkillValue& hit);

private:
    const SkillRules& rules() const { return skill_->rules(); }
    std::vector<FightHero*> chooseTargets();
    /// Computes one hit at these targets and gives its record; none when there are no targets.
    const SkillValue* initValue(std::span<FightHero* const> targets);
    void offerBuff(const BuffData& buff, FightHero* receiver);
    void triggerAbility(const SkillValue& hit);

    Battlefield& field_;
    FightItem& user_;
    const HeroSkill* skill_;
    /// How many abilities have granted a stage skill; it multiplies the values and the buffs' stacks.
    std::int32_t multiple_;
    /// Made afresh for every cast.
    std::optional<HitFormula> formula_;
    std::optional<CastPlayback> playback_;
    std::vector<SkillValue> skillValues_;
    std::vector<FightHero*> targets_;
    Point origin_;
    Point targetPos_;
    bool needAction_ = false;
    bool done_ = false;
};

}
