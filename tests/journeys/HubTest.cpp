/*
 * Plays through the home world with taps, drags and waits, then checks what stands on the stage:
 * notices, head and bottom bars, doors, settings, camp choice and the ways to log out. SetUp makes
 * a role, and a test enters by login(), which may stop at the notices, or by goHome(), which
 * closes them. From there parts are found by their display names and panels by their PanelRemark
 * names. Shared singletons such as GameConfig, BuildWorld and NewbeeManager are read directly,
 * while sandbox alters tables, the role and the answers to commands. Many checks fall inside an
 * animation, so the lengths of the waits belong to what is tested.
 */
#include "model/GameConfig.h"
#include "net/LocalBackUp.h"
#include "net/LoginRecord.h"
#include "platform/sdk/XmSdk.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/campaign/PveWorld.h"
#include "screens/dungeon/CityWorld.h"
#include "screens/formation/FormationWorld.h"
#include "screens/hub/BuildWorld.h"
#include "screens/hub/ForestagePanel.h"
#include "screens/hub/PvpWorld.h"
#include "screens/hub/RoleInfoSprite.h"
#include "screens/hub/bars/PlayInfoPop.h"
#include "screens/hub/mail/EMailAdapter.h"
#include "screens/hub/notice/NoticePanel.h"
#include "screens/mining/MiningDefenseFormPanel.h"
#include "support/Json.h"
#include "tests/journeys/Journey.h"
#include "ui/assets/QMutils.h"
#include "ui/core/Accelerometer.h"
#include "ui/screen/WorldDispatcher.h"

namespace veyra::testing {
namespace {

using namespace sandbox;
using ::testing::ElementsAre;

class HubJourney : public Journey {
protected:
    void SetUp() override {
        // Has to come first: it replaces the guide tables with stubs, and the role is then made
        // under those.
        Journey::SetUp();
        createRole();
    }

    void open(std::string_view name) {
        openPanel(name);
        settle();
    }

    // Presence alone does not pass: the head background must also be over 100 high and the battle
    // button over 120. Each has() stands before its areaOf(), so a missing part gives false
    // without being measured.
    bool barsAreInPlace() const {
        return has("playerInfo") && areaOf("mainHeadBg").height > 100 && has("battleBtn") &&
               areaOf("battleBtn").height > 120;
    }

    /// Leaves the home world, then ends a touch on one of its bars' parts, which are off the stage now.
    static void liftOnHiddenHomePart(std::string_view name) {
        // A std::function, because the lambda calls itself. The search goes depth first through
        // the world's own tree, since a world that has left the stage cannot be searched from
        // there.
        const std::function<DisplayObject*(DisplayObject&)> search = [&](DisplayObject& object) -> DisplayObject* {
            if (object.name() == name) return &object;
            auto* container = dynamic_cast<DisplayContainer*>(&object);
            for (int index = 0; container && index < container->numChildren(); ++index) {
                if (auto* found = search(*container->getChildAt(index))) return found;
            }
            return nullptr;
        };
        DisplayObject* part = search(*BuildWorld::instance());
        ASSERT_TRUE(part);
        // On the stage the touch would say nothing about a hidden bar. A failed ASSERT ends just
        // this helper, and the calling test goes on.
        ASSERT_FALSE(part->stage());
        TouchEvent lifted;
        lifted.phase = TouchPhase::Ended;
        lifted.touched = part;
        // Sent straight to the part without a position on the screen, so the outcome depends on
        // which listeners are still attached.
        part->dispatchEvent(kTouch, lifted);
    }

    Lifetime lifetime_;
};

TEST_F(HubJourney, NoticesGreetThePlayerOncePerLogin) {
    login();
    EXPECT_EQ(panel(), PanelRemark::NOTICE_PANEL);
    screenshot("NOTICE_PANEL");

    tap("row0");
    EXPECT_TRUE(shows("The gates of Veyra are open"));
    EXPECT_TRUE(shows("2,000 gold"));
    // An open page takes the place of the list, so a missing row1 means the page is up, and row2
    // after the way back means the list has returned.
    EXPECT_FALSE(has("row1"));
    screenshot("NOTICE_PANEL_page");
    EXPECT_FALSE(outlined("The gates of Veyra are open")) << "the page's title is plain text";
    // The page's way back is the plain blue button, without a frame around it.
    EXPECT_FALSE(has("btn_border_107_62"));
    tap("fanhui");
    EXPECT_TRUE(has("row2"));

    tap("noticeCloseBtn");
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
}

TEST_F(HubJourney, NoticesAreFilteredByPlatformAndBearBrokenMarkup) {
    // Read for "Develop": 310001 is on both lists and stays, so the white list outweighs the black
    // one. 310002 goes because its white list names another platform, and 310003 because it is
    // barred. 310004 bars another platform and 310005 has no lists, so both stay.
    sandbox.setTable("notice", *parseJson(R"([
        {"id": 310001, "name": "both", "whiteList": ["Develop"], "blackList": ["Develop"], "icon": "notice_arena",
         "declare": "<font color=<b>half</i> a tag <", "declareColor": ""},
        {"id": 310002, "name": "others only", "whiteList": ["XM"], "blackList": []},
        {"id": 310003, "name": "barred", "whiteList": [], "blackList": ["XM", "Develop"]},
        {"id": 310004, "name": "others barred", "whiteList": [], "blackList": ["XM"], "icon": "notice_arena"},
        {"id": 310005, "name": "no lists", "icon": "notice_arena"}])"));
    login();

    std::vector<std::string> names;
    for (const auto& notice : NoticePanel::getNoticeData("Develop")) names.push_back(notice.name);
    EXPECT_THAT(names, ElementsAre("both", "others barred", "no lists"));
    // Opens a text with a tag inside an attribute, a closing tag without its opening and a lone
    // "<" at the end. Getting from there to the main panel shows that the page copes with them.
    tap("row0");
    tap("noticeCloseBtn");
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
}

// The half second counts from the showing, not from the making.
TEST_F(HubJourney, ThePlayerInformationTakesTapsHalfASecondAfterItIsShown) {
    goHome();
    const auto info = make<PlayInfoPop>();
    wait(1);
    info->show();
    // This tap comes 1.3 s after the making but 0.3 s after the showing, so a delay counted from
    // the making would let it close the window. The next one comes 0.6 s after the showing and
    // must close it.
    wait(0.3);
    tapAt(kDesignCenter);
    EXPECT_TRUE(shows("Name：Tester")) << "closed too early";
    wait(0.3);
    tapAt(kDesignCenter);
    EXPECT_FALSE(shows("Name：Tester"));
}

TEST_F(HubJourney, HeadBarFollowsStaminaAndOpensThePlayerInformation) {
    // Takes 50 stamina away, which leaves the bar at 10 and gives it room to climb to 11 by itself
    // further down.
    sandbox.editRole([](Role& role) { role.charge(itemId::Stamina, 50); });
    goHome();
    // Builds the bar's text from the count, an S and the level's pow: with a pow of 60,
    // stamina(10) is "10S60". Reading pow from the role keeps the test free of the table's number.
    const auto stamina = [&](int count) {
        return std::to_string(count) + 'S' + std::to_string(GameConfig::instance().role.expData.pow);
    };
    EXPECT_TRUE(shows(stamina(10)));
    waitFor(stamina(11), 1000);

    tap("playerInfo");
    EXPECT_TRUE(shows("Name：Tester"));
    screenshot("playerInfo");
    // A blank row stands before the arena tier, and a stripe behind every other row.
    const auto cap = findText("Equipment level cap：1");
    const auto tier = findText("Arena tier：Bronze");
    ASSERT_EQ(cap.size(), 1U);
    ASSERT_EQ(tier.size(), 1U);
    EXPECT_NEAR(tier[0].y - cap[0].y, 130, 1);
    EXPECT_EQ(find("tip_stripes").size(), 4U);
    // The board keeps the width of its picture and is stretched in height alone: a picture 400
    // high gives a board of 500.
    const auto board = QMutils::getTexture("tip_bg")->size();
    EXPECT_NEAR(areaOf("tip_bg").width, board.width, 1);
    EXPECT_NEAR(areaOf("tip_bg").height, 1.25 * board.height, 1);
    tapAt(kDesignCenter);
    EXPECT_TRUE(shows("Name：Tester")) << "closed too early";
    // The touch layer lies under the board and its rows, which let every touch through to it.
    std::vector<std::string> layers;
    // visible() lists objects from the back to the front, so the order in which names are
    // collected is their stacking order.
    for (const auto& sighting : visible()) {
        const auto& name = sighting.object->name();
        if (name == "closePlayerInfo" || name == "tip_bg") layers.push_back(name);
    }
    EXPECT_THAT(layers, ElementsAre("closePlayerInfo", "tip_bg"));
    wait(0.6);
    // The first closing touch lands beside the board. The window is then opened again to try one
    // on the board itself, each time after the half second has passed.
    tapAt({20, 900});
    EXPECT_FALSE(shows("Name：Tester"));
    tap("playerInfo");
    wait(0.6);
    tapAt(kDesignCenter);
    EXPECT_FALSE(shows("Name：Tester")) << "a touch on the board closes it too";

    // From the bottom: the counters, their touch cells, the information area, the VIP button. The VIP level takes no
    // touches and stays readable on its button.
    std::vector<std::string> stack;
    for (const auto& sighting : visible()) {
        const auto& name = sighting.object->name();
        if (name == "headCell3" || name == "playerInfo" || name == "img_vip" || name == "vipLevel") {
            stack.push_back(name);
        }
    }
    EXPECT_THAT(stack, ElementsAre("headCell3", "playerInfo", "img_vip", "vipLevel"));
    tap("img_vip");
    EXPECT_EQ(panel(), PanelRemark::VIP_PANEL);

    // Between the home world's hide and its next show the information area hears no touch.
    QMGame::gameStage().setWorld(WorldName::City);
    wait(1);
    liftOnHiddenHomePart("playerInfo");
    // Leaves a moment for the window to appear, so that its absence is a real answer to the touch.
    wait(0.1);
    EXPECT_FALSE(shows("Name：Tester"));
}

TEST_F(HubJourney, BottomBarActsWhereverTheFingerLiftsAndAlwaysTellsTheGuide) {
    goHome();
    int raised = 0;
    NewbeeManager::instance().addEventListener(NewbeeManager::NEWBEE_START, lifetime_, [&] { ++raised; });

    // The home page is already showing, and the guide is told all the same.
    tap("homePageBtn");
    EXPECT_EQ(raised, 1);
    // The finger goes down on the button and lifts in the middle of the screen. That still opens
    // the settings and raises the event a second time.
    drag(areaOf("settingBtn").center(), kDesignCenter);
    settle();
    EXPECT_EQ(panel(), PanelRemark::SETTING_PANEL);
    EXPECT_EQ(raised, 2);

    // Between the home world's hide and its next show the bar hears its buttons no more.
    QMGame::gameStage().setWorld(WorldName::City);
    wait(1);
    liftOnHiddenHomePart("homePageBtn");
    // A touch that was heard would have raised the count to 3, so 2 means the listener is gone.
    // The world also still remembers the settings as the panel to come back to.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(BuildWorld::instance()->tempShowPanel, PanelRemark::SETTING_PANEL);
}

TEST_F(HubJourney, BarsMakeWayAndComeBackEvenInMidSlide) {
    goHome();
    BuildWorld::instance()->hideEffect();
    wait(1);
    EXPECT_FALSE(has("mainHeadBg") || has("battleBtn"));

    BuildWorld::instance()->showEffect();
    // 0.3 s is too short for a slide to finish, so each call interrupts the one before. The last
    // call has to win, with the bars back at full size and taking taps again.
    wait(0.3);
    BuildWorld::instance()->hideEffect();
    wait(0.3);
    BuildWorld::instance()->showEffect();
    wait(1);
    EXPECT_TRUE(barsAreInPlace());
    tap("settingBtn");
    EXPECT_EQ(panel(), PanelRemark::SETTING_PANEL);
}

TEST_F(HubJourney, TheHeadBarLeavesJustOverTheTopEdge) {
    goHome();
    // From the back: the background layer, the panel layer, then a layer each for the head bar, the bottom bar and
    // the curtain.
    const auto world = BuildWorld::instance();
    ASSERT_EQ(world->numChildren(), 5);
    const auto layerOf = [&](int index) {
        return std::dynamic_pointer_cast<DisplayContainer>(world->getChildAt(index));
    };
    ASSERT_TRUE(layerOf(2) && layerOf(3) && layerOf(4));
    EXPECT_TRUE(layerOf(3)->getChildByName(PanelRemark::MAIN_BOTTOM_PANEL));
    EXPECT_EQ(layerOf(4).get(), &world->doorLayer());
    const auto head = layerOf(2)->getChildByName(PanelRemark::MAIN_HEAD_PANEL);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->y(), -10);
    BuildWorld::instance()->hideEffect();
    wait(1);
    // With y at minus its own height the bar's lower edge lies at exactly 0: a bar 150 high goes
    // to -150. A fixed distance would leave a strip in view, or a gap, once the height changed.
    EXPECT_EQ(head->y(), -head->height());
    BuildWorld::instance()->showEffect();
    wait(1);
    EXPECT_EQ(head->y(), -10);
}

TEST_F(HubJourney, DoorsCloseBehindThePlayerAndOpenOnTheSamePanel) {
    goHome();
    tap("settingBtn");
    auto& doors = BuildWorld::instance()->forestage();
    const auto elsewhere = make<ActiveWorld>("Elsewhere");

    // The animation and the notices for both bars are set before setWorld(), because they belong
    // to the change of world that it starts.
    doors.setAnimation(ForestagePanel::P_Animation_Open_ToClose);
    PanelDispatcher::setWorldChangeNotifyByName(PanelRemark::MAIN_HEAD_PANEL);
    PanelDispatcher::setWorldChangeNotifyByName(PanelRemark::MAIN_BOTTOM_PANEL);
    QMGame::gameStage().setWorld(elsewhere);
    wait(1.2);
    // The two checks at 1.2 s and 1.28 s fall at the very end of the closing, while the old world
    // and its bars are still there. A change to the doors' timing has to move both waits.
    EXPECT_TRUE(barsAreInPlace());
    EXPECT_GT(areaOf("arenaDoor_Left").width, 310);
    // Shut, just before the world changes behind them, the halves meet at the middle with no gap between them.
    wait(0.08);
    EXPECT_NEAR(areaOf("arenaDoor_Left").x + areaOf("arenaDoor_Left").width, areaOf("arenaDoor_Right").x, 1);
    screenshot("WORLD_FORESTAGE_PANEL");
    settle();
    EXPECT_EQ(world(), "Elsewhere");

    doors.setAnimation(ForestagePanel::P_Animation_OpenFromClose);
    QMGame::gameStage().setWorld(WorldName::Build);
    wait(0.4);
    // 0.4 s into the return the right half still begins at the middle, so the doors have not
    // started to part.
    EXPECT_EQ(areaOf("arenaDoor_Right").x, 320);
    settle();
    EXPECT_FALSE(has("arenaDoor_Left") || has("arenaDoor_Right"));
    EXPECT_TRUE(barsAreInPlace());
    // The settings were open when the player left, and they come back instead of the default
    // panel.
    EXPECT_EQ(panel(), PanelRemark::SETTING_PANEL);
}

// Doors that stay open still take their time: the home world's show ends 0.8 s after it began.
TEST_F(HubJourney, OpenDoorsHoldTheHomeWorldsShowForTheirTime) {
    goHome();
    const auto elsewhere = make<ActiveWorld>("Elsewhere");
    QMGame::gameStage().setWorld(elsewhere);
    settle();

    const auto home = BuildWorld::instance();
    home->tempShowPanel = PanelRemark::EMPTY_PANEL;
    PanelDispatcher::setWorldChangeNotifyByName(PanelRemark::MAIN_HEAD_PANEL);
    PanelDispatcher::setWorldChangeNotifyByName(PanelRemark::MAIN_BOTTOM_PANEL);
    QMGame::gameStage().setWorld(home);
    // The checks at 0.6 s and 0.9 s lie on either side of the 0.8 s, so the show has to end
    // between them.
    wait(0.6);
    EXPECT_TRUE(home->isShowing());
    wait(0.3);
    EXPECT_FALSE(home->isShowing());
}

TEST_F(HubJourney, TheTownAndTheFormationWorldGoByTheCommonName) {
    login();
    // WORLD_NAME cannot serve as a key, since the town and the formation world both bear "WORLD".
    // The dispatcher tells them apart by the WorldName they are asked for with.
    const std::pair<std::string_view, std::string_view> names[] = {{WorldName::Build, "BuildWorld"},
                                                                   {WorldName::Pve, "PveWorld"},
                                                                   {WorldName::Pvp, "PvpWorld"},
                                                                   {WorldName::City, "WORLD"},
                                                                   {WorldName::Formation, "WORLD"}};
    for (const auto& [world, name] : names) EXPECT_EQ(WorldDispatcher::get(world)->WORLD_NAME, name) << world;
}

TEST_F(HubJourney, TheTownAndTheFormationWorldAreOneObjectEachUntilTheNextLogin) {
    login();
    // Both worlds are held across the release, so a new object cannot land on an old one's address
    // and pass for it in the comparisons below.
    const auto town = CityWorld::instance();
    const auto formation = FormationWorld::instance();
    ASSERT_TRUE(town && formation);
    EXPECT_EQ(CityWorld::instance(), town);
    EXPECT_EQ(WorldDispatcher::get(WorldName::City), town);
    EXPECT_EQ(FormationWorld::instance(), formation);
    EXPECT_EQ(WorldDispatcher::get(WorldName::Formation), formation);
    WorldDispatcher::release();
    EXPECT_NE(CityWorld::instance(), town);
    EXPECT_NE(FormationWorld::instance(), formation);

    // Writing the empty world, as a re-login does, makes the next read build the world anew with its defaults.
    const auto home = BuildWorld::instance();
    EXPECT_EQ(BuildWorld::instance(), home);
    BuildWorld::instance(nullptr);
    const auto newHome = BuildWorld::instance();
    ASSERT_TRUE(newHome);
    EXPECT_NE(newHome, home);
    EXPECT_EQ(newHome->defaultPanel, PanelRemark::MAIN_PANEL);
    PvpWorld::instance(nullptr);
    PveWorld::instance(nullptr);
    CityWorld::instance(nullptr);
    FormationWorld::instance(nullptr);
    EXPECT_NE(CityWorld::instance(), town);
}

TEST_F(HubJourney, TheFormationWorldMakesItsBackgroundOnceAndShowsItForTheTeam) {
    login();
    const auto world = WorldDispatcher::get<FormationWorld>(WorldName::Formation);
    EXPECT_EQ(world->bgLayer().numChildren(), 0) << "nothing shows before a mode is set";
    world->setHeroMainMode();
    ASSERT_EQ(world->bgLayer().numChildren(), 1);
    const auto* background = world->bgLayer().getChildAt(0).get();
    EXPECT_EQ(background->name(), "heroMainBg");
    world->setHeroMainMode();
    // Compared by address and not by name, because a background made anew would bear the same
    // name.
    EXPECT_EQ(world->bgLayer().getChildAt(0).get(), background);
}

TEST_F(HubJourney, StillHeadBarLeadsBackToTheDefaultPanel) {
    goHome();
    const auto elsewhere = make<ActiveWorld>("Elsewhere");
    elsewhere->tempShowPanel = PanelRemark::EMPTY_PANEL;
    QMGame::gameStage().setWorld(elsewhere);
    settle();
    // The head bar is placed by hand on the panel of a bare world, so its back button is tried
    // away from the home world.
    elsewhere->currentPanel()->addChild(make<RoleInfoSprite>());
    EXPECT_TRUE(shows("Tester"));

    tap("btn_hero_back");
    EXPECT_EQ(panel(), "");
}

TEST_F(HubJourney, ArenaRulesScrollAndClose) {
    goHome();
    open(PanelRemark::PVP_RULE_PANEL);
    EXPECT_TRUE(shows("the richer your reward"));
    screenshot("PVP_RULE_PANEL");
    // Twelve drags of 460 each, 5520 in all, to reach the end of the text. The wait lets the
    // scrolling come to rest before the picture is taken, and the panel must still close from
    // there.
    for (int fling = 0; fling < 12; ++fling) drag({320, 740}, {320, 280});
    wait(2);
    screenshot("PVP_RULE_PANEL_end");
    tap("close");
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
}

TEST_F(HubJourney, CampChoiceSendsTheLastCampAndMovesTheGuideEvenIfRefused) {
    goHome();
    open(PanelRemark::ROLE_NEWBEE_PANEL);
    screenshot("ROLE_NEWBEE_PANEL");
    // Counting starts after the panel is open, so events raised on the way here are left out.
    int raised = 0;
    NewbeeManager::instance().addEventListener(NewbeeManager::NEWBEE_START, lifetime_, [&] { ++raised; });

    tap("summoner_seryn");
    wait(0.6);
    screenshot("ROLE_NEWBEE_PANEL_0");
    tap("wardens_cancel");
    EXPECT_FALSE(has("wardens_ensure"));
    tap("summoner_seryn");
    // Picking the second summoner while the first one's question is open takes the wardens'
    // buttons away, so the camp confirmed is the one picked last.
    tap("summoner_korrag");
    EXPECT_FALSE(has("wardens_ensure"));
    wait(0.6);
    screenshot("ROLE_NEWBEE_PANEL_1");

    tap("stormclans_ensure");
    EXPECT_EQ(GameConfig::instance().role.camp, 1);
    // The panel is still there after the accepted choice, so the same button can be pressed again,
    // this time with the command refused. One accepted and one refused press make the count of 2.
    sandbox.failCommand(VeyraRpcTypes::RR_Type_SelectHero, Fault::refuse());
    tap("stormclans_ensure");
    EXPECT_EQ(raised, 2);
}

TEST_F(HubJourney, MuteSettingSurvivesARestart) {
    goHome();
    tap("settingBtn");
    EXPECT_FALSE(has("zhuxiao"));
    // A touch on the label does not switch the sound. The chooseBg beside it does.
    tapText("Music");
    EXPECT_FALSE(has("mute"));
    // Several switches share the name chooseBg, and index 1 picks the one for the music. The
    // effects' mute is checked after the restart to show that the two are kept apart.
    tap("chooseBg", 1);
    screenshot("SETTING_PANEL");
    EXPECT_FALSE(outlined("Settings") || outlined("Music")) << "the title and the labels are plain text";
    EXPECT_TRUE(shows("Account number：" + GameConfig::instance().role.roleId))
        << "the label joins with the wide colon";

    // The game is stopped and entered again, so the mute has to come back from what was saved.
    stop();
    goHome();
    EXPECT_TRUE(QMGame::gameSound().getBgVoloumeMute());
    EXPECT_FALSE(QMGame::gameSound().getSeVoloumeMute());
    tap("settingBtn");
    EXPECT_EQ(find("mute").size(), 1);
    tap("chooseBg", 1);
    EXPECT_FALSE(QMGame::gameSound().getBgVoloumeMute());
}

TEST_F(HubJourney, SettingsLeaveByTheBackPictureOnly) {
    goHome();
    tap("settingBtn");
    const auto back = areaOf("btn_hero_back").center();
    const auto width = QMutils::getIMG("btn_hero_back")->width();
    // Half the picture's width plus 3 lands just outside its edge: for a picture 80 wide the tap
    // is 43 from the centre.
    tapAt(back + Point{width / 2 + 3, 0});
    EXPECT_EQ(panel(), PanelRemark::SETTING_PANEL) << "a tap beside the picture";
    tapAt(back);
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
}

TEST_F(HubJourney, TheHomeScreenListensToTheAccelerometerFromItsBuildingToItsRelease) {
    goHome();
    EXPECT_EQ(aceCallClass().size(), 1U);
    tap("settingBtn");
    // The listener goes when the settings take the main panel's place. If it stayed, coming back
    // would leave two in the list instead of one.
    EXPECT_TRUE(aceCallClass().empty());
    tap("btn_hero_back");
    ASSERT_EQ(panel(), PanelRemark::MAIN_PANEL);
    EXPECT_EQ(aceCallClass().size(), 1U);
    // Nothing on the screen follows a reading.
    passAccelerometerReading({.accelerationX = 1});
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
}

TEST_F(HubJourney, UserCentreLogsInAnewWithNothingLeftOver) {
    goHome();
    const auto firstRole = GameConfig::instance().role.roleId;
    // A weak reference, because a strong one held here would keep the old home world alive and
    // expired() could never become true.
    const WeakRef<BuildWorld> firstHome = BuildWorld::instance();
    // There has to be mail beforehand, or the zero after the log-out would prove nothing. For the
    // same reason the next lines plant a leftover in the local store, the guide, its list of
    // completed steps and the garrison.
    ASSERT_GT(EMailAdapter::instance().eMailCount, 0);
    LocalBackUp::setData(backup::StoryPage, 3);
    NewbeeManager::instance().fightId = "150001";
    NewBeeRebuild::instance().completes.set("530005", true);
    MiningDefenseFormPanel::defSumId() = "250001";
    tap("settingBtn");
    tap("chooseBg", 0);

    tap("jinru");
    screenshot("SETTING_PANEL_userCentre");
    // The question is asked on the dialog's usual buttons.
    EXPECT_FALSE(has("btn_red_88_45"));
    tap("quxiao");
    // Cancelling must leave the stored data as it was. The same entry is expected to be gone after
    // the confirmed log-out.
    EXPECT_EQ(LocalBackUp::getData(backup::StoryPage), Value(3));

    tap("jinru");
    tap("queding");
    waitFor("login_enter");
    // Read while the login screen is up, before the next login can bring in data of its own and
    // hide what was left over.
    EXPECT_EQ(EMailAdapter::instance().eMailCount, 0);
    EXPECT_EQ(NewbeeManager::instance().fightId, "");
    EXPECT_EQ(NewBeeRebuild::instance().completes, Value::object());
    EXPECT_EQ(MiningDefenseFormPanel::defSumId(), "") << "the garrison being re-formed was the former role's";
    login();
    EXPECT_EQ(panel(), PanelRemark::NOTICE_PANEL);
    EXPECT_NE(GameConfig::instance().role.roleId, firstRole);
    EXPECT_FALSE(shows("Tester"));
    EXPECT_TRUE(firstHome.expired());
    EXPECT_TRUE(LocalBackUp::getData(backup::StoryPage).isNull());
    EXPECT_EQ(QMGame::gameStage().touchableRemark(), 1);
    tap("settingBtn");
    EXPECT_FALSE(has("mute"));
}

TEST_F(HubJourney, OneChannelHasALogOutBehindAQuestion) {
    // Stands in for the channel's SDK and counts the calls to exit, so the test can see that the
    // question comes before the call.
    struct Sdk : XmSdk {
        void exit(int) override { ++exits; }
        int exits = 0;
    };
    goHome();
    const auto sdk = make<Sdk>();
    setSingleton<XmSdk>(sdk);
    // Set after goHome(), so the login runs before the channel changes, and before the settings
    // open, which then offer zhuxiao. Without "XM" the button is absent, as the mute test checks.
    LoginRecord::instance().platForm = "XM";
    tap("settingBtn");
    // Moves the list up by 400 to reach the button, then waits until it has stopped moving, so the
    // tap finds it at rest.
    drag({320, 700}, {320, 300});
    wait(2);

    tap("zhuxiao");
    EXPECT_EQ(sdk->exits, 0);
    tap("queding");
    EXPECT_EQ(sdk->exits, 1);
}

TEST_F(HubJourney, UserCentreOfTheDemoOnlyClearsTheRoleStore) {
    sandbox.access([](Game&, Release& release) { release.platformCode = "Demo"; });
    goHome();
    LocalBackUp::setData(backup::StoryPage, 3);
    tap("settingBtn");
    tap("jinru");
    tap("queding");
    // The confirmed question empties the store but leaves the player in the settings, where other
    // platforms go back to the login screen.
    EXPECT_EQ(panel(), PanelRemark::SETTING_PANEL);
    EXPECT_TRUE(LocalBackUp::getData(backup::StoryPage).isNull());
}

}
}
