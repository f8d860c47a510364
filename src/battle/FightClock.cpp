/*
 * Keeps the heroes in a list that is sorted again at each regular choice of who acts. Forced
 * heroes come first and leave the order untouched; otherwise the front hero leads and those right
 * behind it may join. Heroes must be on the clock before it starts, because starting sets up the
 * turns of those listed then.
 */
#include "battle/FightClock.h"

#include <algorithm>
#include <tuple>

#include "battle/FightCalculator.h"
#include "battle/FightHero.h"

namespace veyra {
namespace {

constexpr int kComboChance = 50;

/// Within one turn the smaller surplus of speed goes first.
auto rankOf(const FightHero* hero) {
    return std::tuple(hero->stats()[UnitProperty::NextActionTurn], hero->stats()[UnitProperty::ExtraSpeed],
                      hero->team());
}

}

void FightClock::start() {
    for (FightHero* hero : heroes_) {
        hero->stats().reSetTurn();
        hero->stats().setNextActionTurn();
    }
}

void FightClock::pushHero(FightHero& hero) {
    if (std::ranges::find(heroes_, &hero) == heroes_.end()) heroes_.push_back(&hero);
}

void FightClock::addHero(FightHero& hero) {
    pushHero(hero);
}

void FightClock::removeHero(FightHero& hero) {
    std::erase(heroes_, &hero);
}

std::vector<FightHero*> FightClock::getNextActionHeros(FightCalculator& calculator) {
    std::vector<FightHero*> actors = checkPriorHeros();
    if (!actors.empty() || heroes_.empty()) return actors;

    // Stable, so heroes of equal rank keep their order from the last choice and a replay picks the
    // same leader.
    std::ranges::stable_sort(heroes_, {}, rankOf);
    FightHero* leader = heroes_.front();
    actors.push_back(leader);
    // A leader that can't act is returned alone, and no combo is rolled.
    if (!leader->canAction()) return actors;
    // A partner joins however far off its own turn is.
    for (FightHero* partner : heroes().subspan(1)) {
        // The first hero of the other team, or one unable to act, ends the combo before a draw is
        // made; so does the first failed roll.
        if (partner->team() != leader->team() || !partner->canAction()) break;
        if (calculator.random(0, 100) >= kComboChance) break;
        actors.push_back(partner);
    }
    return actors;
}

void FightClock::addActionCount() {
    ++actionsTaken_;
    // The size is read at each cast, so a hero's removal shortens the running turn.
    if (++actionCounts_ < std::ssize(heroes_)) return;
    actionCounts_ = 0;
    ++turnCount_;
}

std::vector<FightHero*> FightClock::checkPriorHeros() {
    std::vector<FightHero*> forced;
    for (FightHero* hero : heroes_) {
        if (hero->action().takePriorAction()) forced.push_back(hero);
    }
    return forced;
}

}
