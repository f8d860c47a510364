/*
 * Tests of the mines, which a role searches, fights for, garrisons and is paid for by mail. A
 * mine's stored type follows that path: 0 when free, 2 once searched, 4 while held. The commands
 * build on each other, so take() runs the whole sequence for tests that begin with a held mine.
 * The chances of meeting or losing to a rival are set to 0 or 1 to make every outcome certain.
 * Time is moved by hand, and a command is then sent before the effect is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sandbox/server/FightData.h"
#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

class MiningServerTest : public ::testing::Test {
protected:
    MiningServerTest() {
        box.editRole([](Role& role) {
            // Grants the difference to the total that level 13 needs: if that were 5000 and the
            // role held 200, it would get 4800. This level opens 440001 and 440002 but not 440003,
            // which several tests rely on.
            role.grant(itemId::Experience,
                       experienceFor(role.content(), "roleExp", 13) - role.amount(itemId::Experience));
            // Starts with an empty mailbox, so tests can count mails from zero and take the first
            // as their own.
            role.edit(section::Private, "waitingMail") = Value::object();
        });
        // Chance decides nothing unless a test asks it to.
        setChances(0, 0);
    }

    Value send(Command command, const Value& param = Value::object()) {
        return box.send(session, command, param)["result"][0];
    }
    bool succeeds(Command command, const Value& param = Value::object()) { return send(command, param).truthy(); }

    // Reads the stored mine without sending a command, so fields such as raidAt and raider can be
    // seen as the server keeps them.
    Value mine(std::string_view id) { return box.role().get(section::Private, "mines")[id]; }
    std::string ownHero(std::string_view summoner) { return box.role().heroOf(box.row(summoner)["hero"]); }

    // Attacks with the summoner's own hero in the first seat and four empty ones. An accepted
    // attack answers with the fight as an object, a refused one with a false value.
    Value attack(std::string_view mineId, std::string_view summoner = "250001") {
        return send(VeyraRpcTypes::BR_Type_Pvp_Mining_FightStart,
                    {{"pid", "151001"},
                     {"oreId", mineId},
                     {"sid", summoner},
                     {"hero", Value::array({ownHero(summoner), "", "", "", ""})}});
    }

    double stamina() { return box.role().amount(itemId::Stamina); }
    Value waitingMail() { return box.role().get(section::Private, "waitingMail"); }
    // Gives a null value when there is no mail, since front() must not be called on an empty list.
    Value firstMail() {
        const auto mails = waitingMail();
        return mails.members().empty() ? Value() : mails.members().front().value;
    }
    // The first chance decides whether a search meets a rival instead of guards, the second
    // whether a rival takes a held mine.
    void setChances(double rival, double raid) {
        box.editRule("mining", {{"rivalChance", rival}, {"raidChance", raid}});
    }

    /// Searches, beats and garrisons the mine with the summoner's own hero.
    void take(std::string_view mineId, std::string_view summoner = "250001") {
        // Each step needs the one before it: a fight needs a search, and a garrison needs a won
        // fight. The helper returns void because gtest's fatal assertions leave the function with
        // a plain return.
        ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", mineId}}));
        ASSERT_TRUE(attack(mineId, summoner).isObject());
        ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_TYPE_PVP_MINING_FIGHTEND, {{"win", 1}}));
        ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Defense, garrison(mineId, summoner)));
    }

    // The two lists run in parallel: the team at index 0 of "form" belongs to the summoner at
    // index 0 of "sid".
    Value garrison(std::string_view mineId, std::string_view summoner = "250001") {
        return {{"oreId", mineId},
                {"sid", Value::array({summoner})},
                {"form", Value::array({Value::array({ownHero(summoner), "", "", "", ""})})}};
    }

    Sandbox box;
    std::string session = box.createRole();
};

TEST_F(MiningServerTest, TheMapListsEveryMineAndASearchFindsItsGuards) {
    const auto map = send(VeyraRpcTypes::BR_Type_Pvp_Mining_Init);
    // The map includes 440003 too, although its level keeps it from being searched.
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map["440002"]["kind"], 1);
    EXPECT_EQ(map["440001"]["type"], 0);

    EXPECT_FALSE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", "440003"}}));  // Above the role's level.
    EXPECT_FALSE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", "150001"}}));  // Not a mine.
    ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", "440001"}}));
    const auto searched = send(VeyraRpcTypes::BR_Type_Pvp_Mining_Init)["440001"];
    EXPECT_EQ(searched["type"], 2);
    // Guards are told from a rival by the missing id of the defender.
    EXPECT_FALSE(searched["fd"]["roleInfo"]["def"].has("id"));
    EXPECT_TRUE(searched["fd"]["form"]["def"][0].size() > 0);
}

TEST_F(MiningServerTest, ASearchCostsVigourAndFindsARivalWithTheirOwnTeam) {
    constexpr double vigour = 5;  // The first figure of the option "miningVigor".
    // Makes the search meet a rival for certain.
    setChances(1, 0);
    const double before = stamina();
    EXPECT_FALSE(
        succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", "440003"}}));  // Refused searches cost nothing.
    EXPECT_EQ(stamina(), before);
    ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", "440001"}}));
    EXPECT_EQ(stamina(), before - vigour);

    const auto fight = send(VeyraRpcTypes::BR_Type_Pvp_Mining_Init)["440001"]["fd"];
    const auto& owner = fight["roleInfo"]["def"];
    EXPECT_TRUE(owner["id"] == "r1001" || owner["id"] == "r1002");
    EXPECT_FALSE(owner["name"].toText().empty());
    EXPECT_TRUE(owner["sid"].truthy());
    std::size_t pieces = 0;
    for (const auto& seat : fight["form"]["def"][0].items()) {
        // Counts the pieces worn in the rival's team that also have a record in the fight's own
        // equipment list. An empty slot, or a piece without a record, adds 0.
        for (const auto& piece : seat["eq"].items()) pieces += fight["equip"]["def"][piece.toText()].isObject();
    }
    EXPECT_GT(pieces, 0u);

    // The guards, when chance says so; and no search without the vigour for it.
    setChances(0, 0);
    ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", "440002"}}));
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pvp_Mining_Init)["440002"]["fd"]["roleInfo"]["def"].has("id"));
    // Leaves 4, one short of what a search costs, so the shortage alone can refuse it.
    box.editRole([](Role& role) { role.charge(itemId::Stamina, role.amount(itemId::Stamina) - 4); });
    EXPECT_FALSE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", "440002"}}));
    EXPECT_EQ(stamina(), 4);
    // It comes back with the stamina, one every six minutes.
    box.setTime(box.now() + 360);
    send(VeyraRpcTypes::BR_Type_Pvp_Mining_Init);
    EXPECT_EQ(stamina(), 5);
    EXPECT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", "440002"}}));
}

TEST_F(MiningServerTest, AHeldMinePaysByMailWhenItsTermIsOver) {
    take("440001");
    // The term is 14400 seconds, four hours. One second before its end the mine is still held and
    // nothing has been mailed; the next second ends it.
    box.setTime(box.now() + 14399);
    EXPECT_EQ(send(VeyraRpcTypes::BR_Type_Pvp_Mining_Init)["440001"]["type"], 4);
    EXPECT_EQ(waitingMail().size(), 0u);

    box.setTime(box.now() + 1);
    // The mine is free again once the term is over, so it has to be searched and won anew.
    EXPECT_EQ(send(VeyraRpcTypes::BR_Type_Pvp_Mining_Init)["440001"]["type"], 0);
    ASSERT_EQ(waitingMail().size(), 1u);
    const auto mail = firstMail();
    EXPECT_EQ(mail["t"], "mail_minePaid_title");
    // One a minute for four hours.
    EXPECT_EQ(mail["ax"], Value::array({Value::array({69001, 240})}));
}

TEST_F(MiningServerTest, ARivalTakesAMineAndIsFoundThereByTheNextSearch) {
    // Has to be set before take(): raidAt and raider are already stored when the garrison has been
    // placed.
    setChances(0, 1);
    take("440001");
    const auto raidAt = mine("440001")["raidAt"].toNumber();
    ASSERT_GE(raidAt, box.now());
    // The raid falls within the term of 14400 seconds, counted from the garrison's start.
    ASSERT_LT(raidAt, box.now() + 14400);
    const auto raider = mine("440001")["raider"];
    const auto holdTime = mine("440001")["holdTime"].toNumber();

    // Ten minutes past the raid. A yield counted up to now instead of up to the raid would be 10
    // too high and fail the count below.
    box.setTime(raidAt + 600);
    EXPECT_EQ(send(VeyraRpcTypes::BR_Type_Pvp_Mining_Init)["440001"]["type"], 0);
    ASSERT_EQ(waitingMail().size(), 1u);
    const auto mail = firstMail();
    EXPECT_EQ(mail["t"], "mail_mineLost_title");
    const auto& words = mail["c"]["mail_mineLost_body"];
    EXPECT_EQ(words["MINE"], "Copper Hollow");
    EXPECT_FALSE(words["RIVAL"].toText().empty());
    // What it had yielded until it was taken, not since.
    EXPECT_EQ(words["COUNT"].toNumber(), std::trunc((raidAt - holdTime) / 60));

    // With the chance of a rival at 0, the search still finds one. The owner therefore comes from
    // the stored raider and not from a new draw.
    setChances(0, 0);
    ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", "440001"}}));
    EXPECT_EQ(send(VeyraRpcTypes::BR_Type_Pvp_Mining_Init)["440001"]["fd"]["roleInfo"]["def"]["id"], raider);
}

TEST_F(MiningServerTest, GivingUpPaysWhatTheMineHasYielded) {
    take("440001");
    // 1859 seconds make 30 whole minutes; the 59 seconds of the unfinished one pay nothing.
    box.setTime(box.now() + 30 * 60 + 59);
    ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_GiveUp, {{"oreId", "440001"}}));
    ASSERT_EQ(waitingMail().size(), 1u);
    EXPECT_EQ(firstMail()["ax"], Value::array({Value::array({69001, 30})}));
}

TEST_F(MiningServerTest, ANullSeatLeavesTheGarrisonsPiecesWhereTheyAre) {
    take("440001");
    std::string piece;
    const auto pieces = box.role().get(section::ExcEquip, "soulWepons")["580001"];
    // Any piece of this id will do, so the loop simply keeps the last one.
    for (const auto& [serial, record] : pieces.members()) {
        piece = "580001_" + serial;
    }
    const auto save = [&](const Value& seats) {
        return box.send(session, VeyraRpcTypes::OR_Type_PutOn,
                        {{"weponTag", "ore"}, {"weponForm", {{"250001", seats}}}})["result"][0];
    };
    ASSERT_TRUE(save(Value::array({piece, ""})).truthy());
    // A function, so that every check reads the form as the latest save left it.
    const auto stored = [&] { return box.role().get(section::Form, "oreWepon")["250001"]; };
    ASSERT_EQ(stored()[0], piece);

    // A null seat means "leave it as it is", so the piece saved before must still be there.
    EXPECT_TRUE(save(Value::array({Value(), Value()})).truthy());
    EXPECT_EQ(stored()[0], piece);
    // Taking it off is said with the empty text.
    EXPECT_TRUE(save(Value::array({"", Value()})).truthy());
    EXPECT_EQ(stored()[0], "");
}

TEST_F(MiningServerTest, OnlyAWonFightLetsTheMineBeGarrisoned) {
    // Nothing was searched, then nothing was won.
    EXPECT_FALSE(attack("440001").truthy());
    ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", "440001"}}));
    EXPECT_FALSE(
        succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_FightStart,
                 {{"pid", "151001"}, {"oreId", "440001"}, {"sid", "250001"}, {"hero", Value::array({"40099_9"})}}));
    EXPECT_TRUE(attack("440001").isObject());
    // The fight has begun but no result has been reported, so the mine is not won yet.
    EXPECT_FALSE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Defense, garrison("440001")));

    ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_TYPE_PVP_MINING_FIGHTEND, {{"win", 1}}));
    // The win counts for the mine it was fought over and opens no other.
    EXPECT_FALSE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Defense, garrison("440002")));
    ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Defense, garrison("440001")));
    EXPECT_EQ(mine("440001")["type"], 4);
    EXPECT_EQ(mine("440001")["sid"], "250001");
    EXPECT_EQ(mine("440001")["holdTime"], box.now());
    // A mine that the role holds can't be searched again.
    EXPECT_FALSE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", "440001"}}));

    // The same summoner can't hold a second mine.
    ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", "440002"}}));
    ASSERT_TRUE(attack("440002").isObject());
    ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_TYPE_PVP_MINING_FIGHTEND, {{"win", 1}}));
    EXPECT_FALSE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Defense, garrison("440002")));
    // The refusal above has not used up the win: another summoner can garrison without a second
    // fight.
    EXPECT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Defense, garrison("440002", "250002")));

    // With every summoner on guard, no more searches.
    box.editRole([](Role& role) {
        // Level 16 opens 440003, so the refusal that follows is due to the lack of a free
        // summoner. The same search succeeds once 440001 is given up and its summoner is free.
        role.grant(itemId::Experience, experienceFor(role.content(), "roleExp", 16) - role.amount(itemId::Experience));
    });
    EXPECT_FALSE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", "440003"}}));
    EXPECT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_GiveUp, {{"oreId", "440001"}}));
    EXPECT_EQ(mine("440001")["type"], 0);
    // The mine is free by now, so there is nothing left to give up.
    EXPECT_FALSE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_GiveUp, {{"oreId", "440001"}}));
    EXPECT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", "440003"}}));
}

TEST_F(MiningServerTest, ALostFightKeepsTheFallenGuardsDown) {
    ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", "440001"}}));
    // The client reports a loss as -1.
    for (const int lost : {-1, 0}) {
        // The second round attacks without a new search, which shows that a loss leaves the mine
        // open to another attempt.
        ASSERT_TRUE(attack("440001").isObject());
        ASSERT_TRUE(succeeds(VeyraRpcTypes::BR_TYPE_PVP_MINING_FIGHTEND,
                             {{"win", lost}, {"defState", {{"hp", Value::array({0, 120, 0, 80})}}}}));
        // The seats' remaining health is stored with the mine and comes back with the map.
        EXPECT_EQ(send(VeyraRpcTypes::BR_Type_Pvp_Mining_Init)["440001"]["defState"]["hp"][1], 120) << lost;
        EXPECT_FALSE(succeeds(VeyraRpcTypes::BR_Type_Pvp_Mining_Defense, garrison("440001"))) << lost;
    }

    const auto again = attack("440001");
    const auto& guards = again["form"]["def"][0];
    // A seat reported with health 0 is sent as 0 instead of a hero, while seat 1, left with 120,
    // still has its guard.
    EXPECT_EQ(guards[0], 0);
    EXPECT_TRUE(guards[1].isObject());
    EXPECT_EQ(guards[2], 0);
}

}
}
