/*
 * Runs a hero's turn as a chain of timeline callbacks. doAction() either plays a forced entrance
 * or lets the buffs act, picks a skill and hands it to cast(), which computes it at once; the
 * walk, the routine and the way back only show the result. The turn is registered under id_ with
 * the action controller, and actionFinish() takes it off again. Each path must therefore end there
 * with actionStart set, or the step goes on waiting for this hero.
 */
#include "battle/HeroAction.h"

#include <utility>

#include "battle/Battlefield.h"
#include "battle/BuffEvent.h"
#include "model/hero/FightHeroModel.h"

namespace veyra {

HeroAction::HeroAction(Battlefield& field, FightHero& hero, const FightHeroModel& model)
    : field_(field),
      hero_(hero),
      normalAtk_(hero, field.rules.skill(model.normalAtk ? model.normalAtk->id : ""), 1, field.guide),
      skill_(field, hero, normalAtk_),
      id_(hero.fightId()) {
    initSkills(model);
}

/// The listed skills that the hero has learnt, in the model's order.
void HeroAction::initSkills(const FightHeroModel& model) {
    // curSkill_, priorSkill_ and the caster point into skills_, so the list must not grow or
    // shrink after construction.
    for (const auto& skill : model.skills) {
        if (skill.lv > 0) skills_.emplace_back(hero_, field_.rules.skill(skill.id), skill.lv, field_.guide);
    }
}

void HeroAction::schedule(Micros delay) {
    field_.actionController.addAction(id_);
    field_.timeline.after(delay, [this] { doAction(); });
}

void HeroAction::doAction() {
    // Registered here as well as in schedule(), because startAttack() begins a pet's turn by
    // calling this directly.
    field_.actionController.addAction(id_);
    // An entrance uses up the whole turn: no buffs are checked and no skill is chosen. Each flag
    // is cleared as it is read, so the next turn is an ordinary one.
    if (std::exchange(hasZhaoEffect, false)) return enter(Entrance::Flash);
    if (std::exchange(hasSummonEffect, false)) return enter(Entrance::Summon);
    if (std::exchange(hasflyEffect, false)) return flyAppear();

    curSkill_ = nullptr;
    hero_.buffs().checkBuff(BuffEvent::Trigger_AtOnce);
    hero_.buffs().checkBuff(BuffEvent::Trigger_BeforeAttack);
    actionStart = true;
    const Choice choice = checkSkill();
    curSkill_ = choice.skill;
    field_.presenter->actionStarted(hero_);
    // A hero that can't act, or has nothing to cast, still finishes its turn, so its action count
    // and its after-attack buffs move on.
    if (choice.skill && hero_.canAction()) return cast(choice);
    actionFinish();
}

void HeroAction::forceCast(ForcedCast cast) {
    priorAction_ = true;
    priorSkill_ = nullptr;
    // With no listed skills priorSkill_ stays null; checkSkill() then chooses as usual, but the
    // forced targets still apply.
    setPriorSkill(0);
    forcedCast_ = std::move(cast);
}

void HeroAction::setPriorSkill(std::size_t index) {
    if (index < skills_.size()) priorSkill_ = &skills_[index];
}

void HeroAction::forceEntrance(Entrance entrance) {
    priorAction_ = true;
    hasZhaoEffect = entrance == Entrance::Flash;
    hasSummonEffect = entrance == Entrance::Summon;
    hasflyEffect = entrance == Entrance::Drop;
}

bool HeroAction::takePriorAction() {
    if (priorAction_) isPriorIng_ = true;
    return std::exchange(priorAction_, false);
}

std::optional<HeroAction::ForcedCast> HeroAction::takeForcedCast() {
    // checkSkill() reads isPriorIng_ before the cast gets here and clears it, so the skill must be
    // chosen before its targets are.
    if (!forcedCast_ || !isPriorIng_) return std::nullopt;
    isPriorIng_ = false;
    return std::exchange(forcedCast_, std::nullopt);
}

void HeroAction::enter(Entrance entrance) {
    // The flash or the summoning is under way on the figure before the hero leaves the reserve.
    field_.presenter->entranceStarted(hero_, entrance);
    hero_.setAfk(false);
    if (entrance == Entrance::Summon) field_.presenter->summonLanded(hero_);
    field_.timeline.after(entrance == Entrance::Flash ? timing::kFlashEntrance : timing::kSummonEntrance, [this] {
        // Entrances skip the part of doAction() that sets this, and without it actionFinish()
        // would return at once.
        actionStart = true;
        actionFinish();
    });
}

void HeroAction::flyAppear() {
    hero_.setAfk(false);
    field_.presenter->entranceStarted(hero_, Entrance::Drop);
    field_.timeline.after(timing::kDrop, [this] { field_.presenter->dropLanded(hero_); });
    field_.timeline.after(timing::kDrop + timing::kAppear, [this] {
        actionStart = true;
        actionFinish();
    });
}

HeroAction::Choice HeroAction::checkSkill() {
    isSkill = false;
    // The forced skill is tested for neither cooldown, silence nor roots. If the hero can't act it
    // is kept, not used up.
    if (priorSkill_ && isPriorIng_ && hero_.canAction()) {
        isSkill = true;
        return {std::exchange(priorSkill_, nullptr), true};
    }
    const auto inReach = [this](const HeroSkill& skill) {
        return skill.model().standSkill || hero_.stats()[UnitProperty::Roots] == 0;
    };
    if (hero_.stats()[UnitProperty::Silence] == 0) {
        // The last listed skill has precedence: if the first and third of three are ready, the
        // third is cast. A skill that revives is passed over while its side has nobody to bring
        // back.
        for (auto skill = skills_.rbegin(); skill != skills_.rend(); ++skill) {
            const bool useful = !skill->rules().revives() || !field_.ai.getRebarthTargets(hero_.team()).empty();
            if (skill->ready() && inReach(*skill) && useful) {
                isSkill = true;
                return {&*skill, true};
            }
        }
    }
    // Roots rule out the normal attack too unless it is cast standing, and then the turn has no
    // skill at all.
    return {inReach(normalAtk_) ? &normalAtk_ : nullptr, false};
}

void HeroAction::checkSkillCds() {
    if (isSkill) return;
    for (auto skill = skills_.rbegin(); skill != skills_.rend(); ++skill) skill->delCD();
}

void HeroAction::cast(Choice choice) {
    field_.clock.addActionCount();
    cast_ = &skill_;
    skill_.initSkill(*choice.skill);
    checkSkillCds();
    choice.skill->reset();
    hero_.checkAbility(AbilityTrigger::RoundPropertyChange);
    if (Player* player = field_.summonerOf(hero_.team())) player->checkSkillCds();

    // Tested only now, so a cast that found no target has still reset its skill and ticked the
    // cooldowns, the summoner's included.
    if (!cast_->needAction()) return actionFinish();
    if (!choice.listed) return startAttack();
    field_.presenter->skillCharged(hero_);
    field_.timeline.after(timing::kSkillCharge, [this] { startAttack(); });
}

void HeroAction::startAttack() {
    const SkillModel& skill = cast_->skill().model();
    if (skill.isSkill) field_.presenter->showSkillName(hero_, skill);
    if (skill.standSkill) {
        atkCallback = &HeroAction::endAttack;
        playRoutine();
    } else {
        atkCallback = &HeroAction::returnToSlot;
        field_.presenter->approachStarted(hero_, cast_->walkUp());
        field_.timeline.after(timing::kMove, [this] { playRoutine(); });
    }
    // The pet acts alongside its owner, not after it, and holds the step under its own id.
    if (FightHero* pet = hero_.pet(); pet && pet->stats().hp() > 0) pet->action().doAction();
    if (skill.isSkill) field_.presenter->voiceDue(hero_, skill);
}

void HeroAction::playRoutine() {
    const SkillRules& skill = cast_->skill().rules();
    field_.presenter->routineStarted(hero_, skill.routine);
    cast_->playAtkSE();
    field_.timeline.after(lengthOf(skill.routine), [this] {
        if (const auto next = std::exchange(atkCallback, nullptr)) (this->*next)();
    });
    // The strike and the end of the routine are separate timers. The cast is captured by value
    // because actionFinish() may have cleared cast_ before the strike is due.
    field_.timeline.after(skill.usesAttackDelay ? hero_.figure().atkDelay : hero_.figure().skillDelay,
                          [cast = cast_] { cast->doSkill(); });
}

void HeroAction::returnToSlot() {
    field_.presenter->returnStarted(hero_);
    field_.timeline.after(timing::kMove, [this] { endAttack(); });
}

void HeroAction::endAttack() {
    field_.presenter->attackEnded(hero_);
    actionFinish();
}

void HeroAction::actionFinish() {
    if (!std::exchange(actionStart, false)) return;
    cast_ = nullptr;
    field_.presenter->actionFinished(hero_);
    --field_.actionHeros;
    hero_.add(UnitProperty::ActionCount, 1);
    hero_.stats().setNextActionTurn();
    hero_.buffs().checkBuff(BuffEvent::Trigger_AfterAttack);
    // Comes last, so the step is still held while the after-attack buffs run.
    field_.actionController.removeAction(id_);
}

}
