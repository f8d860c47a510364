/*
 * Runs a wave as a chain of steps on the battle's own timeline, with phase_ passing control
 * between the methods. runUntil begins a step that is due, finishes one that has nothing left to
 * wait for, and otherwise runs the next timed event. nextAction gives the step to the first taker:
 * a player's action, then a stage skill, then a turn of the clock. actionFinish makes the next
 * step due or ends the wave.
 */
#include "battle/Battle.h"

#include <limits>
#include <utility>

#include "battle/Battlefield.h"
#include "model/fight/FightFormat.h"

namespace veyra {
namespace {

/// A wave that reaches this many turns is lost, even if the last defender falls in the same step.
constexpr int kTurnLimit = 30;

/// Turns count only casts, so a wave in which nobody can ever cast again is lost after this many steps in a row.
constexpr int kIdleStepLimit = 1000;

}

Battle::Battle(Ref<const FightFormat> format, BattlePresenter* presenter, BattleGuide* guide)
    : format_(std::move(format)), field_(std::make_unique<Battlefield>(format_->seed(), presenter, guide)) {}

Battle::~Battle() = default;

void Battle::advance(double seconds) {
    const Micros limit = time() + toMicros(seconds);
    // Time jumps to the limit only if no hold stopped the run. If a hold stops an advance from 2.0
    // to 2.1 seconds at 2.03, time stays at 2.03 and the next call counts on from there.
    if (runUntil(limit)) field_->timeline.skipTo(limit);
}

void Battle::runToEnd() {
    runUntil(std::numeric_limits<Micros>::max());
}

StepHold Battle::holdStep() const {
    return field_->actionController.hold();
}

StepHold Battle::holdStep(std::string_view prefix) const {
    return field_->actionController.hold(prefix);
}

void Battle::skillReady(int slot) {
    if (Player* attacker = field_->player; attacker && !format_->isAuto()) {
        attacker->skillReady(slot, false);
    }
}

bool Battle::selectHero(Team team, int slot) {
    FightHero* hero = field_->heroController.at(team, slot);
    if (format_->isAuto() || !hero || !hero->canSellect()) return false;
    field_->focusOn(hero);
    return true;
}

void Battle::clearSelection() {
    field_->focusOn(nullptr);
}

void Battle::resume() {
    if (phase_ == Phase::WithGuide) phase_ = Phase::StepDue;
}

int Battle::actionHeros() const {
    return field_->actionHeros;
}

std::span<FightHero* const> Battle::clockHeroes() {
    return field_->clock.heroes();
}

/// False if a hold has stopped it. All that can change a result holds a pending id, so nothing is due while a
/// finished step is held, and the length of the hold can't matter.
bool Battle::runUntil(Micros limit) {
    while (true) {
        if (phase_ == Phase::StepDue) {
            nextAction();
        } else if (phase_ == Phase::InStep && pendingCount() == 0 && field_->actionHeros <= 0) {
            if (field_->actionController.held()) return false;
            actionFinish();
        } else if (!field_->timeline.runNext(limit)) {
            return true;
        }
    }
}

void Battle::nextAction() {
    if (waitsForGuide(&BattleGuide::interruptStep)) return;
    // Read only between steps, so a win asked for during a step waits until that step has
    // finished.
    if (std::exchange(fightOver_, false)) return fightComplete(Outcome::Won);

    phase_ = Phase::InStep;
    field_->actionHeros = 0;
    actionsBeforeStep_ = field_->clock.actionsTaken();
    for (Player* player : field_->players()) {
        if (player && format_->isAuto()) player->checkAutoSkill();
    }
    // The first player that acts has the step to itself; the other one, the stage skills and the
    // clock wait for a later step.
    for (Player* player : field_->players()) {
        if (player && player->doAction()) return;
    }
    for (Player* player : field_->players()) {
        if (player && player->checkStageSkill()) return;
    }
    clockTurn();
}

void Battle::clockTurn() {
    for (Player* player : field_->players()) {
        if (player) player->retryPassedOver();
    }
    for (FightHero* hero : field_->clock.heroes()) hero->checkAbility(AbilityTrigger::RoundPropertyChange);
    field_->guide.checkDelayTurn();

    const std::vector<FightHero*> actors = field_->clock.getNextActionHeros(field_->calculator);
    // Set before the actors are scheduled, because runUntil may finish the step once this count
    // and the pending ids are both at 0.
    field_->actionHeros = static_cast<std::int32_t>(actors.size());
    const bool combo = actors.size() > 1;
    Micros delay = 0;
    for (FightHero* actor : actors) {
        actor->action().isCombo = combo;
        // Actors of a combo start one gap apart: three of them start at 0, 1 and 2 times
        // kComboGap.
        actor->action().schedule(delay);
        delay += timing::kComboGap;
    }
    if (combo && (format_->fightType() != FightType::FIGHTTYPE_PVE || actors.front()->team() == Team::Attacker)) {
        field_->presenter->comboStarted(actors);
    }
}

void Battle::actionFinish() {
    field_->casts.clear();
    // One cast on the clock sets the count of idle steps back to 0.
    idleSteps_ = field_->clock.actionsTaken() == actionsBeforeStep_ ? idleSteps_ + 1 : 0;
    phase_ = Phase::StepDue;
    // A win that has been asked for skips the tests below, so the turn limit can't make it a loss;
    // nextAction reports it.
    if (fightOver_) return;

    if (turnCount() >= kTurnLimit) return stageFinish(Outcome::Lost);
    if (const std::optional<Outcome> outcome = field_->heroController.checkHero()) return stageFinish(*outcome);
    if (idleSteps_ >= kIdleStepLimit) stageFinish(Outcome::Lost);
}

// The phase is set before the hook runs, so a resume() from inside the hook counts: it makes the
// step due, and returning true leaves it so. Until then runUntil runs only timed events.
bool Battle::waitsForGuide(bool (BattleGuide::*hook)()) {
    phase_ = Phase::WithGuide;
    if ((field_->guide.*hook)()) return true;
    phase_ = Phase::StepDue;
    return false;
}

}
