/*
 * Plays through summoner offers, meals, skills and starting teams on a sandbox server, judging the
 * commands by whether their first result is truthy. Stage wins are staged by editing the role, and
 * waiting is done by moving the clock. The order of steps inside a test matters, because each
 * command works on the state the earlier ones left.
 */
#include <gtest/gtest.h>

#include <set>

#include "sandbox/server/RecruitOffer.h"
#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

constexpr double kHour = 3600;

class SummonerServerTest : public ::testing::Test {
protected:
    bool succeeds(Command command, const Value& param = Value::object()) {
        return box.send(session, command, param)["result"][0].truthy();
    }

    // Sets the stage under way by hand, then reports the fight as won. A failed assertion here
    // leaves only this helper, and the calling test runs on.
    void win(int stage) {
        box.editRole([&](Role& role) { role.edit(section::Private, "stageUnderWay") = stage; });
        ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pve_FightEnd, {{"win", 1}}));
    }

    Sandbox box;
    std::string session = box.createRole();
};

TEST_F(SummonerServerTest, AnOfferRunsOutAndComesAgainUntilItIsTaken) {
    const Value maldren{{"sid", "250003"}};
    EXPECT_FALSE(succeeds(VeyraRpcTypes::GI_Type_RoleRecruit, maldren));
    win(150006);
    // The win offers 250003 alone; another summoner stays refused while that offer is open.
    EXPECT_FALSE(succeeds(VeyraRpcTypes::GI_Type_RoleRecruit, {{"sid", "250004"}}));
    box.setTime(box.now() + kHour);
    EXPECT_FALSE(succeeds(VeyraRpcTypes::GI_Type_RoleRecruit, maldren));

    // Winning the same stage again renews the lapsed offer. Once the summoner is taken, a further
    // win offers nothing.
    win(150006);
    EXPECT_TRUE(succeeds(VeyraRpcTypes::GI_Type_RoleRecruit, maldren));
    win(150006);
    EXPECT_TRUE(offeredSummoner(box.role()).isNull());
}

TEST_F(SummonerServerTest, EachMealIsServedOnce) {
    // Hours rise because the clock carries over from one case to the next. Noon is 10:00 plus 7200
    // seconds; having eaten then, the player gets nothing at 13 or 14.
    for (const auto& [hour, served] : {std::pair{11, false}, {12, true}, {13, false}, {14, false}, {18, true}}) {
        box.setTime(Sandbox::startTime() + (hour - 10) * kHour);
        EXPECT_EQ(succeeds(VeyraRpcTypes::AR_Type_RecStrength), served) << hour;
    }
}

TEST_F(SummonerServerTest, ASkillAtThePlayersLevelCostsNothingAndStays) {
    const auto before = box.role().amount(itemId::SkillPoints);
    for (const int index : {0, 3, -1}) {
        EXPECT_FALSE(
            succeeds(VeyraRpcTypes::GI_Type_SummonerSkillUp, {{"sid", "250001"}, {"skillIdx", index}, {"addLv", 1}}))
            << index;
    }
    EXPECT_EQ(box.role().amount(itemId::SkillPoints), before);
}

TEST_F(SummonerServerTest, EverySummonerStartsWithATeamOfItsOwn) {
    const auto role = box.role();
    const auto forms = role.get(section::Form, "form");
    // Shared by all summoners, so a hero seated in a second team fails to insert.
    std::set<std::string> seated;
    for (const auto& [summoner, record] : role.get(section::Role, "summoner").members()) {
        int heroes = 0;
        for (const auto& hero : forms[summoner].items()) {
            // Empty seats are kept as values that are not truthy: a team of three still has five
            // entries.
            if (!hero.truthy()) continue;
            ++heroes;
            EXPECT_TRUE(role.record(hero).isObject()) << hero.toText() << " is not owned";
            EXPECT_TRUE(seated.insert(hero.toText()).second) << hero.toText() << " stands in two teams";
        }
        EXPECT_GE(heroes, 3) << summoner << " has a team of " << heroes;
        EXPECT_EQ(forms[summoner].size(), 5u);
    }
}

}
}
