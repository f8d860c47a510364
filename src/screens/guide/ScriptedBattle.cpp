/*
 * Runs the script of a guided battle: it makes heroes leave, return, cast or stop losing health at
 * set moments, with dialogues and pointed taps between. init sorts the steps into opening
 * dialogues and battle events, and the events become current_ one after another. The check methods
 * compare the battle with current_, apply its effect and move on through stepComplete. Effects do
 * not show their dialogue or tap themselves: they leave its id in a slot, which interruptStep
 * plays, and the battle resumes when that ends. begin has to supply the battle first, as onWave
 * fails without it.
 */
#include "screens/guide/ScriptedBattle.h"

#include <algorithm>
#include <cmath>

#include "battle/Battle.h"
#include "battle/FightHero.h"
#include "model/hero/FightHeroModel.h"
#include "support/Numbers.h"
#include "ui/Controls.h"

namespace veyra {

ScriptedBattle::ScriptedBattle(std::string_view guideId) : guideId_(guideId) {}

void ScriptedBattle::init() {
    dialogue_ = make<NewbeeDialogue>();
    guide_ = make<NewbeeGuide>();
    guideData_ = GuideData(guideId_);
    stepList_ = guideData_.stepID;
    for (const auto& id : stepList_) {
        FightStepData step(id);
        if (step.status == FightNewBeeManager::Fight_Status_Str) {
            // Dialogues of several opening steps are joined into one queue in the order of the
            // steps.
            dialogueOnStr_.insert(dialogueOnStr_.end(), step.dialogues.begin(), step.dialogues.end());
        } else if (step.status == FightNewBeeManager::Fight_Status_Ing) {
            ingEvents_.push_back(std::move(step));
        }
    }
    setIngEvent();
}

void ScriptedBattle::begin(Battle& battle) {
    battle_ = &battle;
    FightNewBeeManager::instance().addEventListener(FightNewBeeManager::FightEvent_DialogueStr_Complete, this, [this] {
        if (battle_) battle_->resume();
    });
}

void ScriptedBattle::setIngEvent() {
    // After the last event current_ stays empty, and the check methods then leave the battle
    // alone.
    current_.reset();
    targetValue_.clear();
    if (ingEvents_.empty()) return;
    current_ = std::move(ingEvents_.front());
    ingEvents_.pop_front();
    // showGuide uses this copy up item by item, so the step's own list stays whole.
    targetValue_.assign(current_->targetValue.begin(), current_->targetValue.end());
}

void ScriptedBattle::stepComplete() {
    setIngEvent();
}

bool ScriptedBattle::onWave() const {
    // A true result also promises that current_ and battle_ are set, and the checks that call this
    // first rely on it.
    return current_ && battle_ && current_->stage == battle_->stageCount();
}

std::vector<FightHero*> ScriptedBattle::getTargetHero() const {
    std::vector<FightHero*> heroes;
    if (!current_ || !battle_) return heroes;
    for (FightHero* hero : battle_->clockHeroes()) {
        // The ids are compared as numbers, whereas getUserHero compares them as they are stored.
        if (std::ranges::count(current_->targetHid, parseNumber(hero->hero().hid)) > 0) heroes.push_back(hero);
    }
    return heroes;
}

bool ScriptedBattle::playOpening() {
    return playDialogue(FightNewBeeManager::Fight_Status_Str);
}

bool ScriptedBattle::playDialogue(std::string_view status) {
    const bool atEnd = status == FightNewBeeManager::Fight_Status_End;
    auto& dialogues = atEnd ? dialogueOnEnd_ : dialogueOnStr_;
    // False means that there was nothing to play, and no completion event follows, so the caller
    // has to go on by itself.
    if (dialogues.empty()) return false;
    const auto next = dialogues.front();
    dialogues.pop_front();
    // The callback plays the rest of the queue one by one. With two dialogues, the first end
    // starts the second, and the second end finds the queue empty, hides the box and announces
    // completion. status is captured as a view, so its text must outlive the dialogues.
    startDialogueWithHero(next, [this, status, atEnd] {
        if (playDialogue(status)) return;
        dialogue_->hide();
        FightNewBeeManager::instance().dispatchEventWith(atEnd ? FightNewBeeManager::FightEvent_DialogueEnd_Complete
                                                               : FightNewBeeManager::FightEvent_DialogueStr_Complete);
    });
    return true;
}

// Plays at most one waiting item a call: an action's dialogue first, then a guide's dialogue, then
// a guide's tap. The slot is emptied before its item starts, so the item is not played again. True
// means that the battle is resumed once the item is over, false that nothing was waiting.
bool ScriptedBattle::interruptStep() {
    if (!actionDialogue_.empty()) {
        startDialogueWithHero(std::exchange(actionDialogue_, {}), [this] {
            if (battle_) battle_->resume();
        });
        return true;
    }
    if (!guideDialogue_.empty()) {
        startDialogueWithHero(std::exchange(guideDialogue_, {}), [this] { nextGuide(); });
        return true;
    }
    if (!guideAction_.empty()) {
        playGuide(std::exchange(guideAction_, {}));
        return true;
    }
    return false;
}

void ScriptedBattle::startDialogueWithHero(const std::string& dialogueId, std::function<void()> then) {
    dialogue_->whenComplete(Callback<>(this, std::move(then)));
    dialogue_->startDialogue(dialogueId);
}

void ScriptedBattle::playGuide(const std::string& stepId) {
    guide_->playStep(stepId);
    auto& manager = FightNewBeeManager::instance();
    manager.addEventListener(FightNewBeeManager::FightEvent_Guide_Complete, this, [this](const GuidedTap& tap) {
        // The tapped control acts now, even if it was not ready.
        if (tap.press) tap.press();
        FightNewBeeManager::instance().removeEventListener(FightNewBeeManager::FightEvent_Guide_Complete, this);
        guide_->hide();
        nextGuide();
    });
}

void ScriptedBattle::nextGuide() {
    // The next item is put in its slot before the battle resumes, so that it is there for the
    // following interruptStep.
    if (current_ && current_->targetFun == "showGuide") showGuide();
    if (battle_) battle_->resume();
}

void ScriptedBattle::checkIntoAfk() {
    if (!onWave() || current_->check != "checkIntoAfk") return;
    const auto heroes = getTargetHero();
    if (current_->targetFun == "intoAfk") {
        for (FightHero* hero : heroes) intoAfk(*hero);
    }
    // While no target hero is on the field the step stays current and is tried again at the next
    // check.
    if (!heroes.empty()) stepComplete();
}

void ScriptedBattle::checkDelayTurn() {
    if (!onWave() || current_->check != "checkDelayTurn" || current_->delayTurn != battle_->turnCount()) return;
    const auto heroes = getTargetHero();
    const bool showsGuide = current_->targetFun == "showGuide";
    for (FightHero* hero : heroes) runEffect(*hero);
    // A guide step is not finished here, because showGuide completes it once its items have run
    // out.
    if (!showsGuide && !heroes.empty()) stepComplete();
}

void ScriptedBattle::runEffect(FightHero& hero) {
    const auto& fun = current_->targetFun;
    if (fun == "outAfk") outAfk(hero);
    if (fun == "outSummon") outSummon(hero);
    if (fun == "outFly") outFly(hero);
    if (fun == "priorAction") priorAction();
    if (fun == "fightOver") fightOver();
    if (fun == "showGuide") showGuide();
}

void ScriptedBattle::intoAfk(FightHero& hero) {
    hero.setAfk(true);
}

void ScriptedBattle::outAfk(FightHero& hero) {
    bringBack(hero, Entrance::Flash);
}

void ScriptedBattle::outSummon(FightHero& hero) {
    bringBack(hero, Entrance::Summon);
}

void ScriptedBattle::outFly(FightHero& hero) {
    bringBack(hero, Entrance::Drop);
}

void ScriptedBattle::bringBack(FightHero& hero, Entrance entrance) {
    // Only the first hero of the step brings its dialogue.
    if (!current_->targetDialogue.empty()) actionDialogue_ = std::exchange(current_->targetDialogue, {});
    hero.forceEntrance(entrance);
}

// Reads battle_ and current_ unchecked, so it may be called only after onWave has held.
FightHero* ScriptedBattle::getUserHero() const {
    for (FightHero* hero : battle_->clockHeroes()) {
        if (hero->hero().hid == current_->userHid) return hero;
    }
    return nullptr;
}

void ScriptedBattle::priorAction() {
    FightHero* user = getUserHero();
    // Without the caster on the field neither the cast nor its dialogue takes place.
    if (!user) return;
    user->forceCast(getTargetHero(), current_->skillMapId);
    if (!current_->targetDialogue.empty()) actionDialogue_ = current_->targetDialogue;
}

void ScriptedBattle::fightOver() {
    battle_->setFightOver();
    if (!current_->targetDialogue.empty()) actionDialogue_ = current_->targetDialogue;
    // Guide items still waiting are dropped, which leaves interruptStep just the closing dialogue.
    guideAction_.clear();
    guideDialogue_.clear();
}

void ScriptedBattle::showGuide() {
    // For a dialogue followed by a tap, the first call fills guideDialogue_, the call from
    // nextGuide fills guideAction_, and a third finds nothing left and completes the step.
    if (targetValue_.empty()) return stepComplete();
    const auto item = targetValue_.front();
    targetValue_.pop_front();
    if (familyOf(item) == StepFamily::Dialogue) guideDialogue_ = item;
    if (familyOf(item) == StepFamily::Overlay) guideAction_ = item;
}

// Returns the health change to apply, reckoned from full health, and stops it at the step's
// percentage. With 1000 health and 30 percent the floor is 300: a change of -500 leaves 500 and
// passes unaltered, while -800 would leave 200 and comes back as -700.
std::int32_t ScriptedBattle::checkHeroHp(FightHero& hero, std::int32_t upHp) {
    if (!onWave() || current_->check != "checkHeroHp") return upHp;
    if (std::ranges::count(current_->targetHid, parseNumber(hero.hero().hid)) == 0) return upHp;
    const double max = hero.stats().maxHp();
    const double floor = std::floor(max * current_->targetPercentHp / 100);
    if (max + upHp > floor) return upHp;
    hero.setShowHp(floor);
    // A floor of zero means that the hero is to fall, so no protection is given then.
    if (floor > 0) hero.setTempInvincible(true);
    const auto fun = current_->targetFun;
    if (fun == "priorAction") priorAction();
    if (fun == "fightOver") fightOver();
    // This comes after the effects, since they read current_ and it moves on to the next event
    // here.
    stepComplete();
    return static_cast<std::int32_t>(floor - max);
}

bool ScriptedBattle::checkSkillCD(const HeroSkill& skill) {
    // Unlike the other checks this one does not look at the wave.
    if (!current_ || current_->check != "checkSkillCD") return false;
    // The step waits for the skill with its checkValue to have no cooldown left.
    if (skill.model().checkValue != current_->checkValue || skill.curCD() > 0) return false;
    if (current_->targetFun == "showGuide") showGuide();
    return true;
}

ScriptedBattle::~ScriptedBattle() {
    // What the battle was showing goes with it.
    if (dialogue_) dialogue_->removeFromParent();
    if (guide_) guide_->removeFromParent();
}

}
