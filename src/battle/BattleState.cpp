// What can be read of a battle.

#include "battle/Battle.h"
#include "battle/Battlefield.h"

namespace veyra {

// An empty place in the line-up is a null pointer here, since enlist() keeps its slot, so check an
// element before using it.
std::span<const FightHero* const> Battle::heroes(Team team) const {
    return field_->heroController.side(team);
}

const Player* Battle::player(Team team) const {
    return field_->summonerOf(team);
}

int Battle::turnCount() const {
    return field_->clock.turnCount();
}

// The number of entries already in `hp` is the slot in hand, which keeps `storedHps` in step with
// the heroes. An empty slot gives its stored hit points, or -1 if none were stored, and no
// cooldowns, so `hp`, `cds` and `shield` have one entry per slot.
Value Battle::defState(const Value& storedHps) const {
    std::vector<Value> hp, shield, cds, rcd;
    for (const FightHero* hero : heroes(Team::Defender)) {
        const Value& stored = storedHps[std::ssize(hp)];
        const Value absent = stored.isNull() ? -1 : stored;
        hp.push_back(hero ? hero->stats().hp() : absent);
        shield.push_back(hero ? hero->stats()[UnitProperty::UpArmor] : absent);
        cds.push_back(Value::array());
        if (!hero) continue;
        for (const HeroSkill& skill : hero->skills()) cds.back().push(skill.curCD());
    }
    if (const Player* defender = field_->player2) {
        // Slots without a skill are left out, so `rcd` closes up: skills in slots 0 and 2 give two
        // entries.
        for (int slot = 0; slot < Player::kSlotCount; ++slot) {
            if (const RoleSkill* skill = defender->skill(slot)) rcd.push_back(skill->curCD());
        }
    }
    return {{"hp", Value::array(hp)},
            {"cds", Value::array(cds)},
            {"rcd", Value::array(rcd)},
            {"shield", Value::array(shield)}};
}

Micros Battle::time() const {
    return field_->timeline.now();
}

int Battle::drawCount() const {
    return field_->calculator.drawCount();
}

int Battle::pendingCount() const {
    return field_->actionController.pendingCount();
}

// Adds to a copy of `hits`, so reading it changes nothing. The units follow in the order of their
// creation, those of past waves too.
std::uint64_t Battle::checksum() const {
    Checksum state = field_->hits;
    state.add(stageCount_, turnCount(), outcome_ ? static_cast<int>(*outcome_) : 0);
    for (const auto& unit : field_->units) {
        for (int property = 0; property < static_cast<int>(kFirstDerivedProperty); ++property) {
            state.add(unit->stats()[static_cast<UnitProperty>(property)]);
        }
        if (const FightHero* hero = unit->asHero()) {
            state.add(hero->died(), hero->showHp());
            for (const HeroSkill& skill : hero->skills()) state.add(skill.curCD());
        }
    }
    return state.value() ^ field_->calculator.draws().value();
}

}
