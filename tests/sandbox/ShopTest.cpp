/*
 * Sends shop commands to a sandbox server as one player and checks both the reply and the role
 * stored behind it. A refusal shows as a first result that is not truthy, so the tests also
 * compare balances to prove that it charged nothing. Funds are put straight into the role, which
 * lets a test stand exactly at a price or one unit below it. The market tests also move the
 * sandbox clock, because the offers depend on the time of day.
 */
#include <gtest/gtest.h>

#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

constexpr int kNormalCard = 60101;
constexpr int kSuperCard = 60102;
// The sandbox clock counts in seconds and starts at 10:00, so two of these hours after the start
// is noon.
constexpr double kHour = 3600;

class ShopServerTest : public ::testing::Test {
protected:
    // Returns only the first slot of the reply's result. The error id lies beside the result, so a
    // test that needs it has to call the sandbox directly.
    Value result(Command command, const Value& param = Value::object()) {
        return box.send(session, command, param)["result"][0];
    }

    // Adds to what the role already has and does not set a total: 29 tokens and then 1 more make
    // 30.
    void give(const Value& id, double count) {
        box.editRole([&](Role& role) { role.grant(id, count); });
    }

    // Must stay above the session, whose initializer already uses the box; members are initialized
    // in the order of their declaration.
    Sandbox box;
    std::string session = box.createRole();
};

TEST_F(ShopServerTest, EveryDrawnCardIsOwnedAndSpareHeroesComeAsFragments) {
    give(kSuperCard, 8);
    for (int draw = 0; draw < 8; ++draw) {
        // Has to be read before the draw: afterwards a hero owned all along and one just drawn
        // both have a record.
        const auto before = box.role();
        const auto drawn = result(VeyraRpcTypes::HR_Type_Buy, {{"type", 1}});
        ASSERT_TRUE(drawn.isArray()) << draw;
        EXPECT_EQ(drawn[0].size(), 5u);
        EXPECT_EQ(drawn[1].size(), 1u);
        const auto after = box.role();
        for (const auto& batch : {drawn[0], drawn[1]}) {
            for (const auto& id : batch.items()) {
                // Ids with a record of their own are told apart from plain items, which are only
                // counted by amount.
                if (after.record(id).isObject()) {
                    // A hero that was there before gave its fragments instead.
                    const auto& row = box.row(configIdOf(id));
                    // Only a hero owned before this draw must appear as fragments, listed under
                    // the fragment id of its row. For a new hero the record itself is the proof.
                    if (!before.heroOf(row["id"]).empty()) {
                        EXPECT_TRUE(drawn[2].has(row["debris"].toText())) << id.toText();
                    }
                } else {
                    EXPECT_TRUE(drawn[2].has(id.toText())) << id.toText();
                    EXPECT_GT(after.amount(id), 0) << id.toText();
                }
            }
        }
    }
    const auto role = box.role();
    EXPECT_EQ(role.amount(kSuperCard), 0);
    // Eight draws of type 1 leave 8 under key "1", and the mission counter has moved by the same
    // 8.
    EXPECT_EQ(role.get(section::Role, "hc_t_ct")["1"].toInt(), 8);
    EXPECT_EQ(role.get(section::Mission, "tagValue")["kbkq"].toInt(), 8);
}

TEST_F(ShopServerTest, ADrawWithoutItsCardOrOfAnUnknownKindIsRefused) {
    give(kNormalCard, 1);
    // Type 1 takes the super card, which this role lacks, and type 2 is no kind of draw. Neither
    // may touch the normal card.
    EXPECT_FALSE(result(VeyraRpcTypes::HR_Type_Buy, {{"type", 1}}).truthy());
    EXPECT_FALSE(result(VeyraRpcTypes::HR_Type_Buy, {{"type", 2}}).truthy());
    EXPECT_EQ(box.role().amount(kNormalCard), 1);
    EXPECT_TRUE(result(VeyraRpcTypes::HR_Type_Buy, {{"type", 0}}).truthy());
    // The single card went with the draw just before, so the same request now fails.
    EXPECT_FALSE(result(VeyraRpcTypes::HR_Type_Buy, {{"type", 0}}).truthy());
    // Four requests were sent but one succeeded, and refused draws do not count.
    EXPECT_EQ(box.role().get(section::Mission, "tagValue")["day_kbkq"].toInt(), 1);
}

TEST_F(ShopServerTest, GoodsAreSoldForTheirPrice) {
    give(itemId::ExchangeToken, 29);
    EXPECT_FALSE(result(VeyraRpcTypes::SR_Type_BuyItem, {{"cid", 50001}}).truthy()) << "one token short";
    give(itemId::ExchangeToken, 1);
    EXPECT_TRUE(result(VeyraRpcTypes::SR_Type_BuyItem, {{"cid", 50001}}).truthy());
    EXPECT_EQ(box.role().amount(itemId::ExchangeToken), 0);
    EXPECT_EQ(box.role().amount(kSuperCard), 1);

    // Tops the purse up to exactly 1000, whatever a new role starts with. The purchase then takes
    // all of it and adds 60 cards to the one bought above: 61.
    give(itemId::Diamonds, 1000 - box.role().amount(itemId::Diamonds));
    EXPECT_TRUE(result(VeyraRpcTypes::SR_Type_BuyItem, {{"cid", 50014}}).truthy());
    EXPECT_EQ(box.role().amount(kSuperCard), 61);
    EXPECT_EQ(box.role().amount(itemId::Diamonds), 0);
    // An item's id instead of a shop row's, no id at all, and text that merely begins with a valid
    // id. The last must not be read as 50001.
    for (const auto& cid : {Value(60101), Value(), Value("50001x")}) {
        EXPECT_FALSE(result(VeyraRpcTypes::SR_Type_BuyItem, {{"cid", cid}}).truthy()) << cid.toText();
    }
}

TEST_F(ShopServerTest, ArenaAndSeasonGoodsCostArenaCoinsAndAskForTheirTierAndNeeds) {
    give(itemId::ArenaCoins, 59);
    EXPECT_FALSE(result(VeyraRpcTypes::SR_Type_BuyItem, {{"cid", 50021}}).truthy()) << "one coin short";
    // Brings the total to 1000, so a price of 60 leaves 940.
    give(itemId::ArenaCoins, 1000 - 59);
    EXPECT_TRUE(result(VeyraRpcTypes::SR_Type_BuyItem, {{"cid", 50021}}).truthy());
    EXPECT_EQ(box.role().amount(itemId::ArenaCoins), 940);

    // Ember Cores ask for the silver tier, a moon pearl and a prism.
    EXPECT_FALSE(result(VeyraRpcTypes::SR_Type_BuyItem, {{"cid", 510002}}).truthy())
        << "bronze, and nothing that it needs";
    // The score alone lifts the role to silver. With the pearl added too, the prism is the one
    // thing still lacking, so the next refusal can only come from the needs.
    give(itemId::ArenaScore, 300);
    give(60023, 1);
    EXPECT_FALSE(result(VeyraRpcTypes::SR_Type_BuyItem, {{"cid", 510002}}).truthy()) << "silver, but no prism";
    give(61006, 1);
    EXPECT_TRUE(result(VeyraRpcTypes::SR_Type_BuyItem, {{"cid", 510002}}).truthy());
    EXPECT_EQ(box.role().amount(60024), 3);
    // The cores cost 90: 940 - 90 = 850.
    EXPECT_EQ(box.role().amount(itemId::ArenaCoins), 850);
    EXPECT_EQ(box.role().amount(61006), 1) << "needs are owned, not spent";

    EXPECT_TRUE(result(VeyraRpcTypes::SR_Type_BuyItem, {{"cid", 510003}}).truthy()) << "an empty list of needs is met";
    EXPECT_EQ(box.role().get(section::Equip, "equips")["70005"].size(), 1u);
    EXPECT_FALSE(result(VeyraRpcTypes::SR_Type_BuyItem, {{"cid", 510003}}).truthy()) << "no second piece";
    // One piece at 300 takes 850 down to 550; the refused second piece costs nothing.
    EXPECT_EQ(box.role().amount(itemId::ArenaCoins), 550);

    // Rows of other tables that look like goods sell nothing.
    for (const auto& cid : {Value(520001), Value(180001)}) {
        EXPECT_FALSE(result(VeyraRpcTypes::SR_Type_BuyItem, {{"cid", cid}}).truthy()) << cid.toText();
    }
    EXPECT_EQ(box.role().amount(itemId::ArenaCoins), 550);
}

TEST_F(ShopServerTest, MarketSlotsSellOnceUntilTheNextRefreshPoint) {
    // Both currencies are filled up so that the second purchase fails because the slot is sold and
    // not because the purse is empty.
    give(itemId::Gold, 100000);
    give(itemId::Diamonds, 1000);
    const auto offers = result(VeyraRpcTypes::SR_Type_RequestItem);
    ASSERT_EQ(offers.size(), 6u);
    EXPECT_TRUE(result(VeyraRpcTypes::SR_Type_BuyRefreshItem, {{"idx", 0}}).truthy());
    EXPECT_FALSE(result(VeyraRpcTypes::SR_Type_BuyRefreshItem, {{"idx", 0}}).truthy()) << "sold";
    // Six offers have the indexes 0 to 5, so -1 and 6 lie just outside. The text "1" names a real
    // slot but has the wrong type.
    for (const auto& index : {Value(-1), Value(6), Value("1")}) {
        EXPECT_FALSE(result(VeyraRpcTypes::SR_Type_BuyRefreshItem, {{"idx", index}}).truthy()) << index.toText();
    }
    // A sold slot stays in the list with a null item, so the slots after it keep their indexes.
    EXPECT_TRUE(result(VeyraRpcTypes::SR_Type_RequestItem)[0]["item"].isNull());
    EXPECT_EQ(result(VeyraRpcTypes::SR_Type_RequestItem)[1]["item"].toText(), offers[1]["sid"].toText())
        << "the same list until noon";

    box.setTime(Sandbox::startTime() + 2 * kHour);
    EXPECT_FALSE(result(VeyraRpcTypes::SR_Type_RequestItem)[0]["item"].isNull()) << "new offers at noon";
}

TEST_F(ShopServerTest, APurchaseFromAListThatHasSinceBeenRolledAgainIsRefused) {
    give(itemId::Gold, 100000);
    give(itemId::Diamonds, 1000);
    // The list is rolled one second before noon and the purchase sent one second after it, with no
    // new request in between.
    box.setTime(Sandbox::startTime() + 2 * kHour - 1);
    result(VeyraRpcTypes::SR_Type_RequestItem);
    box.setTime(Sandbox::startTime() + 2 * kHour + 1);
    // Reads the role afresh at each call, so comparing two results shows whether the refusal
    // changed the balances or the stored offers.
    const auto purse = [&] {
        return Value::array({box.role().state()["RoleProp"], box.role().state()["Private"]["store"]});
    };
    const auto before = purse();
    const auto reply = box.send(session, VeyraRpcTypes::SR_Type_BuyRefreshItem, {{"idx", 0}});
    EXPECT_FALSE(reply["result"][0].truthy());
    EXPECT_EQ(reply["errorId"], static_cast<int>(Refusal::OffersChanged));
    EXPECT_EQ(purse(), before);

    const auto offers = result(VeyraRpcTypes::SR_Type_RequestItem);
    // Read before buying, since the role may already own some of the offered item; only the
    // increase is checked.
    const double owned = box.role().amount(offers[0]["sid"]);
    EXPECT_TRUE(result(VeyraRpcTypes::SR_Type_BuyRefreshItem, {{"idx", 0}}).truthy());
    EXPECT_EQ(box.role().amount(offers[0]["sid"]), owned + offers[0]["ct"].toNumber());
}

TEST_F(ShopServerTest, PaidRefreshesFollowTheVipAllowance) {
    const double diamonds = box.role().amount(itemId::Diamonds);
    EXPECT_EQ(result(VeyraRpcTypes::SR_Type_RefreshItemList).size(), 6u);
    EXPECT_EQ(box.role().amount(itemId::Diamonds), diamonds - 20);
    EXPECT_FALSE(result(VeyraRpcTypes::SR_Type_RefreshItemList).truthy()) << "the first VIP level refreshes once a day";
}

}
}
