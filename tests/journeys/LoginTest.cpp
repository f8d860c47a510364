#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "app/Main.h"
#include "app/UserHeroAvaLoader.h"
#include "model/GameConfig.h"
#include "model/RandomName.h"
#include "net/LocalBackUp.h"
#include "net/NetHooks.h"
#include "net/Settings.h"
#include "platform/Bitmap.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "protocol/Command.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/login/PreLoadCon.h"
#include "screens/login/Preloader.h"
#include "screens/login/WordForbid.h"
#include "support/Json.h"
#include "support/Singleton.h"
#include "support/Text.h"
#include "tests/journeys/Journey.h"
#include "ui/GameSound.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGame.h"
#include "ui/core/QMGameStage.h"

namespace veyra::testing {
namespace {

using LoginJourney = Journey;
using sandbox::section::Role;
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
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::RR_Type_Create)));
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
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::GI_Type_Initialize));
}

TEST_F(LoginJourney, TheFrontPictureShowsFromTheStartUntilTheLoadingScreenCanDrawItself) {
    start();
    ASSERT_NE(Main::instance(), nullptr);
    EXPECT_NE(Main::frontPage(), nullptr);
    waitFor("login_enter");
    EXPECT_EQ(Main::frontPage(), nullptr);
}

TEST_F(LoginJourney, OnlyAReturnFromTheBackgroundBringsTheMusicBack) {
    start();
    waitFor("login_enter");
    auto& sound = QMGame::gameSound();
    auto& device = Device::instance();
    // Turned down by the game itself, not by the player.
    sound.setBgVolom(0);
    device.activated.emit();
    EXPECT_EQ(sound.bgVolom(), 0) << "an activation that no trip to the background preceded changes nothing";

    sound.setBgVolom(1);
    device.deactivated.emit();
    EXPECT_EQ(sound.bgVolom(), 0);
    device.activated.emit();
    EXPECT_EQ(sound.bgVolom(), 1);
    sound.setBgVolom(0);
    device.activated.emit();
    EXPECT_EQ(sound.bgVolom(), 0) << "the return is heard once a trip";
    EXPECT_FALSE(LocalBackUp::getData(backup::MusicMuted).truthy());
}

TEST_F(LoginJourney, ADragThatScrollsTheServersChoosesNone) {
    start();
    waitFor("login_enter");
    settle();
    tapText("Dawnspire");
    ASSERT_TRUE(shows("Thornwick"));
    // From the third row up past the first, and back down a little: the list moves, and the finger lifts over a row.
    press({320, 795});
    for (const double y : {780, 760, 720, 680, 700}) moveTo({320, y});
    lift();
    settle();
    EXPECT_TRUE(shows("Thornwick") && shows("Mistvale")) << "the list is still open, and nothing was chosen";

    tapText("Mistvale");
    EXPECT_FALSE(shows("Thornwick")) << "a tap still chooses";
    EXPECT_TRUE(shows("Mistvale"));
}

TEST_F(LoginJourney, ANewPlayersFirstVisitIsAllThereAfterARestart) {
    // At supper time, so that a meal waits.
    sandbox.setTime(Sandbox::startTime() + 2 * 3600 + 5);
    start();
    waitFor("login_enter");
    settle();
    tapText("Dawnspire");
    tapText("Mistvale");
    tap("login_enter");
    tap("random");
    tap("ensure");
    waitFor("noticeCloseBtn");
    settle();
    const auto name = sandbox.role().get(Role, "name").toText();
    EXPECT_TRUE(shows(name));
    tap("row0");
    EXPECT_TRUE(shows("The gates of Veyra are open"));
    tap("fanhui");
    tap("noticeCloseBtn");

    drag({440, 760}, {200, 760});
    wait(2);
    settle();
    EXPECT_EQ(sandbox.role().get(Role, "role_us"), Value("250002"));
    tap("eMailBtn");
    tapText("Welcome to Veyra");
    wait(0.6);
    tap("receive");
    tap("eMailCloseBtn");
    tap("recStrengthBtn");
    EXPECT_TRUE(shows("Stamina：60"));
    tap("settingBtn");
    tap("chooseBg", 1);
    tap("homePageBtn");
    const auto before = sandbox.role();

    stop();
    start();
    waitFor("login_enter");
    settle();
    EXPECT_TRUE(shows("Mistvale"));
    login();
    tap("noticeCloseBtn");
    EXPECT_EQ(sandbox.role().get(Role, "role_us"), Value("250002"));
    EXPECT_TRUE(shows(name));
    EXPECT_EQ(GameConfig::instance().role.role_us, "250002");
    EXPECT_EQ(GameConfig::instance().role.power.ct, before.amount(itemId::Stamina));
    EXPECT_FALSE(has("recStrengthBtn"));
    EXPECT_TRUE(QMGame::gameSound().getBgVoloumeMute());
    tap("eMailBtn");
    tapText("Welcome to Veyra");
    wait(0.6);
    EXPECT_TRUE(has("outReceive"));
}

TEST_F(LoginJourney, AGameDataRequestThatFailsAfterTheNameAsksAgainOrLeadsBackToTheLogin) {
    const auto enterName = [&] {
        waitFor("login_enter");
        settle();
        tap("login_enter");
        tap("random");
        tap("ensure");
    };
    sandbox.failCommand(VeyraRpcTypes::GI_Type_Initialize, Fault::lose());
    start();
    QMGame::gameSound().setBgMute(true);
    enterName();
    waitFor("The connection was lost. Try again?");
    tap("quxiao");
    waitFor("login_enter");
    // Only a log-out gives the player's sound settings back their defaults.
    EXPECT_TRUE(LocalBackUp::getData(backup::MusicMuted).truthy());

    // The role was made the first time, so the login now goes straight on; a refusal asks too, and trying again enters.
    sandbox.failCommand(VeyraRpcTypes::GI_Type_Initialize, Fault::refuse());
    settle();
    tap("login_enter");
    waitFor("The connection was lost. Try again?");
    tap("queding");
    waitFor("noticeCloseBtn");
    EXPECT_TRUE(shows(sandbox.role().get(Role, "name").toText()));
}

TEST_F(LoginJourney, LoadingSaysWhatItCannotReachAndGoesOnLater) {
    for (int attempt = 0; attempt < 3; ++attempt) sandbox.failNext(Fault::drop(), "outConfig");
    start();
    waitFor("Could not reach");
    screenshot("loading_unreachable");
    waitFor("login_enter");
}

TEST_F(LoginJourney, LoadingSaysWhenThisBuildHasNoStoreChannelForTheServer) {
    sandbox.access([](sandbox::Game&, sandbox::Release& release) { release.platformCode = "Elsewhere"; });
    start();
    waitFor("This server's store channel is not available here. OK starts again.");
    wait(1);
    screenshot("loading_no_channel");
    EXPECT_FALSE(has("login_enter"));
    EXPECT_THAT(sandbox.commands(), ::testing::IsEmpty());

    // Once the servers name a channel this build has, confirming starts again and reaches the login.
    sandbox.access([](sandbox::Game&, sandbox::Release& release) { release.platformCode = "Develop"; });
    tap("queding");
    waitFor("login_enter");
}

// The transport is made once a run: a later version reply that names another game server changes nothing.
TEST_F(LoginJourney, StartingAgainKeepsTheGameServerOfTheFirstVersionReply) {
    sandbox.access([](sandbox::Game&, sandbox::Release& release) { release.platformCode = "Elsewhere"; });
    start();
    waitFor("This server's store channel is not available here. OK starts again.");

    sandbox.access([](sandbox::Game&, sandbox::Release& release) { release.platformCode = "Develop"; });
    sandbox.failNext({.kind = Fault::Kind::Rewrite,
                      .rewrite =
                          [](std::string& body) {
                              auto reply = *parseJson(body);
                              reply.set("gameUrl", "http://127.0.0.1:9/nowhere");
                              body = toJson(reply);
                          }},
                     "zun_version");
    tap("queding");
    waitFor("login_enter");
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::UR_Type_CreateRole));
}

// The guide's list is one entry for each step of the bar, so its names come round again; the guide gives them all back.
TEST(GuideAtlases, AreEightyNineEntriesOfThirtyNamesInTheOrderOfTheirFirstAppearance) {
    const auto list = Preloader::loadNewbee();
    EXPECT_EQ(list.size(), 89u);
    std::vector<std::string_view> names;
    for (const auto name : list) {
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(names.front(), "skill_tongyongjineng");
    EXPECT_EQ(names.back(), "fightMap_8001");
}

// Without heroes there is nothing to load: the lock comes and goes once, and the step is done at once. Its last step
// is what announces it, so it ends a step that has been given back its lock by hand as well.
TEST(HeroSkeletonLoader, HoldsTheLockOnceAndItsLastStepAnnouncesTheEnd) {
    int locks = 0, unlocks = 0, completes = 0;
    auto& hooks = NetHooks::instance();
    const auto test = make<Object>();
    hooks.showLoading.connect(test, [&] { ++locks; });
    hooks.removeLoading.connect(test, [&] { ++unlocks; });
    const auto count = [&](const Ref<UserHeroAvaLoader>& loader) {
        loader->addEventListener(kComplete, test.get(), [&] { ++completes; });
    };

    const auto loader = make<UserHeroAvaLoader>();
    count(loader);
    loader->commit();
    EXPECT_TRUE(loader->names().empty());
    EXPECT_EQ(std::tuple(locks, unlocks, completes), std::tuple(1, 1, 1));

    const auto another = make<UserHeroAvaLoader>();
    count(another);
    another->complete();
    EXPECT_EQ(std::tuple(locks, unlocks, completes), std::tuple(1, 1, 2));
    resetSingletons();
}

TEST_F(LoginJourney, TheBarCountsTheGuidesPicturesOnlyUntilTheGuideIsDone) {
    // While the version is asked for, the bar shows the first of all its steps.
    const auto percentOfTheFirstStep = [&] {
        sandbox.failNext(Fault::hold(), "outConfig");
        start();
        waitUntil("the version request", [&] { return sandbox.heldCount() == 1; });
        wait(0.5);
        const auto shown = texts();
        sandbox.releaseHeld();
        const auto percent = std::ranges::find_if(shown, [](const std::string& text) { return text.ends_with('%'); });
        return percent == shown.end() ? std::string() : *percent;
    };
    EXPECT_EQ(percentOfTheFirstStep(), "0%") << "one step of 179";
    // The sample chain is done at once, which spares later starts the guide's pictures.
    login();
    EXPECT_EQ(percentOfTheFirstStep(), "1%") << "one step of 90";
}

// The loading world is the start-up's first step itself, and holds nothing but its page.
TEST_F(LoginJourney, TheLoadingWorldHoldsItsPageAloneUntilTheLoginTakesOver) {
    sandbox.failNext(Fault::hold(), "outConfig");
    start();
    waitUntil("the version request", [&] { return sandbox.heldCount() == 1; });
    const auto* loading = dynamic_cast<const Preloader*>(QMGame::gameStage().curWorld().get());
    ASSERT_TRUE(loading);
    ASSERT_EQ(loading->numChildren(), 1);
    EXPECT_TRUE(dynamic_cast<const PreLoadCon*>(loading->getChildAt(0).get()));
    sandbox.releaseHeld();
    waitFor("login_enter");
    EXPECT_EQ(QMGame::gameStage().curWorld()->worldName(), WorldName::Login);
}

TEST_F(LoginJourney, TheLoadingHoldsAtMostOneOfThePicturesThatOnlyTheirOwnScreensShow) {
    std::set<std::string> seen;
    std::size_t mostAtOnce = 0;
    Lifetime lifetime;
    const auto loadUntilTheLogin = [&](const std::string& when) {
        seen.clear();
        mostAtOnce = 0;
        lifetime.cancelCallbacks();
        auto& assets = QMGame::assetManager();
        assets.changed.connect(lifetime, [&] {
            std::size_t held = 0;
            for (const auto* name : {"mining", "dialogueImg"}) {
                if (QMGame::assetManager().hasAtlas(name)) seen.insert(name), ++held;
            }
            mostAtOnce = std::max(mostAtOnce, held);
        });
        waitUntil("the login", [&] { return world() == WorldName::Login && has("login_enter"); });
        EXPECT_EQ(seen, (std::set<std::string>{"mining", "dialogueImg"})) << when << ": each still loads at its step";
        EXPECT_EQ(mostAtOnce, 1U) << when;
        for (const auto* name : {"mining", "dialogueImg"}) EXPECT_FALSE(assets.hasAtlas(name)) << when << name;
        // The hero screens' common pictures stay for the whole game, as the rewards popup may show them anywhere.
        EXPECT_TRUE(assets.hasAtlas("heroUp")) << when;
    };
    start();
    loadUntilTheLogin("the first start");

    // Logging in again loads while the home screen is still up, and loads those two again all the same.
    login();
    if (panel() == PanelRemark::NOTICE_PANEL) tap("noticeCloseBtn");
    tap("settingBtn");
    tap("chooseBg", 0);
    tap("jinru");
    tapAt(areaOf("queding").center());
    loadUntilTheLogin("a login again");
    screenshot("login_again");
    login();
    EXPECT_EQ(world(), WorldName::Build);
}

TEST_F(LoginJourney, AnAtlasThatTheServerUpdatesIsLoadedAsTheUpdateLeftIt) {
    // The loading screen decodes its atlases early; none may be read before the updated files are in.
    sandbox.access([](sandbox::Game&, sandbox::Release& release) {
        release.updatedFiles["fightLoading.png"] = {"2", encodePng(Bitmap(30, 20))};
        release.updatedFiles["fightLoading.xml"] = {
            "2", R"(<atlas><region name="updatedPicture" x="0" y="0" width="30" height="20"/></atlas>)"};
    });
    start();
    waitFor("login_enter");
    const auto picture = QMGame::assetManager().getTexture("updatedPicture");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 30);
}

TEST_F(LoginJourney, ARefusedSessionIsAskedForAgain) {
    sandbox.failCommand(VeyraRpcTypes::UR_Type_CreateRole, Fault::refuse());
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
    sandbox.failCommand(VeyraRpcTypes::RR_Type_Create,
                        {.kind = Fault::Kind::Rewrite, .rewrite = [](std::string& body) { body.resize(1); }});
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

TEST_F(LoginJourney, TheNameFieldCountsItsCharactersAndTypesWhereItIsTapped) {
    start({1080, 1920});
    waitFor("login_enter");
    settle();
    tap("login_enter");
    waitFor("enterName_box");
    EXPECT_TRUE(shows("/7"));
    // The field starts at (180, 600), in the middle of its frame.
    tapAt({185, 605});
    retype("abc");
    EXPECT_TRUE(shows("3/7"));

    // Beside either end of the text, inside the frame, close to its rim: at its side, its top and its foot.
    const Rect box = areaOf("enterName_box");
    const auto typeAt = [&](Point at, const std::string& text) {
        tapAt(at);
        Input::instance().textTyped.emit(text);
        frames(1);
    };
    typeAt({box.right() - 4, box.center().y}, "d");
    typeAt({box.x + 4, box.y + 4}, "z");
    EXPECT_TRUE(shows("5/7"));
    typeAt({box.right() - 32, box.bottom() - 4}, "wxyz");
    screenshot("login_name_full");
    EXPECT_TRUE(shows("7/7")) << "the last two were refused";

    tap("ensure");
    EXPECT_EQ(sandbox.role().get(sandbox::section::Role, "name"), Value("zabcdwx"));
}

TEST_F(LoginJourney, WithoutAServerEnterSendsNothing) {
    sandbox.setTable("server", Value::array());
    start();
    waitFor("login_enter");
    settle();
    tap("login_enter");
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::RR_Type_Check)));
}

TEST_F(LoginJourney, RandomNamesFitTheFieldAndPassTheFilter) {
    for (int draw = 0; draw < 500; ++draw) {
        const auto name = randomHandler();
        // Three characters, the dot, and two or three more.
        const auto characters = decodeUtf8(name);
        ASSERT_TRUE(characters.size() == 6 || characters.size() == 7) << name;
        ASSERT_EQ(characters.find(U'·'), 3u) << name;
        ASSERT_EQ(characters.rfind(U'·'), 3u) << name;
        ASSERT_EQ(WordForbid::RegExpForbid(name), name);
    }
}

// Each part is drawn from its own list of distinct syllables; the last list mixes short and long endings.
TEST(RandomNames, ListsHoldDistinctSyllablesOfTheirLengths) {
    const Value lists = readPackagedJson("RandomName.json");
    const auto lengthsOf = [&](std::string_view list) {
        std::map<std::size_t, int> lengths;
        std::set<std::string> seen;
        for (const auto& entry : lists[list].items()) {
            ++lengths[decodeUtf8(entry.toText()).size()];
            EXPECT_TRUE(seen.insert(entry.toText()).second) << list << " repeats " << entry.toText();
        }
        return lengths;
    };
    EXPECT_EQ(lengthsOf("firstName"), (std::map<std::size_t, int>{{2, 63}}));
    EXPECT_EQ(lengthsOf("thirdName"), (std::map<std::size_t, int>{{2, 36}, {3, 27}}));
    const auto single = lengthsOf("secondName");
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single.begin()->first, 1u);
}

TEST_F(LoginJourney, FilterLooksForTheNameInsideItsWords) {
    // Full-width letters have their case too: "ＧＭ客服" is listed.
    for (const auto* name : {"support", "ODERA", "emmod", "x维拉城x", "系 统", "\u3000", "系\u2002统", "系\u202F统",
                             "系\u1680统", "\u205F系统\u0085", "ｇｍ客服", "Ｇｍ客"}) {
        EXPECT_EQ(WordForbid::RegExpForbid(name), std::nullopt) << name;
    }
    for (const auto* name : {"system1", "s.stem", "(*["}) EXPECT_EQ(WordForbid::RegExpForbid(name), name);
}

}
}
