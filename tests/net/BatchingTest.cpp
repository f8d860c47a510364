/*
 * Pins down how commands are queued, joined into posts, answered and repeated. A test queues or
 * sends numbered commands, replies to the scripted server's posts in an order of its choosing and
 * moves the clock with play. The flushes go through a request queue that keeps one batch under
 * way, while commit posts directly and past that queue. The results, locks, tips and dialogs
 * collected by the base class show what the player's side notices.
 */
#include "net/LoginRecord.h"
#include "net/RpcCommand.h"
#include "net/ServerTime.h"
#include "protocol/VeyraRpcTypes.h"
#include "support/Json.h"
#include "support/Text.h"
#include "tests/net/NetTest.h"
#include "tests/support/ScriptedServer.h"

namespace veyra::testing {
namespace {

/// The order of posts and replies, which only a scripted server can fix.
class BatchingTest : public NetTest {
protected:
    // Only adds the command to the queue; a later flush or commit has to send it, unlike send,
    // which asks for a flush at once.
    void queue(int number) {
        commands().communicate(VeyraRpcTypes::RR_Type_BuyGold, {{"ct", number}}, test, collect());
    }
    void send(int number) { sendCommand(VeyraRpcTypes::RR_Type_BuyGold, {{"ct", number}}, test, collect()); }

    /// The numbers of the commands in each post so far, such as "1 2|3".
    std::string posted() const {
        std::string text;
        for (const auto& post : posts) {
            if (!text.empty()) text += '|';
            for (int i = 0; i < static_cast<int>(post.size()); ++i)
                text += (i ? " " : "") + post.param(i)["ct"].toText();
        }
        return text;
    }

    // The reference below is bound to this server's posts, and members are initialised in the
    // order of declaration, so the server has to stay in front of it.
    Ref<ScriptedServer> server = ScriptedServer::install();
    std::deque<ScriptedServer::Post>& posts = server->posts;
};

TEST_F(BatchingTest, TheEnvelopeCarriesTheLoginAsItIsAtThePost) {
    auto& login = LoginRecord::instance();
    login.channel = "c";
    login.platForm = "PP";
    // With an empty queue neither call posts anything, so the count of 1 below comes from the
    // Check command alone.
    commands().forceCommit();
    commands().commit();
    sendCommand(VeyraRpcTypes::RR_Type_Check);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_THAT(toJson(posts[0].envelope),
                ::testing::StartsWith(R"({"commands":[{"action":9,"data":{"param":{},"type":0}}],"server":"s1",)"
                                      R"("session":null,"channel":"c","platform":"PP","deviceToken":null,"serial":")"));

    // This command is held behind the first batch and posted by its reply, so it carries the
    // session and token set in between. An envelope built when the command was made would still
    // have null for both. An empty token is sent as "" and not as null.
    send(1);
    login.roleSettings("secret");
    login.deviceToken = "";
    posts[0].reply({true});
    EXPECT_EQ(posts.at(1).envelope["session"], "secret");
    EXPECT_EQ(posts.at(1).envelope["deviceToken"], "");
}

// The account's user lookup carries its ids and type as the whole of its data, and it and a command made beforehand
// wait in the queue like any other. A command made with a record type hands its callback the record built from its
// result.
TEST_F(BatchingTest, AUserLookupTravelsWithoutTheParamWrapperInItsTurn) {
    queue(1);
    const auto lookup = commands().getUsersInfo("7,9", 2, test, collect());
    ASSERT_TRUE(lookup);
    const auto recorded = make<RpcCommand>(
        VeyraRpcTypes::RR_Type_Check.action,
        Value{{"param", Value::object()}, {"type", VeyraRpcTypes::RR_Type_Check.type}},
        [](const Value& result) {
            return Value{{"record", result}};
        },
        Callback<const Value&>(test, collect()));
    int announced = 0;
    // The condition on three results counts the event only if the command's own callback, the
    // third, has already run.
    recorded->commandSuccess->connect(test, [&](const CommandEvent& event) {
        announced += event.type == CommandEvent::SUCCESS && results.size() == 3 ? 1 : 0;
    });
    commands().addCommand(recorded);
    EXPECT_EQ(commands().count(), 3u);
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(lookup->action(), 0);
    EXPECT_EQ(toJson(lookup->data()), R"({"uid":"7,9","type":2})");
    EXPECT_EQ(toJson(recorded->data()), R"({"param":{},"type":0})");

    commands().forceCommit();
    ASSERT_EQ(posts.size(), 1u);
    // The three commands travel in the order in which they were added. The lookup's data has no
    // "param" around it, while the two others have one, even if it is empty.
    EXPECT_EQ(toJson(posts[0].envelope["commands"]),
              R"([{"action":9,"data":{"param":{"ct":1},"type":9}},{"action":0,"data":{"uid":"7,9","type":2}},)"
              R"({"action":9,"data":{"param":{},"type":0}}])");
    posts[0].reply({true, "users", true});
    EXPECT_THAT(results, ElementsAre(true, "users", Value{{"record", true}}));
    EXPECT_EQ(announced, 1) << "once, after its callback";
    EXPECT_EQ(commands().count(), 0u);
}

TEST_F(BatchingTest, AManagerMadeWithATransportSendsThroughIt) {
    // The manager gets a server of its own, while the installed one belongs to the game's manager,
    // so a post on the wrong side would be seen.
    const auto own = make<ScriptedServer>();
    const auto manager = make<RpcCommandManager>(own);
    manager->communicate(VeyraRpcTypes::RR_Type_Check);
    manager->commit();
    EXPECT_EQ(own->posts.size(), 1u);
    EXPECT_TRUE(posts.empty()) << "not through the game's own manager";
}

TEST_F(BatchingTest, TheThirtyFirstCommandWaitsForTheNextFlush) {
    for (int number = 1; number <= 31; ++number) queue(number);
    // A batch takes at most 30 commands, so 31 stays behind. The empty reply still completes all
    // 30 callbacks, but it does not post the remaining command; that needs another flush.
    commands().forceCommit();
    EXPECT_EQ(commands().currentCount(), 30u);
    posts.at(0).reply({});
    EXPECT_EQ(commands().currentCount(), 0u);
    EXPECT_EQ(results.size(), 30u);
    EXPECT_EQ(posts.size(), 1u);

    commands().forceCommit();
    EXPECT_THAT(posted(), ::testing::EndsWith("29 30|31"));
}

// A command is taken off the queue only after its callback: the callback still finds itself and the rest of its batch
// queued, and what it queues or sends at once goes out in a later post, without the commands already answered.
TEST_F(BatchingTest, ACallbackFindsItselfStillQueuedAndWhatItSendsTravelsLater) {
    std::vector<std::size_t> counts;
    const auto countAndSend = [&](int number) {
        return [&, number](const Value&) {
            counts.push_back(commands().count());
            // Queued and committed while the batch is still being answered. A commit posts
            // directly, so command 4 leaves in a post of its own and does not wait for the
            // callbacks behind it; 5 does the same. Both are still unanswered at the end, hence
            // the count of 2.
            commands().communicate(VeyraRpcTypes::RR_Type_BuyGold, {{"ct", number}}, test, collect());
            commands().commit();
        };
    };
    commands().communicate(VeyraRpcTypes::RR_Type_BuyGold, {{"ct", 1}}, test, countAndSend(4));
    commands().communicate(VeyraRpcTypes::RR_Type_BuyGold, {{"ct", 2}}, test, countAndSend(5));
    queue(3);
    commands().forceCommit();
    posts.at(0).reply({true, true, "three"});
    EXPECT_THAT(counts, ElementsAre(3u, 3u)) << "itself and the two behind it, then itself, the third and the fourth";
    EXPECT_EQ(posted(), "1 2 3|4|5");
    EXPECT_EQ(commands().count(), 2u);
}

TEST_F(BatchingTest, FlushesDuringABatchGoOutTogetherAfterItsReply) {
    for (int number = 1; number <= 4; ++number) send(number);
    EXPECT_EQ(posted(), "1");
    // Splitting gives one piece more than there are occurrences: four pieces for the three flushes
    // held behind the first batch.
    EXPECT_THAT(split(log, "数据在传输中"), ::testing::SizeIs(4)) << "each held flush says so";
    posts[0].reply({"a"});
    posts.at(1).reply({"b", "c", "d"});
    EXPECT_EQ(posted(), "1|2 3 4");
    EXPECT_THAT(results, ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(locks, 0);
}

TEST_F(BatchingTest, EachLivingOwnerGetsItsOwnEntry) {
    queue(1);
    // The owner is a temporary that is gone after this statement, so its callback must not run.
    // Its entry in the reply is used up nevertheless, or the later commands would receive the
    // wrong ones.
    commands().communicate(VeyraRpcTypes::RR_Type_BuyGold, {}, make<Object>(), collect());
    for (int number = 3; number <= 6; ++number) queue(number);
    commands().forceCommit();
    // An entry beginning with "fcec" is kept from the callback, but "fce" and 0 are ordinary
    // results. There are six commands and five entries, so the last callback receives a null
    // value.
    posts.at(0).reply({"fcec: quiet", "for a closed screen", "fce", 0, "five"});
    EXPECT_THAT(results, ElementsAre("fce", 0, "five", Value()));
    EXPECT_EQ(commands().count(), 0u);
}

TEST_F(BatchingTest, AReplyChangesTheStateThenTipsThenCallsBackAndOnlyThenSendsMore) {
    std::vector<std::string> order;
    auto& hooks = NetHooks::instance();
    hooks.stateChanged.connect(
        test, [&] { order.push_back("state at " + Value(ServerTime::instance().serverTime()).toText()); });
    hooks.videosChanged.connect(test, [&] {
        order.push_back("videos");
        // Sent in the middle of handling the reply. The callback afterwards still sees only post
        // 1, so the new command waits until the batch is done.
        send(2);
    });
    hooks.newMailCounted.connect(test, [&](int count) { order.push_back("mail " + std::to_string(count)); });
    hooks.rewardsAdded.connect(test, [&](const Value& rewards) { order.push_back("rewards " + rewards.toText()); });
    hooks.showTip.connect(test, [&](const std::string& tip) { order.push_back("tip " + tip); });
    sendCommand(VeyraRpcTypes::RR_Type_BuyGold, {{"ct", 1}}, test,
                [&](const Value&) { order.push_back("callback after " + posted()); });

    posts.at(0).reply(
        {false},
        {{"errorId", 12005}, {"nmc", 0}, {"avc", 1}, {"showAdd", 3}, {"ac", Value::object()}, {"servertime", 500}});
    // None of these values counts as news: an errorId of 0, a null mail count, false flags and a
    // server time of 0 add nothing to the order. In the first reply a mail count of 0 was given,
    // and so it was announced.
    posts.at(1).reply({true}, {{"errorId", 0}, {"nmc", {}}, {"avc", false}, {"showAdd", false}, {"servertime", 0}});
    EXPECT_THAT(order, ElementsAre("state at 500", "videos", "mail 0", "rewards 3", "tip 12005", "callback after 1"));
    EXPECT_EQ(ServerTime::instance().serverTime(), 500);
}

// Any server time but 0 sets the clock, one from before 1970 too; what is no number leaves it as it was.
TEST_F(BatchingTest, EveryServerTimeButZeroSetsTheClock) {
    const struct {
        Value servertime;
        double after;
    } cases[] = {{-60, -60}, {0, -60}, {"soon", -60}, {Value::object(), -60}, {{}, -60}, {700, 700}};
    // The cases build on one another: the clock set to -60 by the first has to last through the
    // next four until 700 replaces it.
    for (const auto& [servertime, after] : cases) {
        send(1);
        posts.back().reply({true}, {{"servertime", servertime}});
        EXPECT_EQ(ServerTime::instance().serverTime(), after) << toJson(servertime);
    }
}

TEST_F(BatchingTest, ABatchAnnouncesItsStartErrorCommandsAnswerAndTimeOut) {
    std::vector<std::string> events;
    commands().rpcEvents.connect(test, [&](const RpcEvent& event) {
        events.push_back(std::string(event.type) +
                         (event.successCode.isNull() ? "" : " " + event.successCode.toText()));
    });
    commands().commandEvents.connect(test, [&](const CommandEvent& event) {
        events.push_back(std::string(event.type) + " after " + std::to_string(results.size()));
    });
    NetHooks::instance().showTip.connect(test, [&](const std::string& tip) { events.push_back("tip " + tip); });
    queue(1);
    send(2);
    // The tip comes before the failure event, which carries the code 7. The second command's
    // result is kept from its callback, so both success events come after one result, yet the
    // command counts as complete.
    posts.at(0).reply({"one", "fcec silent"}, {{"errorId", 10003}, {"code", 7}});
    EXPECT_THAT(events, ElementsAre("rpc_start", "tip 10003", "rpc_fail 7", "command_success after 1",
                                    "command_success after 1", "rpc_success"));

    events.clear();
    send(3);
    play(31.1);
    EXPECT_THAT(events, ElementsAre("rpc_start", "time_out"));
}

// The manager is the request queue's from the turn that sends a batch until that batch's reply has been handled, its
// callbacks included; a time-out leaves it so, and a direct commit's reply ends no turn.
TEST_F(BatchingTest, TheManagerIsTheQueuesFromItsTurnUntilItsBatchIsAnswered) {
    EXPECT_FALSE(commands().isInQueue);
    send(1);
    EXPECT_TRUE(commands().isInQueue);
    queue(2);
    // Command 1 is already under way, so this posts only command 2, past the queue's turn. Its
    // reply leaves the flag set, because the turn belongs to the batch of command 1.
    EXPECT_TRUE(commands().commit());
    posts.at(1).reply({"two"});
    EXPECT_TRUE(commands().isInQueue);

    bool heldInCallback = false;
    commands().communicate(VeyraRpcTypes::RR_Type_Check, {}, test,
                           [&](const Value&) { heldInCallback = commands().isInQueue; });
    commands().forceCommit();
    // Ends the first turn, and the flush that was held back posts the Check command as the third
    // post at once. The flag is therefore set again while that callback runs and falls only after
    // its reply.
    posts.at(0).reply({"one"});
    ASSERT_EQ(posts.size(), 3u);
    posts[2].reply({true});
    EXPECT_TRUE(heldInCallback);
    EXPECT_FALSE(commands().isInQueue);

    send(3);
    play(31.1);
    EXPECT_TRUE(commands().isInQueue) << "a time-out keeps the request in the queue";
    RpcCommand silent(VeyraRpcTypes::RR_Type_Check, {});
    EXPECT_TRUE(silent.onDone("fcec")) << "a command is complete whether or not its callback heard of it";
}

TEST_F(BatchingTest, ADirectCommitTakesOnlyFreshCommandsAndDoesNotEndTheManagedBatch) {
    send(1);
    queue(2);
    commands().commit();
    send(3);
    // The reply to the direct post does not free the queue: command 3 stays held, and the lock of
    // the first batch remains. Only the reply to the first post lets 3 go.
    posts.at(1).reply({"two"});
    EXPECT_EQ(posted(), "1|2");
    EXPECT_EQ(locks, 1);

    posts[0].reply({"one"});
    EXPECT_EQ(posted(), "1|2|3");
    EXPECT_THAT(results, ElementsAre("two", "one"));
}

TEST_F(BatchingTest, AFlushLeavesOutWhatADirectCommitHasSent) {
    // Command 1 is still in the queue after the commit, because it is unanswered. The flush must
    // tell it from a fresh one, or it would be sent twice.
    queue(1);
    commands().commit();
    send(2);
    EXPECT_EQ(posted(), "1|2");
}

TEST_F(BatchingTest, EveryBatchHasItsOwnThirtySeconds) {
    send(1);
    posts.at(0).reply({true});
    play(29);
    send(2);
    // 58.9 seconds have passed since the first batch, but only 29.9 since the second. A timer left
    // over from the first would have ended the wait already; the next 0.2 seconds pass the second
    // batch's own limit.
    play(29.9);
    EXPECT_EQ(locks, 1);
    play(0.2);
    EXPECT_EQ(locks, 0);
}

TEST_F(BatchingTest, ABatchWhoseTimeOutIsReleasedWaitsForItsReply) {
    send(1);
    // Drops the time-out of the batch under way only. The batch posted after it has a time-out
    // again, which is why the lock is gone 31 seconds later.
    commands().requestQueue().releaseTime();
    play(60);
    EXPECT_EQ(locks, 1);
    EXPECT_THAT(dialogs, IsEmpty());
    send(2);
    EXPECT_EQ(posted(), "1");

    posts[0].reply({"one"});
    EXPECT_EQ(posted(), "1|2");
    EXPECT_THAT(results, ElementsAre("one"));
    play(31);
    EXPECT_EQ(locks, 0);
}

TEST_F(BatchingTest, ALateReplyIsDroppedAndTheNextFlushPostsTheSameBatchBeforeAnyOther) {
    send(1);
    play(30);
    EXPECT_EQ(locks, 0);
    send(2);
    EXPECT_EQ(posted(), "1|1");
    // The repeat is equal down to the serial, so it can be recognised as the same request. A
    // different batch, as in the third post, gets a new serial.
    EXPECT_EQ(posts[1].envelope, posts[0].envelope);

    // The reply belongs to the first post, which has timed out. It is ignored even though the same
    // batch is under way again, and the lock stays until the second post is answered.
    posts[0].reply({"late one"});
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(locks, 1);
    posts[1].reply({"one again"});
    EXPECT_EQ(posted(), "1|1|2");
    posts[2].reply({"two"});
    EXPECT_THAT(results, ElementsAre("one again", "two"));
    EXPECT_NE(posts[2].envelope["serial"], posts[0].envelope["serial"]);
    // The question would come a second after the time-out. Posting the batch again has called it
    // off, so none appears.
    play(2);
    EXPECT_THAT(dialogs, IsEmpty());
    EXPECT_EQ(locks, 0);
}

TEST_F(BatchingTest, ATimeOutAsksWhetherToPostAgain) {
    send(1);
    // The time-out comes after 30 seconds and the question about one second later.
    play(31.1);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, "connection");
    dialogs[0].onConfirm();
    EXPECT_EQ(posted(), "1|1");
    EXPECT_EQ(locks, 1);
    posts[1].reply({"one"});
    EXPECT_THAT(results, ElementsAre("one"));
}

TEST_F(BatchingTest, ACancelledBatchGoesOutAsItWasWithTheFirstFlushAfterItsTimeOut) {
    send(1);
    posts.at(0).fail();
    play(10);
    // Ten seconds after the failure the batch still has its turn, so this flush is held. Once the
    // 30 seconds are over, the next flush repeats batch 1 first, and its reply sends 2 and 3
    // together.
    send(2);
    play(21);
    EXPECT_EQ(posted(), "1");
    send(3);
    EXPECT_EQ(posted(), "1|1");
    EXPECT_EQ(posts[1].envelope, posts[0].envelope);
    posts[1].reply({"one"});
    EXPECT_EQ(posted(), "1|1|2 3");
    EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(BatchingTest, ADeclinedQuestionComesBackUntilTheBatchIsPostedAgain) {
    send(1);
    posts.at(0).fail();
    play(1.1);
    ASSERT_EQ(dialogs.size(), 1u);
    dialogs[0].onCancel();
    // The first question came a second after the failure. The second comes only after the 30
    // seconds of the post have run out and another second has passed, about 31 seconds after
    // sending.
    play(29);
    EXPECT_EQ(dialogs.size(), 1u);
    play(1.1);
    ASSERT_EQ(dialogs.size(), 2u) << "nothing else would post the batch";
    dialogs[1].onCancel();
    // A flush posts it first: that post's own outcome decides.
    send(2);
    EXPECT_EQ(posted(), "1|1");
    posts[1].reply({"one"});
    posts.at(2).reply({"two"});
    play(60);
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_THAT(results, ElementsAre("one", "two"));
    EXPECT_EQ(locks, 0);
}

TEST_F(BatchingTest, ConfirmingPostsNothingThatIsOnItsWayOrAnswered) {
    send(1);
    posts.at(0).fail();
    play(30);
    send(2);
    // The flush has already posted batch 1 again, so this late answer to the dialog must not add a
    // third copy. Confirming once more after both replies finds nothing left to post.
    dialogs.at(0).onConfirm();
    posts.at(1).reply({"one"});
    posts.at(2).reply({"two"});
    dialogs[0].onConfirm();
    EXPECT_EQ(posted(), "1|1|2");
    EXPECT_THAT(results, ElementsAre("one", "two"));
    EXPECT_EQ(locks, 0);
}

TEST_F(BatchingTest, AResendHasATimeOutOfItsOwn) {
    send(1);
    posts.at(0).fail();
    // The first post's 30 seconds are long over. The confirmed repeat takes the lock again and
    // counts from its own start, so it is released 30 seconds after the confirmation.
    play(40);
    dialogs.at(0).onConfirm();
    EXPECT_EQ(locks, 1);
    play(30);
    EXPECT_EQ(locks, 0);
}

TEST_F(BatchingTest, AReLoginDropsEveryCommandAndGivesTheLocksBack) {
    send(1);
    send(2);
    // Imitates a request that had hidden the loading display; the new login has to restore it
    // along with the locks.
    NetHooks::instance().needShowLoading = false;
    releaseLogin();
    EXPECT_EQ(locks, 0);
    EXPECT_TRUE(NetHooks::instance().needShowLoading);

    send(3);
    // A reply to a post of the old login is dropped whole: neither its result nor the tip for its
    // error reaches the player.
    posts.at(0).reply({"for the old login"}, {{"errorId", 10003}});
    posts.at(1).reply({"three"});
    EXPECT_EQ(posted(), "1|3");
    EXPECT_THAT(results, ElementsAre("three"));
    EXPECT_THAT(tips, IsEmpty());
}

TEST_F(BatchingTest, AReLoginFromACallbackDropsTheRestOfItsBatch) {
    commands().communicate(VeyraRpcTypes::RR_Type_BuyGold, {{"ct", 1}}, test, [this](const Value&) {
        // The batch is still being worked through when its login ends. The entry "two" must then
        // go unheard, while command 3, queued after the release, belongs to the new login and is
        // posted.
        releaseLogin();
        send(3);
    });
    send(2);
    posts.at(0).reply({true, "two"});
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(posted(), "1 2|3");
}

}
}
