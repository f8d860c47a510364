#pragma once

#include <deque>
#include <optional>

#include "battle/BattlePresenter.h"
#include "screens/battle/FightNewBeeManager.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/NewbeeDialogue.h"
#include "screens/guide/NewbeeGuide.h"

namespace veyra {

/// A guide's script for one battle, read from the guide's battle steps: dialogues before the first action, then one
/// step at a time, each fired by one of the battle's hooks.
class ScriptedBattle : public FightScript {
public:
    explicit ScriptedBattle(std::string_view guideId);
    ~ScriptedBattle() override;

    void begin(Battle& battle) override;
    bool playOpening() override;
    bool interruptStep() override;
    void checkIntoAfk() override;
    void checkDelayTurn() override;
    std::int32_t checkHeroHp(FightHero& hero, std::int32_t upHp) override;
    bool checkSkillCD(const HeroSkill& skill) override;

    /// The step whose hook is awaited, or none once all have run.
    const std::optional<FightStepData>& current() const { return current_; }
    /// The guide that scripts the battle, and its steps as it lists them.
    const GuideData& guideData() const { return guideData_; }
    const std::vector<std::string>& stepList() const { return stepList_; }
    /// The dialogues still to play before the battle acts, and after it, which stays empty.
    const std::deque<std::string>& dialogue_on_str() const { return dialogueOnStr_; }
    const std::deque<std::string>& dialogue_on_end() const { return dialogueOnEnd_; }
    /// The steps that wait their turn after the current one.
    const std::deque<FightStepData>& ingEvents() const { return ingEvents_; }
    /// True while a step is current.
    bool isOperate() const { return current_.has_value(); }
    const Ref<NewbeeDialogue>& dialogue() const { return dialogue_; }
    const Ref<NewbeeGuide>& guide() const { return guide_; }

protected:
    void init() override;

private:
    void setIngEvent();
    void stepComplete();
    /// The step's heroes: those in the battle's clock whose hero id the step names.
    std::vector<FightHero*> getTargetHero() const;
    /// The first hero in the clock that the step forces to act, if any.
    FightHero* getUserHero() const;
    bool onWave() const;
    void runEffect(FightHero& hero);
    /// Takes the hero out of play.
    void intoAfk(FightHero& hero);
    /// Flags the hero to act next, with an entrance in place of a skill: the summon flash, its summon animation, or
    /// a drop from above.
    void outAfk(FightHero& hero);
    void outSummon(FightHero& hero);
    void outFly(FightHero& hero);
    void bringBack(FightHero& hero, Entrance entrance);
    void priorAction();
    void fightOver();
    void showGuide();
    void nextGuide();
    void playGuide(const std::string& stepId);
    void startDialogueWithHero(const std::string& dialogueId, std::function<void()> then);
    /// Plays the dialogues of that status one after another, then raises its completion; false when it has none.
    bool playDialogue(std::string_view status);

    std::string guideId_;
    GuideData guideData_;
    std::vector<std::string> stepList_;
    Battle* battle_ = nullptr;
    Ref<NewbeeDialogue> dialogue_;
    Ref<NewbeeGuide> guide_;
    std::deque<std::string> dialogueOnStr_;
    /// Stays empty: the steps of the battle's end are not collected.
    std::deque<std::string> dialogueOnEnd_;
    std::deque<FightStepData> ingEvents_;
    std::optional<FightStepData> current_;
    std::deque<std::string> targetValue_;
    /// Shown before the battle's next step.
    std::string actionDialogue_;
    std::string guideDialogue_;
    std::string guideAction_;
};

}
