/*
 * Checks the channels that get their session from the game's own server, chosen by the codes
 * "Demo" and "Develop". A login without a stored session posts a request, and a reply with a
 * session stores it and completes the step; with a stored session the step completes without a
 * post. The tests restart the client or damage the store between logins to see which of the two
 * ways is taken.
 */
#include "net/LocalBackUp.h"
#include "protocol/VeyraRpcTypes.h"
#include "support/Singleton.h"
#include "tests/net/ChannelTest.h"

namespace veyra::testing {
namespace {

using LocalChannelTest = ChannelTest;

TEST_F(LocalChannelTest, AsksForASessionOnceAndKeepsItAcrossRuns) {
    logIn("Demo");
    EXPECT_EQ(posts.at(0).command(), VeyraRpcTypes::UR_Type_CreateRole);
    posts[0].reply({"session"});
    EXPECT_EQ(completions, 1);

    restart();
    logIn("Demo");
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(LoginRecord::instance().session(), "session");
    // The second login completes from the stored session, so no command is sent after the restart.
    EXPECT_EQ(commands().count(), 0u);
}

TEST_F(LocalChannelTest, TheSessionOutlivesADamagedOrEmptiedStore) {
    logIn("Demo");
    posts.at(0).reply({"session"});
    for (const std::string& spoilt : {std::string(5000, 'x'), std::string()}) {
        // The singletons go first and start again only after the write, so the damaged file is
        // what the new run opens.
        resetSingletons();
        storage.write("veyra/stores/stores.db", spoilt);
        start();
        logIn("Demo");
        EXPECT_EQ(LoginRecord::instance().session(), "session");
        EXPECT_EQ(commands().count(), 0u);
        EXPECT_THAT(log, ::testing::HasSubstr("the copy beside them is taken"));
    }
    // One completion from the first login and one for each of the two damaged stores.
    EXPECT_EQ(completions, 3);
}

TEST_F(LocalChannelTest, ARefusedSessionOrAnUnknownCodeLeavesTheStepOpen) {
    logIn("Develop");
    // An empty session counts as a refusal: the player gets a tip, nothing is stored and the step
    // does not complete.
    posts.at(0).reply({""});
    EXPECT_THAT(tips, ElementsAre("12005"));
    EXPECT_TRUE(LocalBackUp::getData(backup::LocalSession).isNull());

    EXPECT_THAT(unreachable, IsEmpty());

    // Codes are matched with their capitals, so "develop" finds no channel. No second post is
    // made, and the purchase after it has nothing to act on.
    logIn("develop");
    plugin().onPurchase({"order", 6, "Gems"});
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(posts.size(), 1u);
    EXPECT_THAT(
        log, ::testing::HasSubstr("平台匹配失败：PlatformPlguin\nno store channel has the platform code \"develop\""));
    // The player is told why and given a way on: confirming starts the whole start-up again.
    ASSERT_EQ(dialogs.size(), 2u) << "the refused session's, then the channel's";
    EXPECT_EQ(dialogs[1].text, "当前渠道不可用，点击确定重新开始") << "words, where a text table lacks the line";
    EXPECT_FALSE(dialogs[1].hasCancel);
    EXPECT_EQ(reLogins, 0);
    dialogs[1].onConfirm();
    EXPECT_EQ(reLogins, 1);
}

TEST_F(LocalChannelTest, OnlyTheDevelopmentBuildsUserCentreStartsAfresh) {
    // With a session already stored, both logins complete without a post, so the list of posts
    // stays empty until the session is discarded.
    LocalBackUp::setData(backup::LocalSession, "old");
    logIn("Demo");
    plugin().onSetUp();
    logIn("Develop");
    plugin().onPurchase({"order", 6, "Gems"});
    plugin().onLogOut();
    EXPECT_EQ(reLogins, 0);
    EXPECT_THAT(posts, IsEmpty());
    // With no store to pay through, a purchase says so and goes no further.
    EXPECT_THAT(tips, ElementsAre("支付功能暂未开启"));
    EXPECT_THAT(dialogs, IsEmpty());

    // The sound settings go back on before the start-up runs again.
    std::string order;
    NetHooks::instance().resetSound.connect(test, [&] { order += "sound "; });
    NetHooks::instance().reLogin.connect(test, [&] { order += "login "; });
    // For "Develop" this discards the stored session, so the next login asks for a new one with a
    // null session in its envelope. The same call under "Demo" above did nothing.
    plugin().onSetUp();
    EXPECT_EQ(reLogins, 1);
    EXPECT_EQ(order, "sound login ");
    logIn("Develop");
    EXPECT_TRUE(posts.at(0).envelope["session"].isNull());
    posts[0].reply({"new"});
    EXPECT_EQ(LocalBackUp::getData(backup::LocalSession), "new");
}

}
}
