/*
 * Plays the campaign map and the portal before it: the ways in and out, the arrows between scenes,
 * the ship's voyage, the stamina box, a recruit's offer and the arena next door. Most tests
 * prepare the role or edit the sandbox's rows first and log in through goToPortal() or goToMap()
 * after that, then tap and look at the world, the panel and the named objects that show. Some
 * write to the client's singletons or hand PveWorld a data event, to reach at once a state that
 * play would bring about later; they do so once the client runs.
 */
#include <tuple>

#include "model/DataLibrary.h"
#include "model/StaticLibrary.h"
#include "screens/campaign/MapBottomPanel.h"
#include "screens/campaign/PveMapManager.h"
#include "screens/campaign/PveMap_1.h"
#include "screens/campaign/PveMap_2.h"
#include "screens/campaign/PveMap_3.h"
#include "screens/campaign/PveSceneScprite.h"
#include "screens/campaign/PveWorld.h"
#include "screens/hub/BuildWorld.h"
#include "screens/hub/PvpWorld.h"
#include "tests/journeys/Journey.h"
#include "ui/Controls.h"
#include "ui/screen/ActivePanel.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;

// The portal's way to the map, which reenterMap() uses too.
constexpr const char* kVortex = "MapNavigation_bg_quan";
// Shows when a place on the map opens: on the first visit, and when the ship reaches the island.
constexpr const char* kOpeningEffect = "shengji_";
constexpr const char* kRain = "270003";
constexpr const char* kShip = "pveMap1_ship";

class MapJourney : public Journey {
protected:
    // The role is made in the constructor, before SetUp() runs, so a test can call
    // clearStagesUpTo() or setLevel() in its first line.
    MapJourney() { createRole(); }

    // Call it with no panel over the map, since a panel brings a btn_hero_back of its own.
    void reenterMap() {
        tap("btn_hero_back");
        tap(kVortex);
    }

    /// Fights it for the first time, against the weakest enemies, and comes back to the map without a new level.
    void winLastStageOf(std::string_view site, int stage) {
        // For stage 150008 this wins everything up to 150007, so that 150008 is open but not yet
        // won.
        clearStagesUpTo(stage - 1);
        setLevel(30);
        // The stage keeps its own rewards and followers and only borrows the enemies of the first
        // one. Like the level, this has to be set before the login in goToMap().
        sandbox.editRow("fightEvent", stage, {{"enemy", sandbox.row(150001)["enemy"]}});
        goToMap();
        tap(site);
        for (const auto* control : {"row0", "战斗", "btn_form_battle"}) tap(control);
        waitFor("Tap to continue", 300);
        // The board takes a tap once it has been seen.
        wait(1);
        tap("resultCover");
    }

    /// Whether a finger that comes down on the site's marker is felt. It is lifted elsewhere.
    bool feelsTouchOn(std::string_view site) {
        // A marker that feels the finger puts up a dimmer while it is held. Moving away before
        // lifting keeps this from being a tap, which would open the site.
        press(areaOf(site).center());
        const bool felt = has("markerDimmer");
        moveTo({5, 500});
        lift();
        return felt;
    }
};

TEST_F(MapJourney, ThroughThePortalToTheFirstSiteAndBack) {
    goToPortal();
    wait(2);
    screenshot(PanelRemark::MAPNAVIGATION_PANEL);
    for (const auto* locked : {"MapNavigation_arena", "MapNavigation_battlefield", "MapNavigation_activity"}) {
        tap(locked);
        EXPECT_EQ(world(), WorldName::Build) << locked;
    }

    tapAt(areaOf(kVortex).center());
    waitFor(kOpeningEffect);
    settle();
    EXPECT_EQ(world(), WorldName::Pve);
    EXPECT_TRUE(shows("Greenmarch"));
    // A new role has one scene with one site open, so there is no second marker and no arrow.
    EXPECT_FALSE(has("site141002") || has("fightWorld_left") || has("fightWorld_right"));
    wait(3);
    screenshot(WorldName::Pve);
    tap("btn_pve_story");
    EXPECT_EQ(panel(), "");

    // Set to something other than 0, so that the check below proves that opening a site resets it.
    StaticLibrary::instance().PveRaidPanel_CurrentLevel = 1;
    tap("site141001");
    EXPECT_EQ(panel(), PanelRemark::PVE_RAID_PANEL);
    EXPECT_EQ(StaticLibrary::instance().PveRaidPanel_CurrentLevel, 0);
    EXPECT_EQ(find("newBee_finger").size(), 1u) << "only the stage list's own";
    tapAt(areaOf("btn_hero_back").center());
    frames(2);
    EXPECT_EQ(panel(), PanelRemark::PVE_RAID_PANEL);
    EXPECT_TRUE(has("newBee_finger")) << "the marker points again as the list begins to go";
    settle();
    wait(1);
    EXPECT_EQ(panel(), "");
    EXPECT_TRUE(has("newBee_finger"));

    // Compared after the second visit: entering again must not pile up further layers.
    const int layers = PveWorld::instance()->numChildren();
    tap("btn_hero_back");
    EXPECT_EQ(panel(), PanelRemark::MAPNAVIGATION_PANEL);
    tapAt(areaOf(kVortex).center());
    waitFor("site141001");
    EXPECT_FALSE(has(kOpeningEffect));
    EXPECT_EQ(PveWorld::instance()->numChildren(), layers);
}

TEST_F(MapJourney, TheBarKeepsItsControlsUnderAPanel) {
    // Opens all three scenes, so that both arrows are there to be kept.
    clearStagesUpTo(150017);
    goToMap();
    wait(3);
    ASSERT_TRUE(has("fightWorld_left") && has("fightWorld_right"));
    openPanel(PanelRemark::MISSION_PANEL);
    settle();
    ASSERT_EQ(panel(), PanelRemark::MISSION_PANEL);
    screenshot("MISSION_PANEL_map");
    for (const auto* control : {"fightWorld_left", "fightWorld_right", "btn_pve_story", "btn_pve_hero", "btn_pve_bag",
                                "btn_pve_mission", "staminaBox"}) {
        EXPECT_TRUE(has(control)) << control;
    }
    EXPECT_EQ(find("btn_hero_back").size(), 2u) << "the bar's and the panel's";

    // From the back: the background layer, the scene's layer, the bar's layer, and the panels on top.
    const auto world = PveWorld::instance();
    ASSERT_EQ(world->numChildren(), 4);
    const auto layerOf = [&](int index) {
        return std::dynamic_pointer_cast<DisplayContainer>(world->getChildAt(index));
    };
    // Asserted, because the lines below would otherwise go through a null pointer.
    ASSERT_TRUE(layerOf(1) && layerOf(2));
    ASSERT_EQ(layerOf(1)->numChildren(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<PveSceneScprite>(layerOf(1)->getChildAt(0)));
    ASSERT_EQ(layerOf(2)->numChildren(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<MapBottomPanel>(layerOf(2)->getChildAt(0)));
    EXPECT_EQ(layerOf(3)->numChildren(), 1) << "the mission panel";
}

// Shown without the zoom, the portal stands opaque; the zoom into the vortex fades it from there.
TEST_F(MapJourney, TheZoomIntoTheVortexGoesOnFromTheViewAsItStands) {
    goToPortal();
    const auto portal = BuildWorld::instance()->currentPanel();
    ASSERT_TRUE(portal);
    EXPECT_EQ(portal->alpha(), 1);
    tapAt(areaOf(kVortex).center());
    // The view has grown and faded by the same share of the way.
    const double share = portal->scaleX() - 1;
    // At a scale of 1.1 the share is 0.1 and the alpha must be 0.9. A share of 0 would mean that
    // the zoom hadn't begun, and the comparison would prove nothing.
    ASSERT_GT(share, 0);
    EXPECT_NEAR(portal->alpha(), 1 - share, 1e-9);
}

TEST_F(MapJourney, PendingGuidedFightKeepsThePlayerAtThePortal) {
    goToPortal();
    Lifetime listener;
    int steps = 0;
    NewbeeManager::instance().addEventListener(NewbeeManager::NEWBEE_START, listener, [&] { ++steps; });
    // With a guided fight pending, a tap on the vortex announces the guide's step once instead of
    // opening the map.
    NewbeeManager::instance().fightId = "150001";
    tap(kVortex);
    EXPECT_EQ(world(), WorldName::Build);
    EXPECT_EQ(steps, 1);
}

TEST_F(MapJourney, ShipSailsOnceToTheIsland) {
    // Wins the quay's last stage, which opens the island, so the first look at the map begins with
    // the voyage.
    clearStagesUpTo(150008);
    goToMap();
    waitFor(kShip);
    wait(1);
    screenshot("map_voyage");
    // Measured under way. The ship sails up the screen, so its y must be smaller at landfall;
    // until then the markers feel no touch.
    const double sailing = areaOf(kShip).y;
    EXPECT_FALSE(feelsTouchOn("site141004"));

    waitFor(kOpeningEffect);
    wait(0.3);
    screenshot("map_landfall");
    EXPECT_LT(areaOf(kShip).y, sailing);
    EXPECT_TRUE(feelsTouchOn("site141005"));
    EXPECT_FALSE(has("markerDimmer"));

    // Measured from the island's marker, so that it holds however far the map is scrolled on the
    // next visit.
    const double berth = areaOf(kShip).y - areaOf("site141005").y;
    reenterMap();
    waitFor(kShip);
    // Too short for another voyage: the ship must lie at its berth from the start.
    wait(0.2);
    EXPECT_NEAR(areaOf(kShip).y - areaOf("site141005").y, berth, 15);
    EXPECT_TRUE(feelsTouchOn("site141005"));
}

TEST_F(MapJourney, WinningTheQuayOpensTheIslandAndSendsTheShipThere) {
    // Unlike the test above, the island is opened by a fight won in this run.
    winLastStageOf("site141004", 150008);
    waitFor(kShip);
    EXPECT_FALSE(feelsTouchOn("site141004")) << "the ship is under way";
    waitFor(kOpeningEffect);
    tap("site141005");
    EXPECT_TRUE(shows("Gull Isle") && shows("New"));
}

TEST_F(MapJourney, MapUpdateDuringTheVoyageGivesTheTouchesBack) {
    clearStagesUpTo(150008);
    goToMap();
    waitFor(kShip);
    // Makes sure that the voyage does hold the touches back; otherwise the check after the update
    // would prove nothing.
    ASSERT_FALSE(feelsTouchOn("site141005"));
    PveWorld::instance()->excuteDataEvent({std::string(DataEvent::On_Map_Change)});
    EXPECT_TRUE(feelsTouchOn("site141005"));
}

TEST_F(MapJourney, ArrowsGoRoundTheOpenScenes) {
    sandbox.editRow("fightScene", 200001, {{"weather", {{kRain, 1}}}});
    clearStagesUpTo(150017);
    goToMap();
    // A plain map's land lies over its placeholder; the sea map takes its placeholder away.
    const std::tuple<const char*, const char*, bool> ring[] = {
        {"Ashen Wastes", "pveMap3", true}, {"Greenmarch", "pveMap1", false}, {"Frostreach", "pveMap2", true}};
    // Starts on the newest scene. Each step goes right, from the last scene round to the first, so
    // the third step ends on Ashen Wastes again.
    for (const auto& [scene, land, keepsPlaceholder] : ring) {
        wait(3);
        EXPECT_TRUE(shows(scene) && has(land)) << scene;
        EXPECT_EQ(has(std::string(land) + "_10"), keepsPlaceholder) << scene;
        EXPECT_EQ(has("shuibo_"), scene == std::string_view("Greenmarch"));
        screenshot(land);
        tap("fightWorld_right");
    }
    // Right to Greenmarch and left again, so the round works backwards over its seam too.
    tap("fightWorld_right");
    tap("fightWorld_left");
    EXPECT_TRUE(shows("Ashen Wastes"));

    // Scrolls the map, so that the marker is tried where it stands after a scroll.
    drag({600, 800}, {600, 200});
    wait(2);
    EXPECT_TRUE(feelsTouchOn("site141008"));
}

TEST_F(MapJourney, EachKindOfSceneIsPaintedOnAMapOfItsOwnClass) {
    // Kinds 1 and 4 share a class, and a kind without a class, such as 5, gives null.
    EXPECT_TRUE(refAs<PveMap_1>(PveMapManager::getPveMap(1, {})));
    EXPECT_TRUE(refAs<PveMap_1>(PveMapManager::getPveMap(4, {})));
    EXPECT_TRUE(refAs<PveMap_2>(PveMapManager::getPveMap(2, {})));
    EXPECT_TRUE(refAs<PveMap_3>(PveMapManager::getPveMap(3, {})));
    EXPECT_FALSE(PveMapManager::getPveMap(5, {}));
}

TEST_F(MapJourney, OpensOnTheSceneOfTheLastFightOrTheOneThatItOpened) {
    clearStagesUpTo(150010);
    goToMap();
    EXPECT_TRUE(shows("Frostreach"));
    EXPECT_TRUE(has("fightWorld_left"));
    // With two scenes open the second has only the arrow to the first; with three open the newest
    // has both.
    EXPECT_FALSE(has("fightWorld_right"));

    const std::pair<const char*, const char*> cases[] = {
        {"150003", "Greenmarch"}, {"150010", "Frostreach"}, {"350003", "Greenmarch"}, {"152001", "Frostreach"}};
    for (const auto& [fought, scene] : cases) {
        // Stands in for a fight just fought: the map chooses its scene by this id when it is
        // entered again.
        StaticLibrary::instance().LastFightEventId = fought;
        reenterMap();
        EXPECT_TRUE(shows(scene)) << fought;
    }
}

TEST_F(MapJourney, OnceAllThatStandsOpenIsWonTheNewestStageMetBeforeStillCounts) {
    // The wastes' second stage waits for one that no site holds, so the campaign ends with their first.
    sandbox.editRow("fightEvent", 150017, {{"frontPoint", "159001"}});
    clearStagesUpTo(150015);
    goToMap();
    EXPECT_TRUE(shows("Ashen Wastes"));

    // Marks 150016 as won in the client's data alone. Now no open stage is left to win, and the
    // map must fall back on the newest one met.
    DataLibrary::instance().pveInfo.update({{"map", {{"141008", {{"150016", {{"lv", 1}}}}}}}});
    // Fought again, the stage before it leads to the scene of the stage that it once opened.
    StaticLibrary::instance().LastFightEventId = "150015";
    reenterMap();
    EXPECT_TRUE(shows("Ashen Wastes"));
    // The stage after this one isn't in the wastes, whose first is 150016, so the map stays in
    // Frostreach.
    StaticLibrary::instance().LastFightEventId = "150012";
    reenterMap();
    EXPECT_TRUE(shows("Frostreach"));
}

TEST_F(MapJourney, SceneWithoutAMapKindStillShowsItsMarkers) {
    // No map is painted for this value, neither land nor placeholder, yet the marker must still
    // feel a touch.
    sandbox.editRow("fightScene", 200001, {{"scene", 9}});
    goToMap();
    EXPECT_FALSE(has("pveMap1") || has("pveMap1_10"));
    EXPECT_TRUE(feelsTouchOn("site141001"));
}

TEST_F(MapJourney, SiteOfAnotherCampOpensTheDetails) {
    // This value alone makes the tap open the site's details instead of its stage list.
    sandbox.editRow("fightSite", 141001, {{"camp", 1}});
    goToMap();
    tap("site141001");
    EXPECT_EQ(panel(), PanelRemark::PVE_RAID_CONTENT_PANEL);
    EXPECT_TRUE(shows("Millbrook"));
    // The site itself holds no fight: its button looks so, and a tap on it says why.
    EXPECT_FALSE(shows("No fight waits at this site"));
    tapText("Fight");
    EXPECT_TRUE(shows("No fight waits at this site"));
    EXPECT_EQ(panel(), PanelRemark::PVE_RAID_CONTENT_PANEL);
}

TEST_F(MapJourney, WithoutAnOpenSceneTheBarStillLeadsHome) {
    // The first stage now waits for a much later one, so nothing in the campaign can open.
    sandbox.editRow("fightEvent", 150001, {{"frontPoint", "150020"}});
    goToMap();
    EXPECT_FALSE(has("site141001"));
    // An update must do no harm either while there is no scene to refresh.
    PveWorld::instance()->excuteDataEvent({std::string(DataEvent::On_Map_Change)});
    tap("btn_hero_back");
    EXPECT_EQ(world(), WorldName::Build);
}

TEST_F(MapJourney, StaminaComesBackAndIsOfferedOnlyBelowItsCap) {
    // Spends one of 60 before the login, so the box reads 59 and offers to buy. Once the missing
    // one has come back, the offer is gone.
    sandbox.editRole([](sandbox::Role& role) { role.charge(itemId::Stamina, 1); });
    goToMap();
    EXPECT_TRUE(shows("59S60"));
    tap("staminaBox");
    EXPECT_TRUE(has("queding"));
    tap("quxiao");

    waitFor("60S60", 400);
    settle();
    // While it has nothing to sell, the buy button keeps its one look, and a tap on it says why.
    EXPECT_FALSE(looksUnavailable("font_green_+"));
    tap("font_green_+");
    EXPECT_FALSE(has("queding"));
    EXPECT_TRUE(shows("Your stamina is full"));
}

TEST_F(MapJourney, LevelUpThenTheGuidesContinuationThenTheGuideChecks) {
    goToPortal();
    Lifetime listener;
    std::vector<std::string> order;
    NewbeeManager::instance().addEventListener(NewbeeManager::PVE_END, listener, [&] { order.push_back("checks"); });
    const auto campaign = PveWorld::instance();
    // Replaces the campaign's own steps with ones that only note their turn. The guide is set
    // first and still runs second, so the order of setting doesn't decide.
    campaign->queueDic[PveWorld::plot_guide] = [&] { order.push_back("guide"); };
    campaign->queueDic[PveWorld::level_up] = [&] { order.push_back("level"); };

    tap(kVortex);
    EXPECT_THAT(order, ElementsAre("level"));
    // The first entry stops after the level step; the guide and the checks have had their turn
    // only after this call and another entry.
    campaign->onFightEnd();
    reenterMap();
    EXPECT_THAT(order, ElementsAre("level", "guide", "checks"));
}

TEST_F(MapJourney, ARecruitSpeaksOnceAndThenWaitsOnTheBar) {
    winLastStageOf("site141003", 150006);
    wait(1);
    ASSERT_EQ(panel(), PanelRemark::ROLE_DIALOGUE_PANEL);
    // The countdown appears only once the recruit has finished speaking, which takes two taps.
    EXPECT_FALSE(has("recruitCountdown"));
    EXPECT_DOUBLE_EQ(areaOf("dialogue").bottom(), 960) << "the dialogue stands on the screen's bottom edge";
    screenshot("ROLE_DIALOGUE_PANEL");
    tap("dialogue");
    EXPECT_DOUBLE_EQ(areaOf("dialogue").bottom(), 960);
    tap("dialogue");
    EXPECT_EQ(panel(), PanelRemark::ROLE_RECRUIT_PANEL);
    // The countdown stays on the bar under the offer's own panel, like the bar's other controls.
    EXPECT_TRUE(has("recruitCountdown"));

    // Puts the offer away undecided, so that the next visit can show that the speech isn't
    // repeated while the countdown goes on.
    PveWorld::instance()->closeToDefault();
    wait(1);
    reenterMap();
    EXPECT_EQ(panel(), "");
    EXPECT_TRUE(has("recruitCountdown"));
}

TEST_F(MapJourney, RecruitOfferIsCountedDownUntilItTakesItsPanelAway) {
    sandbox.editRole([&](sandbox::Role& role) {
        const double length = role.content().option("recruitShowTime").toNumber();
        // Dates the offer so that 50 seconds are left: with a length of 3600 it began 3550 seconds
        // ago. That leaves time to log in and reach the map.
        role.edit(sandbox::section::RecruitOffer, "kinfo") = {{"id", "250002"}, {"st", sandbox.now() - length + 50}};
    });
    goToMap();
    PveWorld::instance()->excuteDataEvent({std::string(DataEvent::On_KaelGain_Change)});
    // The event comes on top of the countdown that the map made on entry, and must not add a
    // second one.
    EXPECT_EQ(find("recruitCountdown").size(), 1u);
    waitFor("00:00:20");
    screenshot("map_recruit");
    tap("recruitCountdown");
    EXPECT_EQ(panel(), PanelRemark::ROLE_RECRUIT_PANEL);

    // The panel was opened with 20 seconds to go, so this runs just past the end. The offer then
    // takes away its panel, its countdown and the client's record of it.
    wait(21);
    EXPECT_EQ(panel(), "");
    EXPECT_FALSE(has("recruitCountdown"));
    EXPECT_FALSE(DataLibrary::instance().roleRecruit);
}

TEST_F(MapJourney, ArenaReopensOnlyOnItsMainPanels) {
    // Well above level 5, at which the arena opens.
    setLevel(12);
    goToPortal();
    tap("MapNavigation_arena");
    EXPECT_EQ(world(), WorldName::Pvp);
    EXPECT_EQ(panel(), PanelRemark::PVP_ROLE_CHOOSE_PANEL);
    screenshot(WorldName::Pvp);

    // The panel that was left, and the one that shows on the return: the honour panel is kept,
    // while the rules give way to the choice of opponents.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {PanelRemark::PVP_HONOR_PANEL, PanelRemark::PVP_HONOR_PANEL},
        {PanelRemark::PVP_RULE_PANEL, PanelRemark::PVP_ROLE_CHOOSE_PANEL}};
    for (const auto& [left, reopened] : cases) {
        PvpWorld::instance()->setActivePanel(left);
        settle();
        // Leaves straight from that panel, without closing it first, so that it is the last one
        // the arena had open.
        QMGame::gameStage().setWorld(WorldName::Build);
        settle();
        tap("MapNavigation_arena");
        EXPECT_EQ(panel(), reopened);
    }
}

}
}
