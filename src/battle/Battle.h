#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "battle/ActionController.h"
#include "battle/BattlePresenter.h"
#include "battle/Team.h"
#include "support/Object.h"

namespace veyra {

struct Battlefield;
class BattleGuide;
class FightFormat;

/// One fight, from its fight data to its outcome, with its own generator, clock and timeline. The same data and the
/// same commands give the same fight, whether a screen advances it frame by frame or it is run through at once.
class Battle {
public:
    /// The presenter and the guide are optional and must outlive the battle. Neither is called before start().
    explicit Battle(Ref<const FightFormat> format, BattlePresenter* presenter = nullptr, BattleGuide* guide = nullptr);
    ~Battle();

    /// Sets up the first wave.
    void start();
    /// Lets game time pass: frame time multiplied by play speed. Time stands still while a finished step is held.
    void advance(double seconds);
    /// Runs on until the fight is over, or a hold or the guide makes it wait.
    void runToEnd();
    StepHold holdStep() const;
    /// The same, waiting under the prefix and the battle's next number.
    StepHold holdStep(std::string_view prefix) const;

    // The player's commands. An automatic fight ignores them.

    /// Queues the skill in one of the attacking summoner's slots, if it is ready.
    void skillReady(int slot);
    /// Makes the hero in that slot the focus target. False, and nothing changes, if it can't be selected.
    bool selectHero(Team team, int slot);
    void clearSelection();

    // For the guide.

    /// Goes on, with the next advance, after BattleGuide has asked to wait.
    void resume();
    /// The battle ends as a win at its next step.
    void setFightOver() { fightOver_ = true; }
    /// The living heroes of both sides, those in reserve included.
    std::span<FightHero* const> clockHeroes();

    // The state.

    const FightFormat& format() const { return *format_; }
    /// By slot; an empty slot holds null.
    std::span<const FightHero* const> heroes(Team team) const;
    /// Null for a side without heroes, and for defenders without summoner skills.
    const Player* player(Team team) const;
    /// The current wave, from 0; once a wave has ended, the next one.
    int stageCount() const { return stageCount_; }
    /// The turns completed in this wave.
    int turnCount() const;
    /// The clock's actors of the step under way that have not finished; a pet's action counts it down as well.
    int actionHeros() const;
    /// Set once the presenter has been told of the end.
    std::optional<Outcome> outcome() const { return outcome_; }
    /// No step runs any more.
    bool isOver() const { return outcome_.has_value(); }
    /// The last defenders as a mining fight reports them: the lists "hp", "cds", "rcd" and "shield". An empty slot
    /// repeats its entry of `storedHps`, the hit points that the mine holds, or else has -1.
    Value defState(const Value& storedHps = {}) const;

    Micros time() const;
    int drawCount() const;
    int pendingCount() const;
    /// Of every draw and hit so far and of the units' present state.
    std::uint64_t checksum() const;

private:
    enum class Phase {
        Timed,  ///< Between waves and after the end: only the timeline runs.
        StepDue,
        InStep,
        WithGuide,
    };

    bool runUntil(Micros limit);

    void setUpWave();
    void enlist(Team team);
    void arrive();
    void moveIntoStage();
    void checkDialogue();

    void nextAction();
    void clockTurn();
    void actionFinish();
    bool waitsForGuide(bool (BattleGuide::*hook)());

    void stageFinish(Outcome outcome);
    void moveOutOfStage();
    /// After the last wave, or a lost one: a beaten summoner shows its defeat, and the end follows a moment later.
    void fightResult(Outcome outcome);
    void fightComplete(Outcome outcome);

    Ref<const FightFormat> format_;
    std::unique_ptr<Battlefield> field_;
    Phase phase_ = Phase::Timed;
    int stageCount_ = 0;
    int idleSteps_ = 0;
    int actionsBeforeStep_ = 0;
    bool fightOver_ = false;
    std::optional<Outcome> outcome_;
};

}
