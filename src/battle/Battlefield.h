#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "battle/AI.h"
#include "battle/ActionController.h"
#include "battle/BattleGuide.h"
#include "battle/BattlePresenter.h"
#include "battle/FightClock.h"
#include "battle/FightHero.h"
#include "battle/FightSkill.h"
#include "battle/HeroController.h"
#include "battle/Player.h"
#include "battle/Timeline.h"

namespace veyra {

/// What the units and casts of one battle share. Only the rules see it; the screen and the guide see Battle.
struct Battlefield {
    /// Either may be null.
    Battlefield(std::uint32_t seed, BattlePresenter* givenPresenter, BattleGuide* givenGuide)
        : presenter(givenPresenter ? givenPresenter : &noPresenter),
          guide(givenGuide ? *givenGuide : noGuide),
          calculator(seed, RuleBook::chancePerPoint()) {}
    Battlefield(const Battlefield&) = delete;
    Battlefield& operator=(const Battlefield&) = delete;

    /// A unit lives as long as the battle: a buff still reads its caster after that one's wave is over.
    template <class Unit, class... Args>
    Unit& create(Args&&... args) {
        units.push_back(std::make_unique<Unit>(*this, std::forward<Args>(args)...));
        return static_cast<Unit&>(*units.back());
    }

    /// Computes a stage skill's one cast, which lives until its step ends.
    FightSkill& initSkill(FightItem& caster, const HeroSkill& skill, std::int32_t multiple = 1) {
        FightSkill& cast = casts.emplace_back(*this, caster, skill, multiple);
        cast.startSkill();
        return cast;
    }

    void focusOn(FightHero* hero) {
        heroController.selectHero = hero;
        presenter->focusChanged(hero);
    }

    /// Null for a side without a summoner.
    Player* summonerOf(Team team) const { return team == Team::Attacker ? player : player2; }
    /// Both summoners, the attacker's first, as every step asks them.
    std::array<Player*, 2> players() const { return {player, player2}; }

    BattlePresenter noPresenter;
    BattleGuide noGuide;
    BattlePresenter* presenter;
    BattleGuide& guide;

    RuleBook rules;
    Timeline timeline;
    ActionController actionController;
    FightCalculator calculator;
    HeroController heroController;
    FightClock clock;
    AI ai{heroController, calculator};
    /// The attacker's summoner, for the whole fight.
    Player* player = nullptr;
    /// The defender's, built anew for every wave; null when the defender has no summoner skills.
    Player* player2 = nullptr;
    /// The clock's actors of the step that have not finished yet. A pet's action counts down too, though it was never
    /// counted in, so this may go below 0.
    std::int32_t actionHeros = 0;

    std::vector<std::unique_ptr<FightItem>> units;
    std::deque<FightSkill> casts;
    /// Every hit, change of hit points by a buff and death, in the order shown.
    Checksum hits;
};

}
