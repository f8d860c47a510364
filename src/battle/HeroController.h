#pragma once

#include <array>
#include <vector>

#include "battle/Team.h"

namespace veyra {

class FightHero;

/// The heroes of both sides by slot, and the one that the player has tapped.
class HeroController {
public:
    /// An empty slot holds null.
    using Side = std::vector<FightHero*>;

    const Side& side(Team team) const { return sides_[indexOf(team)]; }
    void setSide(Team team, Side heroes) { sides_[indexOf(team)] = std::move(heroes); }
    /// Null for a slot that is empty or that the side doesn't have.
    FightHero* at(Team team, int slot) const;

    /// Visits the heroes of a side in slot order.
    template <class Visit>
    void forEach(Team team, Visit visit) const {
        for (FightHero* hero : side(team)) {
            if (hero) visit(*hero);
        }
    }

    bool hasDead(Team team) const;
    /// Whether the side has lost. A defender in reserve still counts, an attacker in reserve doesn't.
    bool fallen(Team team) const;

    FightHero* selectHero = nullptr;

private:
    std::array<Side, 2> sides_;
};

}
