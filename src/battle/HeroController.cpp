/*
 * Looks both sides over slot by slot, passing over empty slots, to fill the clock, judge the
 * outcome and clear buffs.
 */
#include "battle/HeroController.h"

#include <algorithm>

#include "battle/FightClock.h"
#include "battle/FightHero.h"

namespace veyra {

FightHero* HeroController::at(Team team, int slot) const {
    // Slot -1 and a slot equal to the side's size both give null.
    return slot >= 0 && slot < std::ssize(side(team)) ? side(team)[static_cast<std::size_t>(slot)] : nullptr;
}

void HeroController::resetClock(FightClock& clock) const {
    clock.release();
    for (const Team team : kTeams) {
        forEach(team, [&clock](FightHero& hero) {
            if (hero.canSellect(true)) clock.pushHero(hero);
        });
    }
    clock.start();
}

std::optional<Outcome> HeroController::checkHero() const {
    const auto fallen = [this](Team team) {
        return std::ranges::all_of(side(team), [team](const FightHero* hero) {
            return !hero || hero->died() || (hero->afk() && team == Team::Attacker);
        });
    };
    // Attackers are judged first, so if both sides have fallen the battle is lost. A side with no
    // heroes counts as fallen.
    if (fallen(Team::Attacker)) return Outcome::Lost;
    if (fallen(Team::Defender)) return Outcome::Won;
    return std::nullopt;
}

void HeroController::clearBuffs() const {
    for (const Team team : kTeams) {
        forEach(team, [](FightHero& hero) { hero.buffs().clearDispellable(); });
    }
}

}
