/*
 * Sends commands over real HTTP to a sandbox server and checks both ends: what the client reports,
 * and what the server received and did to the role. The sandbox can be told to fail, lose or hold
 * its next replies. settle() and waitUntil() let the network run, while play() advances the
 * virtual clock behind the time-out and the retry dialog, so the steps of a test have to alternate
 * between them.
 */
#include "net/GameAdapter.h"
#include "net/LoginRecord.h"
#include "net/ServerTime.h"
#include "platform/Http.h"
#include "protocol/DataEvent.h"
#include "protocol/VeyraRpcTypes.h"
#include "tests/net/NetTest.h"
#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

/// Commands over real HTTP, as a logged-in player of the sandbox.
class TransportTest : public NetTest {
protected:
    TransportTest() {
        // The commands need their adapter before one can be sent, and the role makes the client a
        // logged-in player of this sandbox.
        commands().initRpc(make<GameAdapter>(sandbox.gameUrl()));
        LoginRecord::instance().roleSettings(sandbox.createRole());
    }

    void checkRole() { sendCommand(VeyraRpcTypes::RR_Type_Check, {}, test, collect()); }

    Sandbox sandbox;
};

TEST_F(TransportTest, ACommandReachesTheServerAndBringsBackItsClockAndChanges) {
    Value changes;
    NetHooks::instance().stateChanged.connect(test, [&](const Value& sections) { changes = sections; });
    // The note holds characters that mean something in a URL, a form body or JSON, along with one
    // outside ASCII; escaping left out or done twice would change it on the way.
    const Value param{{"camp", 1}, {"note", "a&b=c+d%20 \"雪\""}};
    sendCommand(VeyraRpcTypes::RR_Type_SelectHero, param, test, collect());
    EXPECT_EQ(locks, 1);
    settle();

    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::RR_Type_SelectHero), param);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(changes[DataEvent::On_Role_Change]["update"]["camp"], 1);
    EXPECT_EQ(ServerTime::instance().serverTime(), sandbox.now());
    EXPECT_EQ(locks, 0);
}

using ChangeTest = NetTest;

TEST_F(ChangeTest, TheSectionsOfAChangeReachTheScreensTogetherAndAChangeOfNoneTellsNothing) {
    std::vector<std::vector<std::string>> told;
    NetHooks::instance().dataEvents.connect(test,
                                            [&](const std::vector<std::string>& names) { told.push_back(names); });
    Value changes;
    // The content of a section plays no part here: an empty object and a plain 1 are told alike,
    // by name.
    changes.set(DataEvent::On_Item_Change, Value::object());
    changes.set(DataEvent::On_Hero_Change, 1);
    GameAdapter::synchronize(changes);
    GameAdapter::synchronize(Value::object());
    GameAdapter::synchronize({});

    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0], ElementsAre(DataEvent::On_Item_Change, DataEvent::On_Hero_Change));
}

TEST_F(TransportTest, ARefusalTipsOnceCallsBackAndIsNotSentAgain) {
    sendCommand(VeyraRpcTypes::RR_Type_SelectHero, {{"camp", 7}}, test, collect());
    settle();
    // Passes both the 30 seconds of the time-out and the second before the dialog, so a refused
    // command still waiting to be sent again would show up in the list below.
    play(31);
    checkRole();
    settle();

    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(tips.size(), 1u);
    EXPECT_THAT(sandbox.commands(), ElementsAre(VeyraRpcTypes::RR_Type_SelectHero, VeyraRpcTypes::RR_Type_Check));
    EXPECT_EQ(locks, 0);
}

TEST_F(TransportTest, ABatchWhoseThirdHandlerBreaksLeavesTheRoleAsItWas) {
    const auto sendBatch = [&] {
        // communicate() leaves its command waiting, and the sendCommand() within checkRole() takes
        // the three along as one batch.
        commands().communicate(VeyraRpcTypes::RR_Type_SelectHero, {{"camp", 1}}, test, collect());
        commands().communicate(VeyraRpcTypes::RR_Type_BuyStrength, {}, test, collect());
        checkRole();
        settle();
    };
    const auto before = sandbox.role().state();
    sandbox.breakHandler(VeyraRpcTypes::RR_Type_Check);
    sendBatch();

    EXPECT_EQ(sandbox.role().state(), before);
    // One broken handler costs the whole batch its results: the three handlers get no value, and a
    // single tip is shown.
    EXPECT_THAT(results, ElementsAre(Value(), Value(), Value()));
    EXPECT_THAT(tips, ElementsAre("10012"));
    EXPECT_EQ(locks, 0);
    // Nothing is left waiting and no dialog offers a retry, for the server did answer.
    EXPECT_EQ(commands().count(), 0u);
    EXPECT_THAT(dialogs, IsEmpty());

    // The same batch stands once nothing breaks, so the first one was undone and not merely refused.
    results.clear();
    sendBatch();
    EXPECT_THAT(results, ElementsAre(true, true, true));
    EXPECT_EQ(sandbox.role().get(sandbox::section::Role, "camp"), 1);
    // Three commands from the broken batch and three from the good one.
    EXPECT_EQ(sandbox.commands().size(), 6u);
}

TEST_F(TransportTest, AReplyWithoutResultsCompletesItsCommandsWithNoValue) {
    sandbox.failNext(Fault::reply(R"({"errorId": "10003"})"));
    commands().communicate(VeyraRpcTypes::RR_Type_Check, {}, test, collect());
    checkRole();
    // Goes out after the first two are on their way, so it travels in the next envelope and gets a
    // proper reply.
    checkRole();
    settle();
    EXPECT_THAT(results, ElementsAre(Value(), Value(), true));
    EXPECT_THAT(tips, ElementsAre("10003"));
}

TEST_F(TransportTest, EveryKindOfFailureUnlocksThenOffersTheSameEnvelopeAgain) {
    // The last body is well-formed JSON with a good result, but its 9 MiB are more than the client
    // accepts.
    const Fault faults[] = {Fault::drop(),
                            Fault::garble(),
                            Fault::reply(""),
                            Fault::reply("[true]"),
                            Fault::reply(R"({"result": [true]})", 500),
                            Fault::reply(R"({"result": [true], "x": ")" + std::string(9 << 20, 'x') + R"("})")};
    for (const auto& fault : faults) sandbox.failNext(fault);
    checkRole();

    for (const auto& fault : faults) {
        // Cut to 40 characters, since one body is megabytes long.
        SCOPED_TRACE(fault.body.substr(0, 40));
        settle();
        EXPECT_EQ(locks, 0);
        // The lock is given back at once, but the dialog comes a second later: not after 0.9
        // seconds, but by 1.1.
        play(0.9);
        ASSERT_THAT(dialogs, IsEmpty());
        play(0.2);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].text, "connection");
        EXPECT_TRUE(dialogs[0].hasCancel);
        // Empties the list before confirming, so the next round starts without dialogs. Confirming
        // posts again and takes a new lock.
        std::exchange(dialogs, {})[0].onConfirm();
        EXPECT_EQ(locks, 1);
    }
    settle();

    EXPECT_THAT(results, ElementsAre(true));
    const auto envelopes = sandbox.envelopes();
    // Six failures and the success make seven posts, each equal to the first, its serial included.
    EXPECT_THAT(envelopes, ::testing::AllOf(::testing::SizeIs(7), ::testing::Each(envelopes[0])));
    EXPECT_EQ(locks, 0);
    EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr(LoginRecord::instance().session())));
}

TEST_F(TransportTest, ABatchWhoseReplyIsLostIsChargedOnceHoweverOftenItIsPosted) {
    const auto purchases = [&] {
        return sandbox.role().get(sandbox::section::Vip, "optionUseTimes")["buy_vit"].toInt();
    };
    // A lost reply differs from a refused command: the server has already carried out the
    // purchase, so a repeat must be answered without charging again.
    sandbox.failNext(Fault::lose());
    sandbox.failNext(Fault::lose());
    sendCommand(VeyraRpcTypes::RR_Type_BuyStrength, {}, test, collect());
    for (int post = 0; post < 2; ++post) {
        settle();
        play(1.1);
        ASSERT_EQ(dialogs.size(), 1u);
        std::exchange(dialogs, {})[0].onConfirm();
    }
    settle();

    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(purchases(), 1);
    const auto envelopes = sandbox.envelopes();
    ASSERT_EQ(envelopes.size(), 3u);
    EXPECT_EQ(envelopes[2], envelopes[0]);

    // A new batch of the same command is a new purchase.
    sendCommand(VeyraRpcTypes::RR_Type_BuyStrength, {}, test, collect());
    settle();
    EXPECT_EQ(purchases(), 2);
    // The serial tells a new purchase from a repeated post.
    EXPECT_NE(sandbox.envelopes().back()["serial"], envelopes[0]["serial"]);
}

TEST_F(TransportTest, AReplyAfterTheTimeOutIsDroppedAndTheResendIsAnsweredAsTheFirstPostWas) {
    sandbox.failNext(Fault::hold());
    sendCommand(VeyraRpcTypes::RR_Type_BuyStrength, {}, test, collect());
    // Time may pass only once the server holds the post; otherwise the time-out could strike
    // before the command arrived.
    ASSERT_TRUE(waitUntil([&] { return sandbox.heldCount() == 1; }));
    play(30);
    EXPECT_EQ(locks, 0);
    play(1.1);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, "connection");

    // The late reply now arrives and is ignored: no handler is called, and the command still waits
    // for the player's answer.
    sandbox.releaseHeld();
    settle();
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(commands().count(), 1u);

    dialogs[0].onConfirm();
    EXPECT_EQ(locks, 1);
    settle();
    EXPECT_THAT(results, ElementsAre(true));
    // The held post and the resend together count as one purchase.
    EXPECT_EQ(sandbox.role().get(sandbox::section::Vip, "optionUseTimes")["buy_vit"], 1);
    EXPECT_EQ(locks, 0);
}

TEST_F(TransportTest, AsManyConnectionsAsTheClientOpensAreServedAtOnce) {
    const std::string version = sandbox.address() + std::string(sandbox::Server::kVersionPath.substr(1));
    const int held = 3;
    for (int request = 0; request < held; ++request) sandbox.failNext(Fault::hold(), "outConfig");
    int served = 0;
    // Four requests for three held replies, so one is answered normally.
    for (int request = 0; request <= held; ++request)
        Http::instance().get(version, test, [&](const Http::Reply& reply) { served += static_cast<bool>(reply); });
    checkRole();

    // With three connections still held, the fourth request and the game command must both get
    // through, which takes five connections at once.
    EXPECT_TRUE(waitUntil([&] { return served == 1 && results.size() == 1; }));
    EXPECT_EQ(sandbox.heldCount(), held);
    sandbox.releaseHeld();
    settle();
    EXPECT_EQ(served, held + 1);
}

}
}
