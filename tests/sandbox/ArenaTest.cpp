/*
 * Plays the arena commands of a sandbox server from the client's side: matching, fighting,
 * reporting the end, buying pools and challenges, unlocking medals and reading the ranking. A
 * match goes through FightMatching, FightStart and FightEnd in that order, and the medal fights
 * have their own start and end. State is kept in the role's arena section between commands, so the
 * tests check both the replies and the stored role. Most amounts are set up by granting or
 * charging the role directly before the first command.
 */
#include <gtest/gtest.h>

#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

class ArenaServerTest : public ::testing::Test {
protected:
    // Unwraps the first result of a reply. The refused commands in these tests yield a value here
    // that is not truthy, so success and refusal can be told apart without reading an error
    // number.
    Value send(Command command, const Value& param = Value::object()) {
        return box.send(session, command, param)["result"][0];
    }
    double amount(std::string_view item) { return box.role().amount(item); }
    Value match() { return box.role().get(section::Arena, "mRec"); }

    Sandbox box;
    std::string session = box.createRole();
};

TEST_F(ArenaServerTest, AMatchTakesOneChallengeAndIsFoughtOnce) {
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_FightStart).truthy()) << "no match is pending";
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_FightEnd, {{"win", 1}}).truthy());

    const double before = amount(itemId::ArenaChallenges);
    // The challenge is paid for the match itself, before any fight starts.
    ASSERT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_FightMatching).truthy());
    EXPECT_EQ(amount(itemId::ArenaChallenges), before - 1);
    // The rival is one of the ranking's robots, under the same id and name.
    const auto rival = match()["roleInfo"]["def"];
    bool ranked = false;
    const auto ranking = send(VeyraRpcTypes::BR_Type_Pvp_Ranking, {{"tag", "rank"}});
    for (const auto& row : ranking["rank"].items())
        ranked = ranked || (row["rid"] == rival["rid"] && row["name"] == rival["name"]);
    // The name must also be filled, because two missing names would compare as equal in the loop
    // above.
    EXPECT_TRUE(ranked && rival["name"].truthy()) << rival["rid"].toText() << " " << rival["name"].toText();
    EXPECT_EQ(match()["roleInfo"]["atk"]["sid"], box.role().get(section::Role, "jjc_us"));
    // This refusal must leave the match pending, or the start that follows would have nothing to
    // fight.
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_FightEnd, {{"win", 1}}).truthy()) << "a match never fought has no end";

    const auto fight = send(VeyraRpcTypes::BR_Type_Pvp_FightStart);
    ASSERT_TRUE(fight["form"]["atk"].isArray());
    EXPECT_TRUE(fight["vTag"].truthy());
    // Starting again is allowed and uses up nothing. The stored video is compared with this second
    // answer, the last one shown to the player.
    const auto shown = send(VeyraRpcTypes::BR_Type_Pvp_FightStart);
    EXPECT_TRUE(shown.truthy()) << "the match stays until its end is reported";

    const auto end = send(VeyraRpcTypes::BR_Type_Pvp_FightEnd, {{"win", 1}});
    // A new role owns no score or coins, so these totals are exactly what one win pays.
    EXPECT_EQ(amount(itemId::ArenaScore), 30);
    EXPECT_EQ(amount(itemId::ArenaCoins), 20);
    EXPECT_EQ(end["awd"][std::string(itemId::ArenaCoins)], 20);
    // The next line takes the first member, so the test must stop here if there is no record.
    ASSERT_EQ(end["video"].members().size(), 1u);
    const auto& [key, record] = end["video"].members()[0];
    EXPECT_EQ(record["win"], 1);
    // The record is the shown fight with the outcome added. With "win" taken out of a copy, the
    // rest must be equal in full, including vTag.
    Value replayed = record;
    replayed.erase("win");
    EXPECT_EQ(replayed, shown) << "the video replays the fight that was shown, from its seed";
    EXPECT_FALSE(match()["form"].isObject()) << "a cleared match has no formations";
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_FightEnd, {{"win", 1}}).truthy()) << "a fight is paid once";

    // The key from the end reply ties three views together: the report list refers to it,
    // Get_Video fetches one record by it, and the "video" tag returns an object indexed by it.
    const auto reports = send(VeyraRpcTypes::BR_Type_Pvp_Ranking, {{"tag", "rep"}});
    ASSERT_TRUE(reports.isArray() && !reports.items().empty());
    EXPECT_EQ(reports[0]["video"], key);
    EXPECT_EQ(reports[0]["v"], rival["name"]) << "the report names the rival as the match did";
    EXPECT_EQ(send(VeyraRpcTypes::BR_Type_Pvp_Get_Video, {{"key", key}})["vTag"], shown["vTag"]);
    EXPECT_EQ(send(VeyraRpcTypes::BR_Type_Pvp_Ranking, {{"tag", "video"}})[key]["win"], 1);
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_Get_Video, {{"key", "0_9"}}).truthy());
}

TEST_F(ArenaServerTest, AFightStartedForAnEarlierMatchDoesNotEndTheNextOne) {
    ASSERT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_FightMatching).truthy());
    ASSERT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_FightStart).truthy());
    // Change drops the match whose fight was started. The new match has not been started itself,
    // so an end reported now must not be paid on the strength of the old start.
    ASSERT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_Change).truthy());
    ASSERT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_FightMatching).truthy());
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_FightEnd, {{"win", 1}}).truthy());
    EXPECT_EQ(amount(itemId::ArenaScore), 0);
}

TEST_F(ArenaServerTest, ALossNeverTakesTheScoreBelowNothing) {
    // With 10 points the loss can take only 10, however much it would cost a richer role. The
    // reply must report that real change, -10, and the coins are paid even for a loss.
    box.editRole([](Role& role) { role.grant(itemId::ArenaScore, 10); });
    ASSERT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_FightMatching).truthy());
    ASSERT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_FightStart).truthy());
    const auto end = send(VeyraRpcTypes::BR_Type_Pvp_FightEnd, {{"win", -1}});
    EXPECT_EQ(amount(itemId::ArenaScore), 0);
    EXPECT_EQ(amount(itemId::ArenaCoins), 5);
    // The result board shows the score that the loss took, with its minus sign.
    EXPECT_EQ(end["awd"][std::string(itemId::ArenaScore)], -10);
}

TEST_F(ArenaServerTest, PoolsAreBoughtAlongTheirChainWithCoinsAndOnlyOwnedOnesChosen) {
    box.editRole([](Role& role) { role.grant(itemId::ArenaCoins, 80); });
    // The role holds 80 coins and this pool costs 60, so the refusal can come only from the
    // missing pool before it.
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_HeroActivate, {{"jdsId", "260102"}}).truthy())
        << "the pool before it is not owned";
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_HeroChoose, {{"jdsId", "260101"}}).truthy()) << "not owned";
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_HeroActivate, {{"jdsId", "260201"}}).truthy()) << "not an arena pool";
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_HeroActivate, {{"jdsId", "260104"}}).truthy())
        << "a pool without heroes";

    EXPECT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_HeroActivate, {{"jdsId", "260101"}}).truthy());
    // The first pool costs 20 (80 to 60) and the second 60 (60 to 0), which leaves nothing for the
    // third.
    EXPECT_EQ(amount(itemId::ArenaCoins), 60);
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_HeroActivate, {{"jdsId", "260101"}}).truthy()) << "bought once";
    EXPECT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_HeroActivate, {{"jdsId", "260102"}}).truthy());
    EXPECT_EQ(amount(itemId::ArenaCoins), 0);
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_HeroActivate, {{"jdsId", "260103"}}).truthy()) << "too few coins";

    EXPECT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_HeroChoose, {{"jdsId", "260102"}}).truthy());
    EXPECT_EQ(box.role().get(section::Arena, "jds_us"), "260102");
    EXPECT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_HeroChoose, {{"jdsId", ""}}).truthy());
    EXPECT_EQ(box.role().get(section::Arena, "jds_us"), "");
}

TEST_F(ArenaServerTest, AMedalIsUnlockedAfterItsParentIsWonAndWonOnlyByAWin) {
    box.editRole([](Role& role) { role.grant(itemId::ArenaCoins, 10); });
    // The 10 coins are still in hand here, and the refused unlock must not spend them, since the
    // unlock of 330001 below uses all of them.
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_Unlock_Honor, {{"mid", "330002"}}).truthy())
        << "its parent is not won";
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_Honor_Fight, {{"mid", "330001"}}).truthy()) << "not unlocked";
    ASSERT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_Unlock_Honor, {{"mid", "330001"}}).truthy());
    EXPECT_EQ(amount(itemId::ArenaCoins), 0);
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_Unlock_Honor, {{"mid", "330001"}}).truthy());

    ASSERT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_Honor_Fight, {{"mid", "330001"}})["form"]["def"].isArray());
    // A loss is a valid end: it closes the fight and leaves the medal at 0, which means unlocked
    // but not won. A win reported afterwards needs a new Honor_Fight first.
    EXPECT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_Honor_End, {{"win", -1}}).truthy());
    EXPECT_EQ(box.role().get(section::Arena, "medal")["330001"], 0);
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_Honor_End, {{"win", 1}}).truthy()) << "no fight is under way";

    ASSERT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_Honor_Fight, {{"mid", "330001"}}).truthy());
    EXPECT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_Honor_End, {{"win", 1}}).truthy());
    EXPECT_EQ(box.role().get(section::Arena, "medal")["330001"], 1);
    // Winning the medal also raises an entry in the role's own section, outside the arena's data.
    EXPECT_EQ(box.role().get(section::Role, "propUp")["400001"], 1);
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_Honor_Fight, {{"mid", "330001"}}).truthy()) << "won once";
    EXPECT_TRUE(send(VeyraRpcTypes::BR_Type_Pvp_Unlock_Honor, {{"mid", "330002"}}).truthy());
}

TEST_F(ArenaServerTest, ChallengesAreBoughtWithDiamondsAndNeededForAMatch) {
    // Charging the current amounts leaves no challenges and exactly 60 diamonds, whatever a new
    // role starts with.
    box.editRole([](Role& role) {
        role.charge(itemId::ArenaChallenges, role.amount(itemId::ArenaChallenges));
        role.charge(itemId::Diamonds, role.amount(itemId::Diamonds) - 60);
    });
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_FightMatching).truthy());
    // A refused match must leave nothing behind that could be started later.
    EXPECT_TRUE(match()["form"].isNull());

    EXPECT_TRUE(send(VeyraRpcTypes::RR_Type_BuyChallenge).truthy());
    // One purchase costs 50 diamonds (60 to 10) and gives 8 challenges. The 10 that remain cannot
    // pay for a second, which must then change neither amount.
    EXPECT_EQ(amount(itemId::ArenaChallenges), 8);
    EXPECT_EQ(amount(itemId::Diamonds), 10);
    EXPECT_FALSE(send(VeyraRpcTypes::RR_Type_BuyChallenge).truthy()) << "too few diamonds";
    EXPECT_EQ(amount(itemId::ArenaChallenges), 8);
}

TEST_F(ArenaServerTest, TheRankingListsEveryoneByScoreAndAnyoneCanBeTested) {
    // The 500 points place the role second of four, so the order by score is tested with others
    // both above and below it.
    box.editRole([](Role& role) { role.grant(itemId::ArenaScore, 500); });
    const auto ranking = send(VeyraRpcTypes::BR_Type_Pvp_Ranking, {{"tag", "rank"}});
    const auto& rows = ranking["rank"].items();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(ranking["info"]["rank"], 2);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(rows[index]["rank"], static_cast<int>(index + 1));
        if (index > 0) {
            // Equal scores are allowed to stand next to each other; only a rising score would
            // break the order.
            EXPECT_GE(rows[index - 1]["score"].toNumber(), rows[index]["score"].toNumber());
        }
        EXPECT_TRUE(rows[index]["hero"].isObject() && !rows[index]["hero"].members().empty()) << index;
    }

    const double challenges = amount(itemId::ArenaChallenges);
    // The rows include the role itself, so a test fight against its own formation must work as
    // well.
    for (const auto& row : rows) {
        const auto fight = send(VeyraRpcTypes::BR_Type_Pvp_Test_Fight, {{"pid", row["rid"]}});
        EXPECT_EQ(fight["roleInfo"]["def"]["rid"], row["rid"]);
        EXPECT_TRUE(fight["form"]["def"].isArray());
    }
    EXPECT_EQ(amount(itemId::ArenaChallenges), challenges) << "a test costs no challenge";
    // An unknown id is refused instead of being given some default rival.
    for (const auto* stranger : {"robot", "250001", ""}) {
        EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_Test_Fight, {{"pid", stranger}}).truthy()) << stranger;
    }
}

}
}
