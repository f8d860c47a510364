/*
 * Tests the commands that open and fill the grooves of relics, and those that inlay and reset
 * runes. Each test grants the role what it needs, sends commands and then reads the role again, so
 * that what was saved is checked along with the reply. The fixture's send returns just the first
 * result, which makes a refusal show as a value that isn't truthy, with no error code to compare.
 */
#include <gtest/gtest.h>

#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

class RelicServerTest : public ::testing::Test {
protected:
    Value send(Command command, const Value& param) { return box.send(session, command, param)["result"][0]; }

    void edit(const std::function<void(Role&)>& change) { box.editRole(change); }

    /// The starting role's first Winter Sceptre.
    std::string piece() {
        // The first key under 580001 decides which piece the tests work on. The commands want
        // table id and key joined: key 0 would give "580001_0". The text is empty when the role
        // owns none.
        const auto role = box.role();
        const auto pieces = role.get(section::ExcEquip, "soulWepons")["580001"].members();
        return pieces.empty() ? "" : "580001_" + std::string(pieces.front().key);
    }

    // -1 is a groove that is still closed, 0 one that is open but holds no gem, and a larger
    // number is the level it has been raised to.
    int inlaid(int groove) {
        const auto role = box.role();
        return role.record(piece())["stone"][groove].toInt();
    }

    Sandbox box;
    std::string session = box.createRole();
};

TEST_F(RelicServerTest, AGrooveOpensOnceAtItsPrice) {
    // Enough for groove 1, which costs one. The stone that is left is too few for groove 2, which
    // the refusals below rely on.
    edit([](Role& role) { role.grant(itemId::GrooveStones, 2); });
    EXPECT_TRUE(send(VeyraRpcTypes::OR_Type_Slotting, {{"idx", piece()}, {"remark", 1}}).truthy());
    EXPECT_EQ(inlaid(1), 0);
    EXPECT_EQ(box.role().amount(itemId::GrooveStones), 1);

    // Open already, too few stones, no such groove, not a piece of the player's.
    for (const auto& param : {Value{{"idx", piece()}, {"remark", 1}}, Value{{"idx", piece()}, {"remark", 2}},
                              Value{{"idx", piece()}, {"remark", 5}}, Value{{"idx", piece()}, {"remark", "1"}},
                              Value{{"idx", "580001_999"}, {"remark", 2}}, Value{{"idx", "61001_0"}, {"remark", 2}}}) {
        // The groove must be given as a number: "1" as a text is refused like a groove that
        // doesn't exist.
        EXPECT_FALSE(send(VeyraRpcTypes::OR_Type_Slotting, param).truthy()) << param;
    }
    EXPECT_EQ(inlaid(2), -1);
    EXPECT_EQ(box.role().amount(itemId::GrooveStones), 1);
}

TEST_F(RelicServerTest, AGemGoesOnlyIntoItsOpenGrooveAndNotPastThePlayersLevel) {
    edit([](Role& role) {
        role.grant(61001, 5);
        role.grant(61002, 1);
    });
    // A new role is level 1: the first gem raises the groove to level 1, and there it stops.
    EXPECT_TRUE(send(VeyraRpcTypes::OR_Type_Processing, {{"idx", piece()}, {"remark", 0}}).truthy());
    // Four gems are left, so the refusal comes from the level and not from a shortage.
    EXPECT_FALSE(send(VeyraRpcTypes::OR_Type_Processing, {{"idx", piece()}, {"remark", 0}}).truthy());
    EXPECT_FALSE(send(VeyraRpcTypes::OR_Type_Processing, {{"idx", piece()}, {"remark", 1}}).truthy());
    EXPECT_EQ(inlaid(0), 1);
    EXPECT_EQ(inlaid(1), -1);
    EXPECT_EQ(box.role().amount(61001), 4);
    // The gem of the other kind was there all along, and must not be spent in place of the first.
    EXPECT_EQ(box.role().amount(61002), 1);
}

TEST_F(RelicServerTest, OneUniversalGemFillsEveryOpenGrooveBelowThePlayersLevel) {
    const auto sceptre = piece();
    edit([&](Role& role) {
        role.grant(61006, 2);
        role.grant(itemId::Experience, 100);
        // Covers the cases in one piece: a groove that is already raised, two that are open and
        // empty, and two that are closed.
        role.editRecord(sceptre).set("stone", Value::array({3, 0, -1, 0, -1}));
    });
    // Stops the test here if the experience table changes, since the expectations below are worked
    // out for level 3.
    ASSERT_EQ(box.role().level(), 3);
    EXPECT_TRUE(send(VeyraRpcTypes::OR_Type_ProcessOrg, {{"idx", piece()}}).truthy());
    // One gem pays for all three grooves: 3 becomes 4, both zeros become 1, and the closed ones
    // stay at -1.
    EXPECT_EQ(box.role().amount(61006), 1);
    EXPECT_EQ(inlaid(0), 4);
    EXPECT_EQ(inlaid(1), 1);
    EXPECT_EQ(inlaid(2), -1);
    EXPECT_EQ(inlaid(3), 1);

    // With nothing left below the level, nothing is spent.
    edit([&](Role& role) { role.editRecord(sceptre).set("stone", Value::array({6, -1, -1, -1, -1})); });
    EXPECT_FALSE(send(VeyraRpcTypes::OR_Type_ProcessOrg, {{"idx", piece()}}).truthy());
    EXPECT_EQ(box.role().amount(61006), 1);
}

TEST_F(RelicServerTest, AResetTakesItsPriceAndGivesTheInlaidPointsBack) {
    const auto runes = [&](Command command, const Value& param) {
        return box.send(session, command, param)["result"][0];
    };
    const auto points = [&] { return box.role().amount(itemId::RunePoints); };
    // Four points are just enough for the four inlays that succeed, three of 460001 and one of
    // 460003. None is left over to blur the refund.
    edit([](Role& role) {
        role.grant(itemId::RunePoints, 4);
        role.grant(itemId::Diamonds, 100);
    });
    EXPECT_FALSE(runes(VeyraRpcTypes::FR_Type_Reset, Value::object()).truthy()) << "nothing is inlaid";
    for (int groove = 0; groove < 3; ++groove)
        ASSERT_TRUE(runes(VeyraRpcTypes::FR_Type_Inlay, {{"fid", "460001"}}).truthy());
    EXPECT_FALSE(runes(VeyraRpcTypes::FR_Type_Inlay, {{"fid", "460001"}}).truthy())
        << "every groove of the row is inlaid";
    ASSERT_TRUE(runes(VeyraRpcTypes::FR_Type_Inlay, {{"fid", "460003"}}).truthy()) << "past the milestone of three";
    EXPECT_EQ(points(), 0);

    // Read after the inlays, so that the difference of 50 is the price of the reset alone.
    const double diamonds = box.role().amount(itemId::Diamonds);
    ASSERT_TRUE(runes(VeyraRpcTypes::FR_Type_Reset, Value::object()).truthy());
    // All four points return, so the reset refunds in full and charges diamonds only.
    EXPECT_EQ(points(), 4);
    EXPECT_EQ(box.role().amount(itemId::Diamonds), diamonds - 50);
    EXPECT_TRUE(box.role().get(section::Fuwen, "fuwen").members().empty());
}

}
}
