/*
 * Runs the composing and selling commands of a sandbox server against a bag filled directly
 * through the role. Composing turns shards into a piece, and selling takes an object that maps bag
 * keys to counts. Both are checked in the same way: refused requests must leave the amounts as
 * they were, and accepted ones must change them by an exact sum.
 */
#include <gtest/gtest.h>

#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

class BagServerTest : public ::testing::Test {
protected:
    Value send(Command command, const Value& param) { return box.send(session, command, param)["result"][0]; }

    void give(const Value& id, int count) {
        box.editRole([&](Role& role) { role.grant(id, count); });
    }

    // Builds the bag key of the first owned piece of this kind, as the id, an underscore and the
    // piece's own key. An empty string means that none is owned, which the sale test uses to see
    // whether a piece is gone.
    std::string pieceOf(std::string_view id) {
        const auto role = box.role();
        const auto pieces = role.get(section::Equip, "equips")[id].members();
        return pieces.empty() ? "" : std::string(id) + "_" + pieces.front().key;
    }

    Sandbox box;
    std::string session = box.createRole();
};

TEST_F(BagServerTest, ComposingTakesTheNeedAndNamesWhatItMade) {
    give(60041, 12);
    const auto made = send(VeyraRpcTypes::OR_Type_Comp, {{"id", "60041"}, {"ct", 1}});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.members().front().key, pieceOf("70005"));
    // One composition takes 10 shards, so 12 leave 2, too few for the next attempt.
    EXPECT_EQ(box.role().amount(60041), 2);

    // Too few shards, a hero already owned, a thing that is no shard: nothing happens.
    give(380006, 40);
    // The negative count matters as much as the others: it must not be worked out as a negative
    // cost that adds shards.
    for (const auto& param : {Value{{"id", "60041"}, {"ct", 1}}, Value{{"id", "380006"}, {"ct", 1}},
                              Value{{"id", "60011"}, {"ct", 1}}, Value{{"id", "60041"}, {"ct", -3}}}) {
        EXPECT_FALSE(send(VeyraRpcTypes::OR_Type_Comp, param).truthy()) << param;
    }
    EXPECT_EQ(box.role().amount(60041), 2);
    EXPECT_EQ(box.role().amount(380006), 40);
}

TEST_F(BagServerTest, ASaleWithAnythingAmissSellsNothingAndAPricelessPropStays) {
    give(70001, 1);
    give(70004, 1);
    give(60011, 3);
    const auto sword = pieceOf("70001");
    const auto gold = box.role().amount(itemId::Gold);
    // The first three sales also hold a sword that could be sold, so an unchanged amount of gold
    // shows that a sale is checked as a whole before anything is taken.
    const Value refused[] = {
        Value{{sword, 1}, {"60011_0", 4}},         // more than the stack
        Value{{sword, 1}, {pieceOf("70004"), 1}},  // a piece without a price
        Value{{sword, 1}, {"60031_0", 1}},         // not owned, and no price
        Value{{"70001_999", 1}},                   // not owned
        Value::object(),
    };
    for (const auto& sale : refused) EXPECT_FALSE(send(VeyraRpcTypes::OR_Type_Sold, {{"sell", sale}}).truthy()) << sale;
    EXPECT_EQ(box.role().amount(itemId::Gold), gold);
    EXPECT_FALSE(pieceOf("70001").empty());

    // A worn piece is not for sale.
    box.editRole([&](Role& role) { role.editRecord(sword).set("iu", "40006_1"); });
    EXPECT_FALSE(send(VeyraRpcTypes::OR_Type_Sold, {{"sell", {{sword, 1}}}}).truthy());
    // The mark has to come off again, or the sale below would be refused for the same reason.
    box.editRole([&](Role& role) { role.editRecord(sword).set("iu", ""); });

    EXPECT_TRUE(send(VeyraRpcTypes::OR_Type_Sold, {{"sell", {{sword, 1}, {"60011_0", 2}}}}).truthy());
    // The sword brings 200 and each 60011 brings 40, so this sale pays 280.
    EXPECT_EQ(box.role().amount(itemId::Gold), gold + 200 + 2 * 40);
    EXPECT_TRUE(pieceOf("70001").empty());
    EXPECT_EQ(box.role().amount(60011), 1);

    // A prop without a price stays in the bag, and the rest are sold.
    give(60031, 1);
    EXPECT_FALSE(send(VeyraRpcTypes::OR_Type_Sold, {{"sell", {{"60031_0", 1}}}}).truthy()) << "nothing to sell";
    // Beside something that does sell, the priceless prop no longer spoils the sale: it adds no
    // gold and its amount stays at 1.
    EXPECT_TRUE(send(VeyraRpcTypes::OR_Type_Sold, {{"sell", {{"60011_0", 1}, {"60031_0", 1}}}}).truthy());
    EXPECT_EQ(box.role().amount(itemId::Gold), gold + 200 + 3 * 40);
    EXPECT_EQ(box.role().amount(60011), 0);
    EXPECT_EQ(box.role().amount(60031), 1);
}

}
}
