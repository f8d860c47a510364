// How a battle's waves begin and end. The steps in between are in Battle.cpp.

#include <utility>

#include "battle/Battle.h"
#include "battle/Battlefield.h"
#include "model/fight/FightFormat.h"
#include "model/hero/FightHeroModel.h"

namespace veyra {

void Battle::start() {
    setUpWave();
    arrive();
}

// Must run before arrive() or moveIntoStage(), which go over the players and heroes that it puts
// in place. The attackers are enlisted for wave 0 alone, and the same units fight on in later
// waves.
void Battle::setUpWave() {
    field_->clock.resetTurns();
    // The presenter hears of the units only when they are complete.
    BattlePresenter* presenter = std::exchange(field_->presenter, &field_->noPresenter);
    if (stageCount_ == 0) enlist(Team::Attacker);
    enlist(Team::Defender);
    field_->presenter = presenter;

    field_->heroController.resetClock(field_->clock);
    // Cleared directly and not through focusOn(), so no focusChanged() is told; waveStarted()
    // stands for it.
    field_->heroController.selectHero = nullptr;
    idleSteps_ = 0;
    presenter->waveStarted();
    field_->guide.checkIntoAfk();
    presenter->heroesPlaced();
}

// An empty place in the wave becomes a null hero, so that slots match places: behind a gap in
// second place, the third hero still has slot 2.
void Battle::enlist(Team team) {
    const FightSide& side = team == Team::Attacker ? format_->atk() : format_->def();
    HeroController::Side heroes;
    bool anyone = false;
    const HeroWave& wave = team == Team::Attacker ? format_->getAtkHeros() : format_->getDefHeros(stageCount_);
    for (const auto& model : wave) {
        const int slot = static_cast<int>(heroes.size());
        heroes.push_back(model ? &FightHero::enlist(*field_, model, team, slot) : nullptr);
        anyone = anyone || model;
    }
    field_->heroController.setSide(team, std::move(heroes));

    const bool attacker = team == Team::Attacker;
    const auto& roleSkills = attacker ? format_->getAtkRoleSkillData() : format_->getDefRoleSkillData();
    Player* summoner = nullptr;
    // A side with no hero gets no summoner, and a defender needs summoner skills as well. The
    // side's pointer is then set to null, which drops the last wave's defending summoner, though
    // the unit itself lives on in `units`.
    if (anyone && (attacker || !roleSkills.empty())) {
        summoner = &field_->create<Player>(team, side.role, roleSkills,
                                           attacker ? format_->getAtkExEquipData() : format_->getDefExEquipData(),
                                           attacker ? format_->getAtkDragon() : format_->getDefDragon());
    }
    (attacker ? field_->player : field_->player2) = summoner;
}

void Battle::arrive() {
    for (Player* player : field_->players()) {
        // The heroes of a side without a summoner are not put into reserve here.
        if (!player) continue;
        player->appear();
        field_->heroController.forEach(player->team(), [this](FightHero& hero) {
            if (!hero.canSellect()) return;
            hero.setAfk(true);
            // The hero can be held by reference until the delay is over, because units live as
            // long as the battle.
            field_->timeline.after(timing::kSummonDelay, [&hero] { hero.zhaohuanEffect(); });
        });
    }
    field_->timeline.after(timing::kArrival, [this] { checkDialogue(); });
    // Both sides have appeared before either rolls its stage skills, the attacker first.
    for (Player* player : field_->players()) {
        if (player) player->initStageSkill();
    }
    field_->presenter->waveCounted();
}

void Battle::moveIntoStage() {
    field_->presenter->walkInStarted();
    field_->timeline.after(timing::kLaterArrival, [this] { checkDialogue(); });
    for (Player* player : field_->players()) {
        // An attacking summoner without a figure rolls stage skills for the first wave only.
        if (player && (player->hasFigure() || player->team() == Team::Defender)) player->initStageSkill();
    }
    field_->presenter->waveCounted();
}

void Battle::checkDialogue() {
    field_->presenter->waveReady();
    waitsForGuide(&BattleGuide::playOpening);
}

void Battle::stageFinish(Outcome outcome) {
    phase_ = Phase::Timed;
    field_->presenter->waveEnded(outcome);
    field_->heroController.clearBuffs();
    Player* attacker = field_->player;
    if (attacker) attacker->recoverSkill();
    // From here on the index names the wave to come; after the last one it equals the number of waves.
    ++stageCount_;

    // With three waves, a win in wave 1 makes the count 2 and the attackers walk on; a win in wave
    // 2 makes it 3 and the fight ends. A loss ends it at any count.
    if (outcome == Outcome::Won && stageCount_ < format_->pveLength()) return moveOutOfStage();
    fightResult(outcome);
}

void Battle::fightResult(Outcome outcome) {
    if (Player* attacker = field_->player; attacker && outcome == Outcome::Lost) {
        attacker->fail();
    }
    field_->timeline.after(timing::kResultDelay, [this, outcome] { fightComplete(outcome); });
}

void Battle::moveOutOfStage() {
    // Stays 0 when no living attacker has a mount, and is one kMountCall however many have.
    Micros wait = 0;
    field_->heroController.forEach(Team::Attacker, [&](const FightHero& hero) {
        if (hero.died() || hero.hero().horseName().empty()) return;
        field_->presenter->mountCalled(hero);
        wait = timing::kMountCall;
    });
    field_->timeline.after(wait, [this] { field_->presenter->walkOutStarted(); });
    // Both delays are timed from now, so this one must include `wait`, or the next wave would be
    // built before the walk-out is over.
    field_->timeline.after(wait + timing::kWalkOut, [this] {
        setUpWave();
        moveIntoStage();
    });
}

void Battle::fightComplete(Outcome outcome) {
    phase_ = Phase::Timed;
    // Set before the presenter is told, so that a battle read from inside fightEnded() has its
    // outcome.
    outcome_ = outcome;
    field_->presenter->fightEnded(outcome);
}

}
