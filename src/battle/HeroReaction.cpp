/*
 * Plays what a hit does to its target: hurt, dodge, knock-up and death. Poses and flights run on
 * separate timers, each with a counter that makes an outdated timer do nothing. The step is held
 * under hurtId_ while hits are due or a pose lasts, and under flyId_ during a flight. Death goes
 * through dying, fading and vanishing, and waits for a flight to land before it fades.
 */
#include "battle/HeroReaction.h"

#include <algorithm>
#include <utility>

#include "battle/Battlefield.h"
#include "battle/BuffEvent.h"
#include "model/hero/FightHeroModel.h"

namespace veyra {
namespace {

/// The eases of the screen's tweens, which are cubic.
double easeIn(double ratio) {
    // Halfway through, this gives 0.125 and easeOut() gives 0.875.
    return ratio * ratio * ratio;
}

double easeOut(double ratio) {
    return 1 - easeIn(1 - ratio);
}

double ratioOf(Micros elapsed, Micros length) {
    return static_cast<double>(elapsed) / static_cast<double>(length);
}

}

HeroReaction::HeroReaction(Battlefield& field, FightHero& hero)
    : field_(field), hero_(hero), hurtId_("hurt_" + hero.fightId()), flyId_(hero.fightId() + "fly") {}

void HeroReaction::strike(Pose pose) {
    // A new pose also drops a fade that was waiting for the landing, so a cancelled death doesn't
    // resume when the hero comes down.
    flyCallback = nullptr;
    pose_ = pose;
    ++poses_;
}

template <void (HeroReaction::*End)()>
void HeroReaction::strikeFor(Pose pose, Micros length) {
    strike(pose);
    field_.timeline.after(length, [this, struck = poses_] {
        if (struck == poses_) (this->*End)();
    });
}

void HeroReaction::setHurtCount(int count) {
    hurtCount_ = std::max(count, 0);
    if (hurtCount_ > 0) field_.actionController.addAction(hurtId_);
}

void HeroReaction::takeHit(const SkillValue::Entry& entry, bool damaging) {
    // Counted down before anything else, so that the last hit finds zero in checkHurtCount().
    setHurtCount(hurtCount_ - 1);
    if (died_) return hero_.checkHeroHp();
    if (damaging && !entry.dodged) {
        doHurt();
        if (entry.fly && !hero_.hero().immune) fly();
        return;
    }
    if (entry.dodged) doDodge();
    checkHurtCount();
}

void HeroReaction::doDodge() {
    if (inFlyIng_) return;
    // Read before hopStart_ changes: a dodge during an earlier hop goes on from where the figure
    // is instead of jumping back.
    hopFrom_ = figureOffset().x;
    hopStart_ = field_.timeline.now();
    field_.presenter->dodged(hero_);
}

void HeroReaction::doDied() {
    if (died_) return;
    // Set first, so that a repeated call can't remove the hero or count the death twice.
    died_ = true;
    field_.clock.removeHero(hero_);
    // Death may come with no hits due, so it has to hold the step itself.
    field_.actionController.addAction(hurtId_);
    field_.hits.add(indexOf(hero_.team()), hero_.pos());
    field_.presenter->deathStarted(hero_);
    strikeFor<&HeroReaction::fadeOnceLanded>(Pose::Dying, timing::kDeath);
    if (field_.heroController.selectHero == &hero_) field_.focusOn(nullptr);
}

void HeroReaction::cancelDeath() {
    died_ = false;
    strike(Pose::Standing);
    releaseIfSettled();
}

void HeroReaction::releaseIfSettled() {
    if (hurtCount_ == 0 && pose_ == Pose::Standing) field_.actionController.removeAction(hurtId_);
}

Point HeroReaction::figureOffset() const {
    const Micros now = field_.timeline.now();
    if (inFlyIng_) {
        // Up with an easing out in half the time, down with an easing in in the other half.
        const Micros half = timing::kKnockUp / 2;
        // A quarter of the way through the flight the rise is easeOut(0.5) = 0.875 of the height,
        // and at three quarters it is 0.875 again on the way down.
        const Micros elapsed = now - flyStart_;
        const double rise =
            elapsed < half ? easeOut(ratioOf(elapsed, half)) : 1 - easeIn(std::min(1.0, ratioOf(elapsed - half, half)));
        return {0, -kKnockUpHeight * rise};
    }
    if (!hopStart_) return {};
    // Back with an easing out, then forward to the place with an easing in.
    const double back = -facing(hero_.team()) * kDodgeDistance;
    const Micros elapsed = now - *hopStart_;
    if (elapsed < timing::kDodgeHop)
        return {hopFrom_ + (back - hopFrom_) * easeOut(ratioOf(elapsed, timing::kDodgeHop)), 0};
    if (elapsed < 2 * timing::kDodgeHop) {
        return {back * (1 - easeIn(ratioOf(elapsed - timing::kDodgeHop, timing::kDodgeHop))), 0};
    }
    return {};
}

void HeroReaction::doHurt() {
    if (hero_.showHp() <= 0) return hero_.checkHeroHp();
    // Under-attack buffs count once for each hurt, not for each hit.
    if (inAction()) return;
    strikeFor<&HeroReaction::endHurt>(Pose::Hurt, timing::kHurt);
    hero_.buffs().checkBuff(BuffEvent::Trigger_UnderAttack);
    // The buffs just checked may have killed the hero, and its dying pose has then replaced the
    // hurt one.
    if (!died_) field_.presenter->hurtStarted(hero_);
}

void HeroReaction::endHurt() {
    strike(Pose::Standing);
    field_.presenter->hurtEnded(hero_);
    checkHurtCount();
}

void HeroReaction::checkHurtCount() {
    if (hurtCount_ == 0) hero_.checkHeroHp();
}

void HeroReaction::fly() {
    inFlyIng_ = true;
    flyStart_ = field_.timeline.now();
    hopStart_.reset();
    field_.actionController.addAction(flyId_);
    field_.presenter->knockedUp(hero_);
    // A second knock-up in the air starts the flight anew; the first timer then finds a newer
    // number and doesn't land the hero.
    field_.timeline.after(timing::kKnockUp, [this, flight = ++flights_] {
        if (flight == flights_) land();
    });
}

void HeroReaction::land() {
    // Must be cleared before the deferred call below, or fadeOnceLanded() would put itself off
    // again.
    inFlyIng_ = false;
    field_.actionController.removeAction(flyId_);
    field_.presenter->landed(hero_);
    if (const auto deferred = std::exchange(flyCallback, nullptr)) (this->*deferred)();
}

void HeroReaction::fadeOnceLanded() {
    if (inFlyIng_) {
        flyCallback = &HeroReaction::fadeOnceLanded;
        return;
    }
    field_.presenter->fadeStarted(hero_);
    strikeFor<&HeroReaction::vanish>(Pose::Fading, timing::kFade);
}

void HeroReaction::vanish() {
    // releaseIfSettled() lets the step go only in the standing pose, so this has to come before
    // it.
    strike(Pose::Standing);
    // Its icons are hidden before the buffs that death ends take theirs away.
    field_.presenter->vanished(hero_);
    hero_.buffs().clearDispellable();
    field_.presenter->figureHidden(hero_);
    releaseIfSettled();
}

}
