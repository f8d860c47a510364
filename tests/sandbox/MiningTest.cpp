#include <gtest/gtest.h>

#include "sandbox/server/FightData.h"
#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

class MiningServerTest : public ::testing::Test {
protected:
    MiningServerTest() {
        box.editRole([](Role& role) {
            role.grant(item::Experience, experienceFor(role.content(), "roleExp", 13) - role.amount(item::Experience));
        });
    }

    Value send(int type, const Value& param = Value::object()) {
        return box.send(session, 3, type, param)["result"][0];
    }
    bool succeeds(int type, const Value& param = Value::object()) { return send(type, param).truthy(); }

    Value mine(std::string_view id) { return box.role().get(section::Private, "mines")[id]; }
    std::string ownHero(std::string_view summoner) { return box.role().heroOf(box.row(summoner)["hero"]); }

    Value attack(std::string_view mineId, std::string_view summoner = "250001") {
        return send(32, {{"pid", "151001"},
                         {"oreId", mineId},
                         {"sid", summoner},
                         {"hero", Value::array({ownHero(summoner), "", "", "", ""})}});
    }

    Value garrison(std::string_view mineId, std::string_view summoner = "250001") {
        return {{"oreId", mineId},
                {"sid", Value::array({summoner})},
                {"form", Value::array({Value::array({ownHero(summoner), "", "", "", ""})})}};
    }

    Sandbox box;
    std::string session = box.createRole();
};

TEST_F(MiningServerTest, TheMapListsEveryMineAndASearchFindsItsGuards) {
    const auto map = send(30);
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map["440002"]["kind"], 1);
    EXPECT_EQ(map["440001"]["type"], 0);

    EXPECT_FALSE(succeeds(31, {{"oreId", "440003"}}));  // Above the role's level.
    EXPECT_FALSE(succeeds(31, {{"oreId", "150001"}}));  // Not a mine.
    ASSERT_TRUE(succeeds(31, {{"oreId", "440001"}}));
    const auto searched = send(30)["440001"];
    EXPECT_EQ(searched["type"], 2);
    EXPECT_FALSE(searched["fd"]["roleInfo"]["def"].has("id"));
    EXPECT_TRUE(searched["fd"]["form"]["def"][0].size() > 0);
}

TEST_F(MiningServerTest, OnlyAWonFightLetsTheMineBeGarrisoned) {
    // Nothing was searched, then nothing was won.
    EXPECT_FALSE(attack("440001").truthy());
    ASSERT_TRUE(succeeds(31, {{"oreId", "440001"}}));
    EXPECT_FALSE(
        succeeds(32, {{"pid", "151001"}, {"oreId", "440001"}, {"sid", "250001"}, {"hero", Value::array({"40099_9"})}}));
    EXPECT_TRUE(attack("440001").isObject());
    EXPECT_FALSE(succeeds(34, garrison("440001")));

    ASSERT_TRUE(succeeds(33, {{"win", 1}}));
    EXPECT_FALSE(succeeds(34, garrison("440002")));
    ASSERT_TRUE(succeeds(34, garrison("440001")));
    EXPECT_EQ(mine("440001")["type"], 4);
    EXPECT_EQ(mine("440001")["sid"], "250001");
    EXPECT_EQ(mine("440001")["holdTime"], box.now());
    EXPECT_FALSE(succeeds(31, {{"oreId", "440001"}}));

    // The same summoner can't hold a second mine.
    ASSERT_TRUE(succeeds(31, {{"oreId", "440002"}}));
    ASSERT_TRUE(attack("440002").isObject());
    ASSERT_TRUE(succeeds(33, {{"win", 1}}));
    EXPECT_FALSE(succeeds(34, garrison("440002")));
    EXPECT_TRUE(succeeds(34, garrison("440002", "250002")));

    // With every summoner on guard, no more searches.
    box.editRole([](Role& role) {
        role.grant(item::Experience, experienceFor(role.content(), "roleExp", 16) - role.amount(item::Experience));
    });
    EXPECT_FALSE(succeeds(31, {{"oreId", "440003"}}));
    EXPECT_TRUE(succeeds(36, {{"oreId", "440001"}}));
    EXPECT_EQ(mine("440001")["type"], 0);
    EXPECT_FALSE(succeeds(36, {{"oreId", "440001"}}));
    EXPECT_TRUE(succeeds(31, {{"oreId", "440003"}}));
}

TEST_F(MiningServerTest, ALostFightKeepsTheFallenGuardsDown) {
    ASSERT_TRUE(succeeds(31, {{"oreId", "440001"}}));
    ASSERT_TRUE(attack("440001").isObject());
    ASSERT_TRUE(succeeds(33, {{"win", 0}, {"defState", {{"hp", Value::array({0, 120, 0, 80})}}}}));
    EXPECT_EQ(send(30)["440001"]["defState"]["hp"][1], 120);
    EXPECT_FALSE(succeeds(34, garrison("440001")));

    const auto again = attack("440001");
    const auto& guards = again["form"]["def"][0];
    EXPECT_EQ(guards[0], 0);
    EXPECT_TRUE(guards[1].isObject());
    EXPECT_EQ(guards[2], 0);
}

}
}
