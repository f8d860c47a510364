#pragma once

#include <span>
#include <vector>

namespace veyra {

class FightCalculator;
class FightHero;

/// Decides who acts next and who joins in a combo, and counts the turns of a wave.
class FightClock {
public:
    /// A new wave counts its turns from 0.
    void resetTurns() {
        actionCounts_ = 0;
        turnCount_ = 0;
    }
    /// Puts a hero on the clock, unless it is on it already.
    void pushHero(FightHero& hero);
    /// A revived hero joins at the end.
    void addHero(FightHero& hero);
    void removeHero(FightHero& hero);
    /// Takes every hero off the clock.
    void release() { heroes_.clear(); }
    /// Every hero on the clock gathers speed from nothing, its start speed counting for its first turn.
    void start();
    /// In the order of the last choice, the revived at the end.
    std::span<FightHero* const> heroes() const { return heroes_; }

    /// The heroes that the guide has forced to act, or else the one that is due and its combo partners.
    std::vector<FightHero*> getNextActionHeros(FightCalculator& calculator);

    /// A hero or a pet has cast. A turn is as many casts as there are heroes on the clock.
    void addActionCount();
    int turnCount() const { return turnCount_; }
    /// All casts so far, of all waves.
    int actionsTaken() const { return actionsTaken_; }

private:
    std::vector<FightHero*> checkPriorHeros();

    std::vector<FightHero*> heroes_;
    int actionCounts_ = 0;
    int turnCount_ = 0;
    int actionsTaken_ = 0;
};

}
