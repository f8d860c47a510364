#pragma once

#include <optional>
#include <vector>

#include "battle/BattlePresenter.h"
#include "battle/Team.h"

namespace veyra {

class FightClock;
class FightHero;

/// The heroes of both sides by slot, and the one that the player has tapped.
class HeroController {
public:
    /// An empty slot holds null.
    using Side = std::vector<FightHero*>;

    const Side& side(Team team) const { return team == Team::Attacker ? atkHero_ : defHero_; }
    void setSide(Team team, Side heroes) { (team == Team::Attacker ? atkHero_ : defHero_) = std::move(heroes); }
    /// Null for a slot that is empty or that the side doesn't have.
    FightHero* at(Team team, int slot) const;

    /// Visits the heroes of a side in slot order.
    template <class Visit>
    void forEach(Team team, Visit visit) const {
        for (FightHero* hero : side(team)) {
            if (hero) visit(*hero);
        }
    }

    /// Starts the clock of a wave: the living of both sides join, attackers first and in reserve too, and gather
    /// speed from nothing.
    void resetClock(FightClock& clock) const;
    /// Lost once no attacker is alive and out of reserve, else won once no defender is alive (one in reserve still
    /// counts); none while both sides fight on.
    std::optional<Outcome> checkHero() const;
    /// Takes the dispellable buffs off every hero of both sides, attackers first.
    void clearBuffs() const;

    FightHero* selectHero = nullptr;

private:
    Side atkHero_;
    /// Those of the current wave.
    Side defHero_;
};

}
