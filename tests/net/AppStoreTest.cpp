/*
 * Drives a ProductAdapter against a scripted store and server, from the purchase through the
 * posting of the receipt to the finishing of the transaction. A test emits the store's signals,
 * answers the posts and reads the calls made to the SDK from SdkCalls. Answered receipts are
 * remembered across a restart until the store confirms that their transactions are finished, and
 * finishedAtNextStart makes that memory visible.
 */
#include "config/GameData.h"
#include "net/channel/ProductAdapter.h"
#include "platform/KeyValueStore.h"
#include "protocol/VeyraRpcTypes.h"
#include "tests/net/ChannelTest.h"
#include "tests/net/ScriptedSdks.h"

namespace veyra::testing {
namespace {

class AppStoreTest : public ChannelTest {
protected:
    // Taking the recorded calls here throws away those of the login and the purchase, so a test
    // sees only what follows.
    void buy() {
        logIn("AppCheck");
        plugin().onPurchase({.itemId = "order"});
        SdkCalls::take();
    }

    /// Starts the client again and gives the transactions that it finishes without sending their receipts.
    Value finishedAtNextStart() {
        restart();
        // The new store is scripted before the login. The calls of the login are dropped, and it
        // is the product answer that makes the adapter finish what it remembers. The count of 0
        // shows that no receipt is queued for the server.
        auto& nextStore = script<PurchaseService, ScriptedStore>();
        logIn("AppCheck");
        SdkCalls::take();
        nextStore.detailsSucceeded.emit();
        EXPECT_EQ(commands().count(), 0u);
        return Value::arrayOf(SdkCalls::take()).toText();
    }

    const PurchaseService::Transaction first{"t1", "gems", 2, "receipt"};
    const PurchaseService::Transaction second{"t2", "gems", 1, "another"};
    const Value credited{{"quantity", 2}, {"transaction_id", "t1"}};
    ScriptedStore& store = script<PurchaseService, ScriptedStore>();
};

TEST_F(AppStoreTest, KeepsTheLocalStoresOutOfTheDevicesBackups) {
    // Turned off first, so that the check can pass only if making the adapter turns it on.
    KeyValueStore::setPreventBackup(false);
    make<ProductAdapter>();
    EXPECT_TRUE(KeyValueStore::preventBackup());
}

TEST_F(AppStoreTest, NeedsNoLoginAndAsksAboutItsProductsUntilTheStoreAnswersAndAgainAtEachLogin) {
    GameData::loadTable("sysoption", {{"appStorePay", R"([{"id": "a"}, {"id": "b"}])"}});
    store.failsDetails = true;
    logIn("AppCheck");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(LoginRecord::instance().session(), "");

    // The first question failed, and a second later it is asked again, hence the two equal
    // entries. The login had completed without waiting for it. A quantity of 0 is bought as 1.
    store.failsDetails = false;
    play(1);
    plugin().onPurchase({.itemId = "order", .quantity = 0});
    EXPECT_THAT(SdkCalls::take(), ElementsAre("details a,b", "details a,b", "purchase order 1"));

    // A re-login adds the listed products to the list once more.
    logIn("AppCheck");
    EXPECT_THAT(SdkCalls::take(), ElementsAre("details a,b,a,b"));
}

TEST_F(AppStoreTest, FinishesEachTransactionOnlyOnceItsReceiptIsAnswered) {
    buy();
    store.purchaseSucceeded.emit({first, second});
    EXPECT_EQ(posts.at(0).command(), VeyraRpcTypes::GI_Type_UserPurchase);
    EXPECT_EQ(posts[0].param(), (Value{{"amt", 2}, {"receipt", "cmVjZWlwdA=="}}));
    EXPECT_THAT(SdkCalls::take(), IsEmpty());

    // Receipts are posted one at a time: the second goes out only after this reply. Until the
    // server has answered, no finish call is made, so a purchase that was never credited stays
    // with the store.
    posts[0].reply({credited});
    EXPECT_THAT(SdkCalls::take(), ElementsAre("finish t1"));
    posts.at(1).reply({Value{{"quantity", 0}, {"transaction_id", "t2"}}});
    // Only the first reply gives a tip, with its quantity of 2 between the two keys. The second
    // credits 0 and is silent, but its transaction is finished all the same.
    EXPECT_THAT(tips, ElementsAre("goumaitishi_12goumaitishi_2"));
    EXPECT_EQ(locks, 0);
    // The store has not confirmed either transaction, so both are finished once more.
    EXPECT_EQ(finishedAtNextStart(), "finish t1,finish t2");
}

TEST_F(AppStoreTest, AReceiptIsFinishedWhenRefusedButStaysOpenWhenNotJudged) {
    buy();
    store.purchaseSucceeded.emit({first, second});
    // The empty answer with 10012 leaves the first transaction open, while false with 10005
    // finishes the second. Both show their tip, and the open one is not remembered as answered.
    posts.at(0).reply({}, {{"errorId", 10012}});
    EXPECT_THAT(SdkCalls::take(), IsEmpty());
    posts.at(1).reply({false}, {{"errorId", 10005}});
    EXPECT_THAT(SdkCalls::take(), ElementsAre("finish t2"));
    EXPECT_THAT(tips, ElementsAre("10012", "10005"));
    EXPECT_EQ(locks, 0);
    EXPECT_EQ(finishedAtNextStart(), "finish t2");
}

TEST_F(AppStoreTest, ForgetsATransactionThatTheStoreHasFinished) {
    buy();
    store.purchaseSucceeded.emit({first});
    posts.at(0).reply({credited});
    store.purchaseSucceeded.emit({second});
    posts.at(1).reply({credited});
    // The confirmation removes t2 from the memory; t1 was never confirmed and is finished again at
    // the next start.
    store.transactionsFinished.emit({second});
    EXPECT_EQ(finishedAtNextStart(), "finish t1");
}

TEST_F(AppStoreTest, AReceiptLostOnTheWayLeavesTheScreenUnlockedAndTheTransactionOpen) {
    buy();
    store.purchaseSucceeded.emit({first});
    posts.at(0).fail();
    EXPECT_EQ(locks, 0);
    EXPECT_THAT(SdkCalls::take(), IsEmpty());
    EXPECT_EQ(finishedAtNextStart(), "");
}

TEST_F(AppStoreTest, UnlocksOnceHoweverManyFailuresAreReported) {
    buy();
    EXPECT_EQ(locks, 1);
    store.purchaseCancelled.emit({first});
    store.purchaseFailed.emit({second});
    // The purchase took one lock. If both signals gave one back, the count would be -1 here.
    EXPECT_EQ(locks, 0);
    EXPECT_THAT(SdkCalls::take(), ElementsAre("finish t1", "finish t2"));
    EXPECT_THAT(tips, IsEmpty());
}

}
}
