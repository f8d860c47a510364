// A FightScene hands what concerns one hero alone to that hero's view.

#include "screens/battle/FightScene.h"
#include "screens/battle/stage/HeroView.h"

namespace veyra {

// Passes each event of a hero's life in battle to the HeroView that viewOf finds for that hero,
// which does the drawing. The handlers hold no state and check no order: they rely on being called
// in the sequence of the battle, such as approach before return. viewOf yields a view that is used
// unchecked, so it must have one for every hero named here. Shaking the stage on a summon's
// landing is the exception that bypasses the views.
void FightScene::actionStarted(const FightHero& hero) {
    viewOf(hero).startAction();
}

void FightScene::showSkillName(const FightHero& hero, const SkillModel& skill) {
    viewOf(hero).announce(skill);
}

// The skill is ignored: the view gets no word of which skill the voice is for.
void FightScene::voiceDue(const FightHero& hero, const SkillModel&) {
    viewOf(hero).speak();
}

void FightScene::approachStarted(const FightHero& hero, Point strikePlace) {
    viewOf(hero).approach(strikePlace);
}

void FightScene::returnStarted(const FightHero& hero) {
    viewOf(hero).returnToPlace();
}

void FightScene::attackEnded(const FightHero& hero) {
    viewOf(hero).endAttack();
}

void FightScene::actionFinished(const FightHero& hero) {
    viewOf(hero).finishAction();
}

void FightScene::afkChanged(const FightHero& hero) {
    viewOf(hero).updateVisibility();
}

void FightScene::entranceStarted(const FightHero& hero, Entrance entrance) {
    viewOf(hero).enter(entrance);
}

void FightScene::summonLanded(const FightHero&) {
    // The whole stage shakes, as for a striking skill in hitEnded, so the hero itself is not
    // needed.
    stage_->strike();
}

void FightScene::dropLanded(const FightHero& hero) {
    viewOf(hero).endDrop();
}

void FightScene::showHpChanged(const FightHero& hero) {
    viewOf(hero).showBlood();
}

void FightScene::armorChanged(const FightHero& hero) {
    viewOf(hero).updateArmor();
}

void FightScene::hurtStarted(const FightHero& hero) {
    viewOf(hero).flinch();
}

void FightScene::hurtEnded(const FightHero& hero) {
    viewOf(hero).endFlinch();
}

void FightScene::knockedUp(const FightHero& hero) {
    viewOf(hero).fly();
}

void FightScene::landed(const FightHero& hero) {
    viewOf(hero).land();
}

void FightScene::dodged(const FightHero& hero) {
    viewOf(hero).dodge();
}

void FightScene::deathStarted(const FightHero& hero) {
    viewOf(hero).die();
}

void FightScene::fadeStarted(const FightHero& hero) {
    viewOf(hero).fade();
}

void FightScene::vanished(const FightHero& hero) {
    viewOf(hero).vanish();
}

void FightScene::figureHidden(const FightHero& hero) {
    viewOf(hero).hide();
}

void FightScene::doRebirth(const FightHero& hero) {
    viewOf(hero).revive();
}

void FightScene::figureChanged(const FightHero& hero) {
    viewOf(hero).changeAva();
}

void FightScene::buffAdded(const FightHero& hero, const BuffData& buff) {
    viewOf(hero).addBuff(buff);
}

// A buff leaves in two calls: this one takes away its state, and buffRemoved takes away the buff
// itself. Keep them apart, since the view has a separate method for each.
void FightScene::buffEnding(const FightHero& hero, const BuffData& buff) {
    viewOf(hero).removeBuffState(buff);
}

void FightScene::buffRemoved(const FightHero& hero, const BuffData& buff) {
    viewOf(hero).removeBuff(buff);
}

// A pet simply stands beside its owner: the flash is the heroes' entrance at a wave's start.
void FightScene::petSummoned(const FightHero& pet) {
    // The call is made for what viewOf itself does; the view it returns is dropped, and no
    // entrance follows.
    viewOf(pet);
}

}
