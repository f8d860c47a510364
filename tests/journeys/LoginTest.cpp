#include "model/RandomName.h"
#include "screens/login/WordForbid.h"
#include "tests/journeys/Journey.h"

namespace veyra::testing {
namespace {

using LoginJourney = Journey;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

TEST_F(LoginJourney, NewPlayerChoosesAServerAndAName) {
    sandbox.createRole("Taken");
    start();
    waitFor("42%");
    screenshot("loading");
    waitFor("login_enter");
    settle();
    screenshot("login");

    tapText("Dawnspire");
    screenshot("login_servers");
    tapText("Emberfall");
    EXPECT_FALSE(shows("Dawnspire"));
    tapText("Emberfall");
    tapText("Dawnspire");
    tap("login_enter");
    screenshot("login_name");

    tap("enterName_box");
    retype("SysTem");
    tap("ensure");
    EXPECT_TRUE(shows("That name is not allowed."));
    EXPECT_THAT(sandbox.commands(), Not(Contains("9/1")));
    wait(1);

    tap("enterName_box");
    retype("Taken");
    tap("ensure");
    EXPECT_TRUE(shows("That name is taken."));
    wait(1);

    tap("enterName_box");
    retype("星辰 之光abcd");
    tap("ensure");
    EXPECT_EQ(sandbox.role().get(sandbox::section::Role, "name"), Value("星辰之光abc"));
    EXPECT_THAT(sandbox.commands(), Contains("1/0"));
}

TEST_F(LoginJourney, LoadingSaysWhatItCannotReachAndGoesOnLater) {
    for (int attempt = 0; attempt < 3; ++attempt) sandbox.failNext(Fault::drop(), "outConfig");
    start();
    waitFor("Could not reach");
    screenshot("loading_unreachable");
    waitFor("login_enter");
}

TEST_F(LoginJourney, ARefusedSessionIsAskedForAgain) {
    sandbox.failCommand(0, 0, Fault::refuse());
    start();
    waitFor("connection was lost");
    tapText("OK");
    waitFor("login_enter");
}

TEST_F(LoginJourney, ANameWhoseReplyWasLostStillLeadsIn) {
    start();
    waitFor("login_enter");
    settle();
    tap("login_enter");
    sandbox.failCommand(9, 1, {.kind = Fault::Kind::Rewrite, .rewrite = [](std::string& body) { body.resize(1); }});
    tap("ensure");
    ASSERT_TRUE(sandbox.role().get(sandbox::section::Role, "name").truthy()) << "the server made the role";
    waitFor("connection was lost");
    tapText("OK");
    waitUntil("a hub world", [&] { return world() != WorldName::Login; });
}

TEST_F(LoginJourney, SecondStartRemembersTheServerAndDownloadsNothing) {
    start();
    waitFor("login_enter");
    settle();
    tapText("Dawnspire");
    tapText("Mistvale");
    tap("login_enter");

    sandbox.forgetRequests();
    start({1080, 1920});
    waitFor("login_enter");
    settle();
    EXPECT_TRUE(shows("Mistvale"));
    EXPECT_THAT(sandbox.paths(), Not(Contains(HasSubstr(".bin"))));
    screenshot("login_tall");
}

TEST_F(LoginJourney, WithoutAServerEnterSendsNothing) {
    sandbox.setTable("server", Value::array());
    start();
    waitFor("login_enter");
    settle();
    tap("login_enter");
    EXPECT_THAT(sandbox.commands(), Not(Contains("9/0")));
}

TEST_F(LoginJourney, RandomNamesFitTheFieldAndPassTheFilter) {
    for (int draw = 0; draw < 500; ++draw) {
        const auto name = randomRoleName();
        ASSERT_THAT(name, ::testing::MatchesRegex("[A-Z][a-z]{2}·[A-Z][a-z]{1,2}"));
        ASSERT_EQ(WordForbid::RegExpForbid(name), name);
    }
}

TEST_F(LoginJourney, FilterLooksForTheNameInsideItsWords) {
    for (const auto* name : {"support", "ODERA", "emmod", "xAdminx", "系 统", "\u3000"}) {
        EXPECT_EQ(WordForbid::RegExpForbid(name), std::nullopt) << name;
    }
    for (const auto* name : {"system1", "s.stem", "(*["}) EXPECT_EQ(WordForbid::RegExpForbid(name), name);
}

}
}
