/*
 * Tests of orders, gold purchases, month cards and payments, sent as commands to a sandbox server.
 * Balances are checked as exact sums, counted from the 300 diamonds and 5000 gold of a new role.
 * Limits by the day are tested by moving the clock. Placing an order credits nothing; a payment is
 * recorded on the role first and credited by the next refresh.
 */
#include <gtest/gtest.h>

#include "sandbox/server/Payments.h"
#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

constexpr double kDay = 24 * 60 * 60;

class PayServerTest : public ::testing::Test {
protected:
    Value result(Command command, const Value& param = Value::object()) {
        return box.send(session, command, param)["result"][0];
    }
    bool succeeds(Command command, const Value& param = Value::object()) { return result(command, param).truthy(); }

    Sandbox box;
    std::string session = box.createRole();
};

TEST_F(PayServerTest, EveryOrderHasAFreshSerialAndCreditsNothing) {
    const auto first = result(VeyraRpcTypes::UR_Type_Pay);
    const auto second = result(VeyraRpcTypes::UR_Type_Pay);
    EXPECT_TRUE(first.truthy() && second.truthy());
    EXPECT_NE(first.toText(), second.toText());
    EXPECT_EQ(box.role().amount(itemId::Diamonds), 300);
}

TEST_F(PayServerTest, GoldIsSoldWithinTheDaysLimitAndTheDiamonds) {
    // The first VIP level buys twice a day: 10 diamonds for 5000 gold, then 20 for 5000 and a tenth more.
    for (const int count : {0, 3, 5}) EXPECT_FALSE(succeeds(VeyraRpcTypes::RR_Type_BuyGold, {{"ct", count}})) << count;
    EXPECT_TRUE(succeeds(VeyraRpcTypes::RR_Type_BuyGold, {{"ct", 1}}));
    EXPECT_TRUE(succeeds(VeyraRpcTypes::RR_Type_BuyGold, {{"ct", 1}}));
    EXPECT_FALSE(succeeds(VeyraRpcTypes::RR_Type_BuyGold, {{"ct", 1}}));
    // The starting 5000, then 5000, then 5000 and a tenth more, 15500 in all. The price is 10 + 20
    // diamonds, which leaves 270 of 300.
    EXPECT_EQ(box.role().amount(itemId::Gold), 5000 + 5000 + 5500);
    EXPECT_EQ(box.role().amount(itemId::Diamonds), 270);

    // A new day renews the limit, so the refusal must come from the diamonds: 270 - 265 leaves 5,
    // below the first price of 10.
    box.setTime(box.now() + kDay);
    box.editRole([](Role& role) { role.charge(itemId::Diamonds, 265); });
    EXPECT_FALSE(succeeds(VeyraRpcTypes::RR_Type_BuyGold, {{"ct", 1}}));
    EXPECT_EQ(box.role().amount(itemId::Gold), 15500);
}

TEST_F(PayServerTest, AMonthCardRewardsOnceADayWhileItRuns) {
    EXPECT_FALSE(succeeds(VeyraRpcTypes::AR_Type_MonthCard, {{"type", 1}})) << "never bought";
    // Lets the card at index 1 run for two days from now and leaves the other as it was.
    box.editRole(
        [&](Role& role) { role.edit(section::Activity, "monthCardEffectiveTime").editItem(1) = box.now() + 2 * kDay; });
    EXPECT_FALSE(succeeds(VeyraRpcTypes::AR_Type_MonthCard, {{"type", 0}})) << "the other card";
    EXPECT_FALSE(succeeds(VeyraRpcTypes::AR_Type_MonthCard, {{"type", 2}}));
    EXPECT_TRUE(succeeds(VeyraRpcTypes::AR_Type_MonthCard, {{"type", 1}}));
    EXPECT_FALSE(succeeds(VeyraRpcTypes::AR_Type_MonthCard, {{"type", 1}})) << "claimed today";
    // One reward of 5000 on top of the starting gold; the refused claims added nothing.
    EXPECT_EQ(box.role().amount(itemId::Gold), 10000);

    box.setTime(box.now() + kDay);
    EXPECT_TRUE(succeeds(VeyraRpcTypes::AR_Type_MonthCard, {{"type", 1}}));
    // The clock now stands exactly at the card's end, which no longer counts as running. Two days
    // thus give two rewards.
    box.setTime(box.now() + kDay);
    EXPECT_FALSE(succeeds(VeyraRpcTypes::AR_Type_MonthCard, {{"type", 1}})) << "run out";
}

TEST_F(PayServerTest, APaymentArrivesWithTheNextRefreshAndOnlyTheFirstBringsTheGift) {
    box.editRole([](Role& role) {
        recordPayment(role, 300, 300);
        recordPayment(role, 60, 60);
    });
    EXPECT_EQ(box.role().amount(itemId::Diamonds), 300);
    ASSERT_TRUE(succeeds(VeyraRpcTypes::GI_Type_RefreshClockProp));
    // The first payment brings 600 diamonds, twice its 300, while the second brings its plain 60.
    EXPECT_EQ(box.role().amount(itemId::Diamonds), 300 + 600 + 60);
    // The score counts the payments without the doubling: 300 + 60.
    EXPECT_EQ(box.role().amount(itemId::VipScore), 360);
    EXPECT_EQ(box.role().amount(itemId::Gold), 5000 + 20000);
    EXPECT_FALSE(box.role().heroOf(40010).empty());

    ASSERT_TRUE(succeeds(VeyraRpcTypes::GI_Type_RefreshClockProp));
    // A second refresh finds nothing left to credit, so each payment counts once.
    EXPECT_EQ(box.role().amount(itemId::Diamonds), 960);
}

}
}
