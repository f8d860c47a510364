/*
 * Plays whole fights between randomly dealt teams on the sample tables and checks that they end,
 * leave nothing pending and do not depend on the logged-in player's own state. Each test hands
 * dealt data to one helper, which starts a fight, runs it to its end and returns it for its
 * outcome, checksum or time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "battle/Battle.h"
#include "config/GameData.h"
#include "model/GameConfig.h"
#include "model/fight/FightFormat.h"
#include "tests/battle/SampleTables.h"
#include "tests/support/TeamDealer.h"

namespace veyra::testing {
namespace {

class SampleFightsTest : public SampleTables {
protected:
    static std::unique_ptr<Battle> fight(const Value& data) {
        auto battle = std::make_unique<Battle>(make<FightFormat>(data, FightType::FIGHTTYPE_PVP, true));
        battle->start();
        battle->runToEnd();
        return battle;
    }
};

TEST_F(SampleFightsTest, AThousandRandomFightsEndWithNothingPending) {
    int won = 0;
    for (std::uint32_t seed = 0; seed < 1000; ++seed) {
        const auto battle = fight(TeamDealer(seed).deal(0));
        ASSERT_TRUE(battle->outcome()) << seed;
        ASSERT_EQ(battle->pendingCount(), 0) << seed;
        won += battle->outcome() == Outcome::Won;
    }
    // Loose bounds, so that only an engine or a dealer that strongly favours one side fails here.
    EXPECT_GT(won, 100);
    EXPECT_LT(won, 900);
}

TEST_F(SampleFightsTest, AFightIsTheSameWhoeverIsLoggedIn) {
    // A side without a record is where the player's own level and upgrades could creep in.
    Value data = TeamDealer(1).deal(5);
    data.edit("roleInfo").erase("def");
    const std::uint64_t anonymous = fight(data)->checksum();

    Value upgrades;
    for (const Value& row : GameData::getItems("rolePropUp")) upgrades.set(row["id"].toText(), 50);
    GameConfig::instance().role.update({{"exp", 1e6}, {"propUp", upgrades}});
    // Without upgrades in place the equal checksums below would prove nothing.
    ASSERT_FALSE(GameConfig::instance().role.propUp.abilitys().empty());
    EXPECT_EQ(fight(data)->checksum(), anonymous);
}

// A measurement, not a check: run it in an optimised build with --gtest_also_run_disabled_tests.
TEST_F(SampleFightsTest, DISABLED_HeadlessSpeed) {
    std::vector<Value> fights;
    // Dealing comes before the clock starts, so only the fights are timed.
    for (std::uint32_t seed = 0; seed < 2000; ++seed) fights.push_back(TeamDealer(seed).deal(5));
    double shown = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const Value& data : fights) shown += toSeconds(fight(data)->time());
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    // Seconds * 1000 / 2000 fights is taken / 2, so 3 s in all prints 1.5 ms.
    std::cout << taken.count() / 2 << " ms for " << shown / 2000 << " s: " << shown / taken.count() << " times\n";
}

}
}
