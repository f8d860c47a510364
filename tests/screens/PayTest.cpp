/*
 * Checks the sums of daily gold purchases, the text of order ids and the summary of an empty
 * reward list, all on plain values without a screen.
 */
#include <gmock/gmock.h>

#include "net/LoginRecord.h"
#include "screens/pay/GoldFingerPop.h"
#include "screens/pay/MonthCardPanel.h"
#include "screens/pay/Orders.h"

namespace veyra::testing {
namespace {

/// Ten a day; the prices and golds of the third purchase go on after it.
const VipAllowance kTerms{Value::array({10, Value::array({10, 20, 40}), Value::array({50, 60, 75}), 5})};

TEST(GoldTermsTest, EachPurchaseOfTheDayAddsItsOwnRoundedBonus) {
    const auto first = nextGoldOffer(kTerms, 0);
    EXPECT_EQ(first.buyCost, 10);
    EXPECT_EQ(first.buyAcquire, 50);
    EXPECT_EQ(first.present, 0);

    // After four purchases the lists of three have run out and their last entries hold: cost 40,
    // gold 75. The bonus is 4 times 5, so 20 percent of 75, which is 15, and 75 + 15 makes 90.
    const auto fifth = nextGoldOffer(kTerms, 4);
    EXPECT_EQ(fifth.buyCost, 40);
    EXPECT_EQ(fifth.buyAcquire, 90);
    EXPECT_EQ(fifth.present, 20);
    EXPECT_EQ(fifth.presentCount, 15);

    // The bonuses 15, 18, 22, 26 and 30, each rounded down on its own.
    EXPECT_EQ(goldPurchases(kTerms, 4, 5), (GoldPurchase{200, 486, 111}));
}

TEST(GoldTermsTest, PurchasesStopAtTheDaysLimit) {
    // Nine of ten are used, so only one of the five goes through: 45 percent of 75 is 33.75,
    // rounded down to 33, and 75 + 33 makes 108.
    EXPECT_EQ(goldPurchases(kTerms, 9, 5), (GoldPurchase{40, 108, 33}));
    EXPECT_EQ(goldPurchases(kTerms, 10, 1), GoldPurchase{});
}

TEST(OrdersTest, AnOrderIdJoinsTheLoginAndTheSerialAsItCame) {
    auto& login = LoginRecord::instance();
    login.platForm = "Develop";
    login.channel = "local";
    login.server = "s2";
    const std::string session = "_" + login.session();
    EXPECT_EQ(orderId(Value("A-017")), "Develop_local_s2_A-017" + session);
    EXPECT_EQ(orderId(Value(1234)), "Develop_local_s2_1234" + session);
}

TEST(MonthCardSummaryTest, AnEmptyRewardListNamesOnlyTheClaim) {
    EXPECT_EQ(rewardSummary({}), "outReceive：");
}

}
}
