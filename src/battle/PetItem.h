#pragma once

#include <string_view>

#include "battle/FightHero.h"

namespace veyra {

/// A unit that a buff has summoned beside a hero. It is never on the clock and never a target: it attacks whenever
/// its owner does, and takes a share of the damage that reaches its owner.
class PetItem : public FightHero {
public:
    /// Null if the id has no row in "fightPet".
    static PetItem* summon(Battlefield& field, FightHero& owner, std::string_view id);

    PetItem(Battlefield& field, FightHero& owner, const Value& petConfig);

    const FightHero* owner() const override { return &owner_; }
    /// The owner.
    const FightHero& user() const { return owner_; }
    /// Its row in "fightPet".
    const Value& petConfig() const { return petConfig_; }
    /// The share of each loss of its owner's hit points that it takes, at most all of it.
    double absorb() const { return absorb_; }

    /// Takes its share of a loss of hit points and gives the rest. It does so even when dead.
    double absorbeHp(double value);
    /// Its death also ends the buff that summoned it.
    void checkHeroHp() override;

private:
    FightHero& owner_;
    Value petConfig_;
    double absorb_;
};

}
