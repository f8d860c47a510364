/*
 * Tests of what heroes wear and where they sit, sent as commands to a sandbox server. Wearing is
 * stored on both sides, in the hero's slots and in the piece's record, and the tests check that
 * the two agree after a replacement and stay as they were after a refusal. The seat test moves a
 * hero between two summoners' teams and tries to displace a summoner's own hero in several ways.
 */
#include <gtest/gtest.h>

#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

class HeroServerTest : public ::testing::Test {
protected:
    HeroServerTest() {
        box.editRole([](Role& role) {
            // One piece of each id, so a serial never has to be chosen between copies.
            for (const auto* piece : {"70001", "70005", "70002", "70003"}) role.grant(piece, 1);
        });
        const auto role = box.role();
        const auto heroes = role.get(section::Hero, "heros").members();
        for (const auto& [id, serials] : heroes) {
            // Flattens the nested id and serial maps into names such as "40010_1", in the order
            // the section gives them.
            for (const auto& [serial, record] : serials.members()) heroes_.push_back(id + "_" + serial);
        }
    }

    // Turns an item id into the full name of the first piece of that id. The role must own one, as
    // begin() is read without a check.
    std::string piece(const std::string& id) {
        const auto role = box.role();
        return id + "_" + role.get(section::Equip, "equips")[id].members().begin()->key;
    }

    // The position in the list is the slot, and an empty text stands for a slot without a piece.
    bool wear(const std::string& hero, Value equips) {
        return box
            .send(session, VeyraRpcTypes::ER_Type_Add_All, {{"hid", hero}, {"equips", std::move(equips)}})["result"][0]
            .truthy();
    }

    // The piece's own record names the hero that wears it; the empty text means that it is free.
    std::string wearer(const std::string& piece) { return box.role().record(piece)["iu"].toText(); }

    Sandbox box;
    std::string session = box.createRole();
    std::vector<std::string> heroes_;
};

TEST_F(HeroServerTest, ReplacedPiecesBecomeFree) {
    ASSERT_GE(heroes_.size(), 2u);
    const auto& hero = heroes_[0];
    ASSERT_TRUE(wear(hero, Value::array({"", piece("70002"), piece("70001"), ""})));
    EXPECT_EQ(wearer(piece("70001")), hero);

    // The worn armour stays; the sword makes way for the rarer blade.
    ASSERT_TRUE(wear(hero, Value::array({"", piece("70002"), piece("70005"), ""})));
    EXPECT_EQ(wearer(piece("70001")), "");
    EXPECT_EQ(wearer(piece("70005")), hero);
    EXPECT_EQ(wearer(piece("70002")), hero);
    // The other side of the link: the hero's slot 2 names the new piece, just as the piece names
    // the hero.
    EXPECT_EQ(box.role().record(hero)["eq"][2].toText(), piece("70005"));
}

TEST_F(HeroServerTest, RefusesPiecesThatAreNotFreeOrDoNotFit) {
    ASSERT_GE(heroes_.size(), 2u);
    // Makes 70001 unavailable for the first case below. A list of three slots is accepted, whereas
    // five are refused.
    ASSERT_TRUE(wear(heroes_[1], Value::array({"", "", piece("70001")})));
    const struct {
        const char* what;
        Value equips;
    } cases[] = {
        {"worn by another hero", Value::array({"", "", piece("70001"), ""})},
        {"the wrong slot", Value::array({"", piece("70005"), "", ""})},
        {"not owned", Value::array({"", "", "70001_999", ""})},
        {"not equipment", Value::array({heroes_[1], "", "", ""})},
        {"too many slots", Value::array({"", "", "", "", ""})},
        {"no list", Value(piece("70005"))},
    };
    // Piece 70005 fits slot 2, as the test above shows, so sending it in slot 1 fails for the slot
    // alone. No case may change a wearer, which the two checks after the loop confirm.
    for (const auto& [what, equips] : cases) EXPECT_FALSE(wear(heroes_[0], equips)) << what;
    EXPECT_EQ(wearer(piece("70001")), heroes_[1]);
    EXPECT_EQ(wearer(piece("70005")), "");
}

TEST_F(HeroServerTest, ASeatChangeMovesTheHeroButNeverASummonersOwn) {
    // Fetches the team anew at each call; first and second below are snapshots from before any
    // move.
    const auto seats = [this](const char* summoner) { return box.role().get(section::Form, "form")[summoner]; };
    const auto first = seats("250001");
    const auto second = seats("250002");
    // The first summoner's own hero sits on seat 1; another hero of its team is moved to the second's empty seat.
    const auto ownFirst = first[1].toText();
    std::string moved;
    int from = -1;
    for (int seat = 0; seat < 5; ++seat) {
        // Notes the seat and reads it in one expression. The loop has no break, so with several
        // candidates the last one is moved.
        if (first[seat].truthy() && first[seat].toText() != ownFirst) moved = first[from = seat].toText();
    }
    int empty = -1;
    // Stops at the first empty seat; -1 remains if the team is full, which the assertion below
    // catches.
    for (int seat = 0; seat < 5 && empty < 0; ++seat) {
        if (!second[seat].truthy()) empty = seat;
    }
    ASSERT_FALSE(moved.empty());
    ASSERT_GE(empty, 0);
    const auto seat = [this](const char* summoner, int index, const std::string& hero) {
        return box
            .send(session, VeyraRpcTypes::HR_Type_Form,
                  {{"sid", summoner}, {"hidx", index}, {"hid", hero}})["result"][0]
            .truthy();
    };
    ASSERT_TRUE(seat("250002", empty, moved));
    EXPECT_EQ(seats("250002")[empty].toText(), moved);
    // The hero is moved, not copied: its old seat is empty afterwards.
    EXPECT_EQ(seats("250001")[from].toText(), "");

    EXPECT_FALSE(seat("250001", 1, moved)) << "over the summoner's own hero";
    // Picks a seat other than the one just filled: 1 if that was 0, otherwise 0.
    EXPECT_FALSE(seat("250002", empty == 0 ? 1 : 0, ownFirst)) << "the own hero away from its summoner";
    EXPECT_FALSE(seat("250009", 0, moved)) << "a summoner not owned";
    // A team has the seats 0 to 4, so 5 is the first index out of range.
    EXPECT_FALSE(seat("250001", 5, moved)) << "no such seat";
    EXPECT_EQ(seats("250001")[1].toText(), ownFirst);

    // The empty text empties a seat, but not the one of the summoner's own hero.
    EXPECT_TRUE(seat("250002", empty, ""));
    EXPECT_EQ(seats("250002")[empty].toText(), "");
    EXPECT_FALSE(seat("250001", 1, ""));
    EXPECT_EQ(seats("250001")[1].toText(), ownFirst);
}

}
}
