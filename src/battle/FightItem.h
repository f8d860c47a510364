#pragma once

#include "battle/AbilityList.h"
#include "battle/RuleBook.h"
#include "battle/Team.h"
#include "battle/UnitStats.h"
#include "support/Geometry.h"

namespace veyra {

struct Battlefield;
class FightHero;

/// Anything that casts in a battle: a hero, a pet or a summoner.
class FightItem {
public:
    FightItem(const FightItem&) = delete;
    FightItem& operator=(const FightItem&) = delete;
    virtual ~FightItem() = default;

    /// "hero" and a number of this battle, for a summoner too. What the unit waits for at the barrier is named by it.
    const std::string& fightId() const { return fightId_; }
    Team team() const { return team_; }
    /// The slot on its side. A pet has its owner's, a summoner 0.
    int pos() const { return pos_; }
    /// Where its feet stand while it isn't striking: its slot's place on the stage, or beside its owner for a pet.
    Point place() const { return place_; }
    double posX() const { return place_.x; }
    double posY() const { return place_.y; }
    const FigureData& figure() const { return figure_; }

    const UnitStats& stats() const { return stats_; }
    UnitStats& stats() { return stats_; }

    /// The abilities that count when it deals damage.
    virtual const AbilityList& abilities() const = 0;
    /// Itself, unless it is a summoner, which takes neither hits nor buffs.
    virtual FightHero* asHero() { return nullptr; }
    virtual const FightHero* asHero() const { return nullptr; }

protected:
    struct Placement {
        Team team;
        int pos = 0;
        Point place;
    };

    FightItem(Battlefield& field, Placement placement, const BaseStats& base, FigureData figure);

    /// The figure that it shows from now on.
    void setHeroAva(FigureData figure) { figure_ = std::move(figure); }

    Battlefield& field_;
    UnitStats stats_;
    FigureData figure_;

private:
    std::string fightId_;
    Team team_;
    int pos_;
    Point place_;
};

}
