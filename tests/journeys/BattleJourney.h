#pragma once

#include "battle/Battle.h"
#include "sandbox/server/FightData.h"
#include "screens/battle/FightManager.h"
#include "screens/battle/FightWorld.h"
#include "tests/journeys/Journey.h"
#include "ui/core/QMGameStage.h"

namespace veyra::testing {

/// A journey that watches battles.
class BattleJourney : public Journey {
protected:
    using Journey::Journey;

    /// One side of hand-made fight data: heroes by their rows, knowing all their skills, under a summoner.
    Value side(const std::string& name, const std::string& summoner, const std::vector<int>& heroes) {
        Value seats, skills;
        for (const int id : heroes) {
            seats.push({{"id", std::to_string(id)}, {"exp", 9000}, {"rare", 420004}, {"sk", Value::array({3, 3, 3})}});
        }
        const Value row = sandbox.row(summoner);
        for (const Value& id : row["skills"].items()) skills.set(id.toText(), 1);
        return {{"form", Value::array({seats})},
                {"roleInfo", {{"name", name}, {"sid", summoner}, {"exp", 900000}}},
                {"roleSkill", Value::array({skills})}};
    }

    /// Five against five with combos, a pet, a revival and a hex, on the map of that stage.
    Value fiveAgainstFive(int seed, int stage = 150001) {
        Value attacker = side("Aria", "250001", {40006, 40002, 40010, 40008, 40001});
        attacker.set("exEq", Value::array({Value{{"id", "580001_1"}}}));
        attacker.set("exSkills", Value::array({Value{{"101001", 1}}}));
        attacker.set("dragon", "119997");
        return sandbox::fightData(attacker, side("Brom", "250002", {40005, 40004, 40015, 40009, 40003}), stage, seed);
    }

    /// Throws unless a battle is on the screen.
    static const Battle& battle() {
        const auto world = refAs<FightWorld>(QMGame::gameStage().curWorld());
        if (!world || !world->battle()) throw std::runtime_error("no battle is on the screen");
        return *world->battle();
    }

    void waitForTheEnd() {
        waitUntil(
            "the battle to end", [] { return battle().outcome().has_value(); }, 600);
    }
};

}
