/*
 * Plays the login, log-out and payment of four SDK channels against scripted SDKs and scripted
 * server replies. The table kChannels holds what differs between the channels, and the
 * parameterized tests run the same story over its rows; the plain tests below them cover what a
 * single channel does. A login goes from the SDK's signal to a posted token check, and completes
 * when the reply brings a session.
 */
#include "net/PlatformFile.h"
#include "platform/Device.h"
#include "platform/Directory.h"
#include "protocol/VeyraRpcTypes.h"
#include "tests/net/ChannelTest.h"
#include "tests/net/ScriptedSdks.h"

namespace veyra::testing {
namespace {

using Calls = std::vector<std::string>;

// Ids come as text or as a number, and both must be read. The nineteen digits of XM's id would not
// survive a double, so it has to stay text until it reaches the SDK.
constexpr auto kSettings = R"({"analytics": {"appKey": "statKey"}, "channels": {
    "XM": {"appId": "1234567890123456789", "appKey": "xmKey"}, "PP": {"appId": 1001, "appKey": "ppKey"},
    "KY": {"appId": "2002", "signingKey": "kyKey"}, "TBT": {"appId": "300003"}}})";

class SdkChannelTest : public ChannelTest {
protected:
    SdkChannelTest() {
        package.write("Settings.json", kSettings);
        // Replaces the package folder that start() has set, once the settings are written there. A
        // restart sets the fixture's folder again.
        setPackageDirectory(package.path());
        PlatformFile::instance().platformTypeNumber = "40";
        deviceIdentifier.message = "message";
        aneDispatcher.deviceId = "id";
        aneDispatcher.localMacAddress = "mac";
        script<Analytics, ScriptedAnalytics>();
    }

    // Answers the latest post with one result, a session granted.
    void accept() { posts.back().reply({Value{{"result", true}, {"session", "session"}}}); }

    TemporaryFolder package;
    // These initializers run after the base class has begun the run, so the scripted SDKs are in
    // place before a channel logs in.
    ScriptedDeviceIdentifier& deviceIdentifier = script<BZDeviceIdentifier, ScriptedDeviceIdentifier>();
    ScriptedAneDispatcher& aneDispatcher = script<AneDispatcher, ScriptedAneDispatcher>();
    ScriptedXm& xm = script<XmSdk, ScriptedXm>();
    ScriptedPp& pp = script<PpSdk, ScriptedPp>();
    ScriptedKy& ky = script<KySdk, ScriptedKy>();
    ScriptedTb& tb = script<TbSdk, ScriptedTb>();
};

/// How one channel's SDK speaks, and what it must be told.
struct Channel {
    const char* code;
    // The three functions look the SDK up when they are called, because the table is built before
    // a test has put its scripted SDK in place.
    void (*reportLogin)();
    void (*reportPayment)();
    void (*reportLogOut)();
    // Whether the token check also carries the player's id, as "uin".
    bool sendsUserId;
    // The device identifier expected in the envelope: XM takes the dispatcher's id, the others the
    // device message.
    const char* deviceToken;
    Calls firstLogin;
    // The calls of a second login in the same run: XM, KY and TBT skip the SDK's setUp, PP repeats
    // it.
    Calls laterLogin;
    // Left empty for XM, whose payments never reach the SDK.
    Calls purchase;
};

// Found by googletest through the argument's namespace; without it a failing row would be printed
// as raw bytes.
void PrintTo(const Channel& channel, std::ostream* stream) {
    *stream << channel.code;
}

// The same fee of 6.9 reaches the SDKs in three forms: PP gets the number 6.9, KY the text "6.90",
// and TBT the whole number 6.
const Channel kChannels[] = {
    {.code = "XM",
     .reportLogin = [] { singleton<XmSdk>().loginResult.emit("user|token|more"); },
     .reportPayment = [] { singleton<XmSdk>().payResult.emit(); },
     .reportLogOut = [] { singleton<XmSdk>().exited.emit(); },
     .sendsUserId = true,
     .deviceToken = "id",
     .firstLogin = {"analytics mode 1", "analytics statKey XM", "setUp 1234567890123456789 xmKey true true false",
                    "login"},
     .laterLogin = {"analytics mode 1", "analytics statKey XM", "login"}},
    {.code = "PP",
     .reportLogin = [] { singleton<PpSdk>().loggedIn.emit("token"); },
     .reportPayment = [] { singleton<PpSdk>().payResult.emit("0"); },
     .reportLogOut = [] { singleton<PpSdk>().loggedOff.emit(); },
     .deviceToken = "message",
     .firstLogin = {"setUp 1001 ppKey", "login"},
     .laterLogin = {"setUp 1001 ppKey", "login"},
     .purchase = {"pay 6.9 order Gems 0"}},
    {.code = "KY",
     .reportLogin = [] { singleton<KySdk>().quickLoggedIn.emit("token"); },
     .reportPayment = [] { singleton<KySdk>().payViewClosed.emit(); },
     .reportLogOut = [] { singleton<KySdk>().loggedOut.emit(); },
     .deviceToken = "message",
     .firstLogin = {"setUp", "login"},
     .laterLogin = {"login"},
     .purchase = {"pay 6.90 order Gems 2002 kyKey"}},
    {.code = "TBT",
     .reportLogin = [] { singleton<TbSdk>().loginResult.emit("<n><result>1</result></n>"); },
     .reportPayment = [] { singleton<TbSdk>().leftPlatform.emit("<n><type>3</type><order>order</order></n>"); },
     .reportLogOut = [] { singleton<TbSdk>().loggedOut.emit(); },
     .sendsUserId = true,
     .deviceToken = "message",
     .firstLogin = {"setUp 300003", "login"},
     .laterLogin = {"login"},
     .purchase = {"pay 6 order Gems"}},
};

class EverySdkChannelTest : public SdkChannelTest, public ::testing::WithParamInterface<Channel> {
protected:
    const Channel& channel = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, EverySdkChannelTest, ::testing::ValuesIn(kChannels),
                         [](const auto& info) { return std::string(info.param.code); });

TEST_P(EverySdkChannelTest, CompletesOnlyOnceTheServerHasGivenASessionForTheToken) {
    logIn(channel.code);
    EXPECT_EQ(SdkCalls::take(), channel.firstLogin);

    // Three ways to be refused: a bare false, a false result, and a true result with an empty
    // session. The last has a tip of its own, and after each the SDK's login is shown again.
    for (const auto& refusal : {Value(false), Value{{"result", false}}, Value{{"result", true}, {"session", ""}}}) {
        channel.reportLogin();
        // Drops the calls made so far, so the check below sees what the refusal alone brings
        // about.
        SdkCalls::take();
        posts.back().reply({refusal});
        EXPECT_THAT(SdkCalls::take(), ElementsAre("login"));
    }
    EXPECT_THAT(tips, ElementsAre("15005", "15005", "12005"));
    EXPECT_EQ(completions, 0);

    channel.reportLogin();
    Value param{{"tokenKey", "token"}, {"platType", "40"}};
    if (channel.sendsUserId) param.set("uin", "user");
    EXPECT_EQ(posts.back().command(), VeyraRpcTypes::UR_Type_CheckPlatAccount);
    EXPECT_EQ(posts.back().param(), param);
    EXPECT_EQ(posts.back().envelope["deviceToken"], channel.deviceToken);
    accept();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(LoginRecord::instance().session(), "session");
    // "Key" covers the app keys and the signing key of the settings, which end in it.
    EXPECT_THAT(log, ::testing::Not(::testing::ContainsRegex("token|session|Key")));
}

TEST_P(EverySdkChannelTest, ADeviceWithoutIdentifiersSendsANullTokenOnXmAndAnEmptyOneElsewhere) {
    deviceIdentifier.message.reset();
    aneDispatcher.deviceId.reset();
    aneDispatcher.localMacAddress.reset();
    logIn(channel.code);
    channel.reportLogin();
    // Compared as string_view, since comparing the bare pointers would not compare the text.
    EXPECT_EQ(posts.at(0).envelope["deviceToken"], std::string_view(channel.code) == "XM" ? Value() : Value(""));
}

TEST_P(EverySdkChannelTest, ALoginAfterALogOutIsVerifiedAgainAndOnlyOnce) {
    logIn(channel.code);
    channel.reportLogOut();
    EXPECT_EQ(reLogins, 1);
    SdkCalls::take();

    logIn(channel.code);
    EXPECT_EQ(SdkCalls::take(), channel.laterLogin);
    EXPECT_EQ(completions, 0);
    channel.reportLogin();
    // One post for one report: the second login must not leave two listeners on the same signal.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].envelope["deviceToken"], channel.deviceToken);
    accept();
    // A second report and reply after the login has completed must not complete it again.
    channel.reportLogin();
    accept();
    EXPECT_EQ(completions, 1);
}

TEST_P(EverySdkChannelTest, PaysAndConfirmsEachPaymentTwoSecondsLater) {
    logIn(channel.code);
    SdkCalls::take();
    plugin().onSetUp();
    EXPECT_THAT(SdkCalls::take(), ElementsAre("centre"));
    plugin().onPurchase({.itemId = "order", .fee = 6.9, .subject = "Gems"});
    EXPECT_EQ(SdkCalls::take(), channel.purchase);
    // On XM the purchase opens a dialog instead of the SDK, and it must not be counted below.
    dialogs.clear();

    // Two reports in a row start two waits of their own: nothing is posted after 1.9 seconds, and
    // both confirmations are out after 2.1.
    channel.reportPayment();
    channel.reportPayment();
    play(1.9);
    EXPECT_THAT(posts, IsEmpty());
    play(0.2);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1].command(), VeyraRpcTypes::GI_Type_RefreshClockProp);
    // A false reply shows nothing, so the one dialog belongs to the second payment.
    posts[0].reply({false});
    posts[1].reply({true});
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, "paySucTip");
    EXPECT_FALSE(dialogs[0].hasCancel);
}

TEST_P(EverySdkChannelTest, TheDesktopSaysThatTheChannelIsUnavailable) {
    // Drops the scripted SDKs, so the desktop's own answer the login; the fixture's references to
    // them must not be used after this.
    restart();
    logIn(channel.code);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_THAT(dialogs[0].text, ::testing::HasSubstr("not available"));
    EXPECT_EQ(completions, 0);
}

TEST_F(SdkChannelTest, XmRetriesAFailedLoginTakesNoPaymentAndLogsOut) {
    // An empty device id counts as none, and the MAC address takes its place.
    aneDispatcher.deviceId = "";
    logIn("XM");
    EXPECT_EQ(LoginRecord::instance().deviceToken, "mac");
    SdkCalls::take();

    // This code shows the login again and posts nothing, while "-18006" below goes to the server
    // with a null token.
    xm.loginResult.emit("-1000");
    plugin().onPurchase({"order", 6, "Gems"});
    EXPECT_THAT(posts, IsEmpty());
    EXPECT_EQ(dialogs.at(0).text, "支付功能暂未开启");
    xm.loginResult.emit("-18006");
    EXPECT_TRUE(posts.at(0).param()["tokenKey"].isNull());

    // Asks the SDK to exit and no more; logging in again waits for the exited signal.
    plugin().onLogOut();
    EXPECT_EQ(reLogins, 0);
    xm.exited.emit();
    EXPECT_THAT(SdkCalls::take(), ElementsAre("login", "exit", "analytics exit"));
}

TEST_F(SdkChannelTest, PpReadsItsCodesAndPassesAPaymentReturnOnOnce) {
    logIn("PP");
    // A second login in the same run must not double the listeners, or the payment return below
    // would be passed on twice.
    logIn("PP");
    SdkCalls::take();
    Device::instance().invoked.emit({});
    Device::instance().invoked.emit({"pay://done", "more"});
    pp.passwordChanged.emit();
    EXPECT_THAT(SdkCalls::take(), ElementsAre("returned pay://done", "login"));

    // A code is the number that the text begins with, and a text that begins otherwise reads as 0.
    for (const char* code : {"1", "-1", "2", " 1"}) pp.payResult.emit(code);
    // Of these nine codes three count as a payment, and their confirmations come due together
    // after two seconds.
    for (const char* code : {"0", "view", "20", "2 closed", "+2"}) pp.webViewClosed.emit(code);
    play(2);
    EXPECT_EQ(posts.size(), 3u);
}

TEST_F(SdkChannelTest, TbShowsItsToolBarAndOffersItsLoginToAPlayerWhoLeftLoggedOut) {
    logIn("TBT");
    SdkCalls::take();
    // Even a result that cannot be parsed leads to a token check, which accept() then answers.
    tb.loginResult.emit("not XML");
    accept();
    tb.leftPlatform.emit("<n><type>1</type></n>");
    tb.playerLoggedIn = false;
    tb.leftPlatform.emit("<n><type>3</type></n>");
    play(2);
    EXPECT_THAT(SdkCalls::take(), ElementsAre("toolBar", "login"));
    // That token check and one payment confirmation.
    EXPECT_EQ(posts.size(), 2u);
}

}
}
