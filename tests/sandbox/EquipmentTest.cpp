/*
 * Tests the commands that put on, strengthen, enchant and unseal equipment, each time against the
 * role that the server has stored afterwards. The fixture grants a new role four pieces and lists
 * its heroes; heroes and pieces alike are named by id and serial, joined with an underscore. The
 * helpers read the role anew on each call, so no check sees an old state. Direct edits of the role
 * only prepare a case, such as a stock of gold or a sealed piece.
 */
#include <gtest/gtest.h>

#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

class EquipmentServerTest : public ::testing::Test {
protected:
    EquipmentServerTest() {
        box.editRole([](Role& role) {
            for (const auto* piece : {"70001", "70005", "70002", "70003"}) role.grant(piece, 1);
        });
        const auto role = box.role();
        for (const auto& [id, serials] : role.get(section::Hero, "heros").members()) {
            // Heroes are stored by id and then by serial, so two heroes with the same id become
            // two entries.
            for (const auto& [serial, record] : serials.members()) heroes_.push_back(id + "_" + serial);
        }
    }

    std::string piece(const std::string& id) {
        const auto role = box.role();
        // Takes the first serial under the id, which is enough because the fixture grants one
        // piece of each.
        return id + "_" + role.get(section::Equip, "equips")[id].members().begin()->key;
    }

    // Hands back the answer itself, not a truth value, so that a test can tell a failed attempt,
    // the number 0, from a refusal.
    Value send(Command command, Value param) { return box.send(session, command, param)["result"][0]; }

    // An empty equip text takes off what the slot holds.
    bool wear(const std::string& hero, const std::string& equip, int index) {
        return send(VeyraRpcTypes::ER_Type_Add, {{"hid", hero}, {"equip", equip}, {"index", index}}).truthy();
    }

    // The piece's iu names the hero who wears it and is empty while the piece is free.
    std::string wearer(const std::string& piece) { return box.role().record(piece)["iu"].toText(); }
    double gold() { return box.role().amount(itemId::Gold); }

    Sandbox box;
    std::string session = box.createRole();
    std::vector<std::string> heroes_;
};

TEST_F(EquipmentServerTest, PutsOnAFreePieceInItsSlotAndTakesItOffAgain) {
    ASSERT_GE(heroes_.size(), 2u);
    const auto& hero = heroes_[0];
    ASSERT_TRUE(wear(hero, piece("70001"), 2));
    // The rarer blade takes the sword's place, and the sword is free again.
    ASSERT_TRUE(wear(hero, piece("70005"), 2));
    EXPECT_EQ(wearer(piece("70001")), "");
    EXPECT_EQ(wearer(piece("70005")), hero);
    // Who wears what is stored twice, in the piece's iu and in the hero's eq slot, so both sides
    // are checked.
    EXPECT_EQ(box.role().record(hero)["eq"][2].toText(), piece("70005"));

    ASSERT_TRUE(wear(hero, "", 2));
    EXPECT_EQ(wearer(piece("70005")), "");
    EXPECT_EQ(box.role().record(hero)["eq"][2].toText(), "");
    // Nothing is left to take off.
    EXPECT_FALSE(wear(hero, "", 2));
}

TEST_F(EquipmentServerTest, RefusesToPutOnWhatIsNotFreeOrDoesNotFit) {
    ASSERT_GE(heroes_.size(), 2u);
    ASSERT_TRUE(wear(heroes_[1], piece("70001"), 2));
    const struct {
        const char* what;
        std::string hero;
        std::string equip;
        int index;
    } cases[] = {
        {"worn by another hero", heroes_[0], piece("70001"), 2},
        {"the wrong slot", heroes_[0], piece("70005"), 1},
        {"not owned", heroes_[0], "70001_999", 2},
        {"not equipment", heroes_[0], heroes_[1], 0},
        {"no such hero", "40001_999", piece("70005"), 0},
        {"a slot out of range", heroes_[0], piece("70005"), -1},
    };
    for (const auto& [what, hero, equip, index] : cases) EXPECT_FALSE(wear(hero, equip, index)) << what;
    // A refused command must leave no trace: the sword stays with its wearer and the blade stays
    // free.
    EXPECT_EQ(wearer(piece("70001")), heroes_[1]);
    EXPECT_EQ(wearer(piece("70005")), "");
}

TEST_F(EquipmentServerTest, StrengthenChargesEachLevelUpToThePlayersLevel) {
    box.editRole([](Role& role) {
        role.grant(itemId::Experience, 100000);
        role.grant(itemId::Gold, 100000);
    });
    const int level = box.role().level();
    // Three levels are bought next, and a piece can't rise above the player's level.
    ASSERT_GE(level, 3);
    const auto blade = piece("70005");

    double before = gold();
    ASSERT_TRUE(send(VeyraRpcTypes::ER_Type_Strengthen, {{"eid", blade}, {"ct", 3}}).truthy());
    // The three levels cost 200, 800 and 1800, which is 200 times the square of the level reached,
    // or 2800 together.
    EXPECT_EQ(before - gold(), 200 + 800 + 1800);
    EXPECT_EQ(box.role().record(blade)["lv"].toInt(), 3);

    // Past the player's level, or without the gold for the whole way, nothing changes.
    before = gold();
    // The blade stands at 3, so this asks for one level too many: a player of level 10 would ask
    // for 8 and reach 11.
    EXPECT_FALSE(send(VeyraRpcTypes::ER_Type_Strengthen, {{"eid", blade}, {"ct", level - 3 + 1}}).truthy());
    EXPECT_FALSE(send(VeyraRpcTypes::ER_Type_Strengthen, {{"eid", blade}, {"ct", 0}}).truthy());
    // Leaves exactly 100 gold, less than even a first level costs.
    box.editRole([](Role& role) { role.charge(itemId::Gold, role.amount(itemId::Gold) - 100); });
    EXPECT_FALSE(send(VeyraRpcTypes::ER_Type_Strengthen, {{"eid", blade}, {"ct", 1}}).truthy());
    EXPECT_EQ(box.role().record(blade)["lv"].toInt(), 3);
    EXPECT_EQ(gold(), 100);
}

TEST_F(EquipmentServerTest, EnchantSpendsAStoneAndStopsAtTheLastRank) {
    const auto blade = piece("70005");
    const auto charm = piece("70003");
    box.editRole([&](Role& role) { role.grant("67008", 40); });

    int successes = 0, failures = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        // The first value of mac counts the enchanting steps of the piece; the second is its seal.
        const auto before = box.role().record(blade)["mac"][0].toInt();
        const auto result = send(VeyraRpcTypes::ER_Type_Enchant, {{"eid", blade}});
        const auto after = box.role().record(blade)["mac"][0].toInt();
        if (result.isNumber() && result.toInt() == 1) {
            ++successes;
            EXPECT_EQ(after, before + 1);
        } else {
            // Anything but the numbers 1 and 0 would be a refusal, which must not happen while
            // stones are left.
            ASSERT_TRUE(result.isNumber() && result.toInt() == 0);
            ++failures;
            EXPECT_EQ(after, before);
        }
    }
    // Both outcomes have to occur within the twenty attempts, or one of the branches above has
    // checked nothing.
    EXPECT_GT(successes, 0);
    EXPECT_GT(failures, 0);
    // Every attempt costs one stone, whether it succeeds or not: 40 less 20 leaves 20.
    EXPECT_EQ(box.role().amount("67008"), 20);

    // A piece without skills takes no stone; three skills allow eighteen steps.
    EXPECT_FALSE(send(VeyraRpcTypes::ER_Type_Enchant, {{"eid", charm}}).truthy());
    // Eighteen steps are six for each of the three skills. They are written directly, so the limit
    // is tested without depending on luck.
    box.editRole([&](Role& role) { role.editRecord(blade).set("mac", Value::array({18, 0})); });
    EXPECT_FALSE(send(VeyraRpcTypes::ER_Type_Enchant, {{"eid", blade}}).truthy());
    EXPECT_EQ(box.role().amount("67008"), 20);
}

TEST_F(EquipmentServerTest, OpeningASealClearsTheLockOfAnOwnedSealedPieceOnly) {
    const auto blade = piece("70005");
    const auto mac = [&] { return box.role().record(blade)["mac"]; };
    // The piece has no seal as granted, so there is nothing to open.
    EXPECT_FALSE(send(VeyraRpcTypes::ER_Type_OpenSeal, {{"eid", blade}}).truthy());

    // A second value other than 0 seals the piece; the 7 steps beside it show whether opening
    // touches anything else.
    box.editRole([&](Role& role) { role.editRecord(blade).set("mac", Value::array({7, 3})); });
    EXPECT_FALSE(send(VeyraRpcTypes::ER_Type_OpenSeal, {{"eid", "70005_999"}}).truthy());
    EXPECT_FALSE(send(VeyraRpcTypes::ER_Type_OpenSeal, {{"eid", ""}}).truthy());
    EXPECT_EQ(mac(), Value::array({7, 3}));

    EXPECT_TRUE(send(VeyraRpcTypes::ER_Type_OpenSeal, {{"eid", blade}}).truthy());
    // Only the seal is cleared and the seven steps remain. With the seal at 0, a second opening is
    // refused.
    EXPECT_EQ(mac(), Value::array({7, 0}));
    EXPECT_FALSE(send(VeyraRpcTypes::ER_Type_OpenSeal, {{"eid", blade}}).truthy());
}

}
}
