/*
 * Plays the town's two dungeons through the game's own screens against a sandbox server, and
 * checks what is drawn, which requests go out and what the role holds afterwards. Town prepares a
 * role that has cleared enough stages, and Dungeons runs one long journey over it for both
 * buildings, described by a DungeonCase. The other Town journeys each cover a narrower rule, such
 * as a refusal, a delayed level-up or a late weather. Edits to the sandbox's rows and role are
 * made before the journey enters the town. The last test needs no screens and sends its requests
 * straight to a Sandbox.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "model/StaticLibrary.h"
#include "model/campaign/FightEventModel.h"
#include "model/campaign/FightSiteData.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/BaseWeather.h"
#include "screens/dungeon/DungeonDetailsPanel.h"
#include "screens/hero/GrowLevelPop.h"
#include "tests/journeys/Journey.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/screen/Navigation.h"
#include "ui/text/QMQuadText.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

constexpr int kStageThatOpensTheTown = 150003;
// Set on every hero of the starting formation so that the fight is won: the journey later expects
// a cleared stage.
constexpr int kVeteranExperience = 9000;
constexpr double kDay = 24 * 60 * 60;

/// The sandbox's day is a Wednesday, on which the second site of each dungeon is open and the third is closed.
class Town : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        createRole();
        clearStagesUpTo(kStageThatOpensTheTown);
    }

    // A failed ASSERT_EQ leaves only this helper, not the test that called it, so later failures
    // in that test may merely follow from not having reached the town.
    void enterTown(int level = 10) {
        setLevel(level);
        goToPortal();
        tap("MapNavigation_activity");
        ASSERT_EQ(world(), WorldName::City);
    }

    // Asks for the prompt as well as the words, so that the same words standing on a panel don't
    // pass for one.
    void expectPrompt(std::string_view words) {
        EXPECT_TRUE(has("prompt") && shows(words)) << words;
        wait(1);
    }

    /// The town's lists and stage sheets are titled in plain white at 30, not in the campaign's gold.
    void expectListTitle(std::string_view words) {
        const QMQuadText* title = nullptr;
        for (const auto& sighting : visible()) {
            const auto* text = dynamic_cast<const QMQuadText*>(sighting.object);
            // The search runs on past a match, so the text drawn last, and thus on top, is the one
            // checked. That matters where a title occurs twice, as "Arsenal" may when both lists
            // bear it.
            if (text && text->text() == words) title = text;
        }
        // Stops here if nothing matched, as the checks below read through the pointer.
        ASSERT_TRUE(title) << words;
        EXPECT_EQ(title->style().size, 30) << words;
        EXPECT_EQ(title->color(), 0xFFFFFFu) << words;
        EXPECT_TRUE(title->style().stroke) << words;
    }

    // Searches the display tree depth first: the object itself, then its children, ending at the
    // first weather found. An object that is neither a weather nor a container gives a null cast
    // and so false.
    static bool hasWeather(const DisplayObject& object) {
        if (dynamic_cast<const BaseWeather*>(&object)) return true;
        const auto* container = dynamic_cast<const DisplayContainer*>(&object);
        return container && std::ranges::any_of(container->children(), [](const auto& c) { return hasWeather(*c); });
    }
};

// What differs between the two dungeons. The panel names serve as screenshot names too. The case
// owns none of its strings, so they must live until the tests have run, as literals do.
struct DungeonCase {
    const char* building;
    std::string_view sites;
    std::string_view stages;
    std::string_view details;
    const char* sitesTitle;
    const char* stagesTitle;
    const char* firstStage;
    std::string_view helperCells;
    std::string_view dropCells;
    /// Whether the details' helper and drop cells are of the dungeon's own classes.
    bool (*ownHelperCell)(const BaseView*);
    bool (*ownDropCell)(const BaseView*);
    /// The tip of the details' drops, which each dungeon's details keep apart from the campaign's.
    Ref<GeneralTip>& (*dropTip)();
};

// A null view gives false, since casting null yields null, and a class derived from Cell passes
// too. Each instance has the plain signature that DungeonCase's function pointers take.
template <class Cell>
bool isCell(const BaseView* view) {
    return dynamic_cast<const Cell*>(view) != nullptr;
}

// GoogleTest finds this by the type's namespace and uses it to name the case in its messages;
// otherwise it would print the struct's raw bytes.
void PrintTo(const DungeonCase& dungeon, std::ostream* out) {
    *out << dungeon.building;
}

// The parameter is added here and not in Town, so that Town's own journeys run once instead of
// once for each dungeon.
class Dungeons : public Town, public ::testing::WithParamInterface<DungeonCase> {};

TEST_P(Dungeons, TurnsAwayOnAClosedDayAndFightsOnAnOpenOne) {
    const auto& dungeon = GetParam();
    sandbox.editRow("hero", 40015, {{"hireCost", Value::array({itemId::number(itemId::Gold), 100})}});
    sandbox.editRole([](Role& role) {
        // The rule lists heroes by their table ids, while experience belongs to the role's own
        // record of a hero, which heroOf leads to.
        for (const auto& hero : role.content().rule("newRole")["formation"].items()) {
            role.editRecord(role.heroOf(hero)).set("exp", kVeteranExperience);
        }
    });
    enterTown();
    // The dungeons lead no guide, though they share their details with the campaign's.
    Lifetime listener;
    int guideSteps = 0;
    // Counts from before the building is tapped until the fight has begun, where the total must
    // still be 0.
    NewbeeManager::instance().addEventListener(NewbeeManager::NEWBEE_START, listener, [&] { ++guideSteps; });
    tap(dungeon.building);
    screenshot(dungeon.sites);
    expectListTitle(dungeon.sitesTitle);
    const FightEventModel first(dungeon.firstStage);
    EXPECT_FALSE(outlined(FightSiteData(first.parentId).name)) << "a site's name goes only by its place";
    EXPECT_TRUE(shows("Always open") && shows("Saturday is Open Day"));
    // The second site is open today and doesn't name its day; only the closed third one does.
    EXPECT_FALSE(shows("Wednesday"));
    // Rows count from 0: row2 is the closed third site, row1 the one open on Wednesdays and row0
    // the one that is always open.
    tap("row2");
    expectPrompt("closed today");
    tap("row1");
    EXPECT_EQ(panel(), dungeon.stages);
    tap("btn_hero_back");

    tap("row0");
    screenshot(dungeon.stages);
    expectListTitle(dungeon.stagesTitle);
    EXPECT_FALSE(has("fightLine")) << "no line parts a dungeon stage's name from its description";
    EXPECT_FALSE(outlined(first.name)) << "a stage's name goes only by its place";
    // The second stage stays locked until the first is won, which the end of this journey brings
    // about.
    tap("row1");
    expectPrompt("Locked");
    tap("row0");
    // A helper's cell bears the hero's id, the same one that the start request must carry below.
    tap("40013");
    screenshot(dungeon.details);
    EXPECT_TRUE(dungeon.ownHelperCell(firstCellOf(dungeon.helperCells)));
    EXPECT_TRUE(dungeon.ownDropCell(firstCellOf(dungeon.dropCells)));
    // The first half is needed: with no tip here but one in the campaign's details, the two would
    // differ and the comparison alone would pass.
    EXPECT_TRUE(dungeon.dropTip() && dungeon.dropTip() != StageDetailsPanel::rardDropTip());
    EXPECT_TRUE(shows("3/3"));
    EXPECT_FALSE(has("btn_border_107_62")) << "the fight button is a plain image button";
    expectListTitle(FightEventModel(dungeon.firstStage).parentName);

    // This button only leads to the formation; the fight is requested by the formation's own
    // button.
    tap("战斗");
    EXPECT_FALSE(dungeon.dropTip()) << "the details let go of their tip as they go";
    tap("btn_form_battle");
    EXPECT_EQ(world(), WorldName::Fight);
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pve_FightStart),
              Value({{"pid", dungeon.firstStage}, {"helper", "40013"}}));
    EXPECT_EQ(guideSteps, 0);

    waitFor("Tap to continue", 300);
    // The board takes a tap once it has been seen.
    wait(1);
    tap("resultCover");
    ASSERT_EQ(world(), WorldName::City);
    EXPECT_EQ(sandbox.role().get(section::Mission, "tagValue")["day_tsbz"], 1);
    tap(dungeon.building);
    tap("row0");
    screenshot(dungeon.stages);
    // All three states must be on the list at once: the win has cleared one stage and opened
    // another, while a further one still waits.
    EXPECT_TRUE(shows("Cleared") && shows("New") && shows("Locked"));
    tap("row0");
    // One fight has been counted, so the details that read 3/3 before now read 2/3.
    EXPECT_TRUE(shows("2/3"));
}

// The closing lambda makes the building the end of each test's name, as in
// Both/Dungeons.TurnsAwayOnAClosedDayAndFightsOnAnOpenOne/city_college. GoogleTest takes only
// letters, digits and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(
    Both, Dungeons,
    ::testing::Values(DungeonCase{"city_college", PanelRemark::MINING_ROLECOLLEGE_PANEL,
                                  PanelRemark::MINING_ROLERAID_PANEL, PanelRemark::MINING_ROLE_CONTENT_PANEL,
                                  "Summoners' Academy", "Hall of Frost", "152001", "RoleHelperView", "RoleStuffView",
                                  isCell<RoleHelperView>, isCell<RoleStuffView>, &RoleContentPanel::rardDropTip},
                      DungeonCase{"city_smithy", PanelRemark::MINING_ARSENAL_PANEL,
                                  PanelRemark::MINING_ARSENALRAID_PANEL, PanelRemark::MINING_ARSENAL_CONTENT_PANEL,
                                  "Arsenal", "Arsenal", "153001", "ArsenalHelperView", "ArsenalStuffView",
                                  isCell<ArsenalHelperView>, isCell<ArsenalStuffView>,
                                  &ArsenalContentPanel::rardDropTip}),
    [](const auto& info) { return info.param.building; });

TEST_F(Town, TheServerRefusesASiteWhoseDayHasPassedSinceTheLogin) {
    enterTown();
    // The clock moves on only after the client has entered, so its lists still treat the Wednesday
    // site as open and let the player through. The request does go out, and the formation stays
    // because the server turns it down.
    sandbox.setTime(sandbox.now() + kDay);
    tap("city_college");
    tap("row1");
    tap("row0");
    tap("战斗");
    tap("btn_form_battle");
    EXPECT_THAT(sandbox.commands(), ::testing::Contains(VeyraRpcTypes::BR_Type_Pve_FightStart));
    EXPECT_EQ(panel(), PanelRemark::FIGHT_FORM_PANEL);
}

TEST_F(Town, ALevelWonInADungeonWaitsForTheMap) {
    setLevel(11);
    // One point of experience less leaves the role just short of level 11, so the won fight raises
    // it. enterTown is not used here because its own setLevel would undo this.
    sandbox.editRole([](Role& role) { role.charge(itemId::Experience, 1); });
    goToPortal();
    tap("MapNavigation_activity");
    tap("city_college");
    tap("row1");
    tap("row0");
    tap("战斗");
    tap("btn_form_battle");
    ASSERT_EQ(world(), WorldName::Fight);
    // A rise earlier in the same fight waits too, and the later one takes its place.
    make<GrowLevelPop>()->show();
    waitFor("resultCover", 300);
    EXPECT_FALSE(has("levelUp"));
    // The board takes a tap once it has been seen.
    wait(1);
    tap("resultCover");
    ASSERT_EQ(world(), WorldName::City);
    // Gives a level-up time to appear, so that its absence means something.
    wait(2);
    EXPECT_FALSE(has("levelUp")) << "the town does not show it";
    // The map shows it once it has come in, and only one.
    tap("btn_hero_back");
    tap("MapNavigation_bg_quan");
    settle();
    ASSERT_EQ(world(), WorldName::Pve);
    waitFor("levelUp", 5);
    // Leaves time for a second pop to turn up before they are counted.
    wait(1);
    EXPECT_EQ(find("levelUp").size(), 1u);
    screenshot("levelUp_map");
    tap("levelUp");
    EXPECT_FALSE(has("levelUp"));
    // The map must take taps again once the pop has closed.
    tap("btn_pve_story");
    EXPECT_EQ(panel(), PanelRemark::PVE_RAID_STORY_PANEL);
}

TEST_F(Town, ADearHelperIsChosenFreelyAndTheServerAsksItsPrice) {
    sandbox.editRow("hero", 40015, {{"hireCost", Value::array({itemId::number(itemId::Gold), 100})}});
    // A price beyond the role's gold. Choosing the helper still raises no dialog; the shortage
    // comes up only when the fight is requested.
    sandbox.editRow("hero", 40013, {{"hireCost", Value::array({itemId::number(itemId::Gold), 1'000'000})}});
    enterTown();
    tap("city_college");
    tap("row0");
    tap("row0");
    tap("40013");
    EXPECT_FALSE(has("dialog"));
    EXPECT_TRUE(has("chooseHelper"));
    // Looks up places in one snapshot, so both names are compared within the same frame. A higher
    // index is drawn later and lies further up; a name that isn't there gets the list's length.
    const auto drawnAt = [seen = visible()](std::string_view name) {
        const auto at =
            std::ranges::find_if(seen, [name](const Sighting& sighting) { return sighting.object->name() == name; });
        return at - seen.begin();
    };
    EXPECT_GT(drawnAt("UIxiaogu"), drawnAt("btn_blue_88_45")) << "the choice's clip lies on top of the panel";
    EXPECT_TRUE(areaOf("40013").contains(areaOf("UIxiaogu").center()));
    EXPECT_FALSE(outlined("Choose a helper")) << "the captions go only by their colour";

    const double stamina = sandbox.role().amount(itemId::Stamina);
    tap("战斗");
    tap("btn_form_battle");
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pve_FightStart),
              Value({{"pid", "152001"}, {"helper", "40013"}}));
    EXPECT_TRUE(shows("Not enough gold"));
    EXPECT_EQ(panel(), PanelRemark::FIGHT_FORM_PANEL);
    EXPECT_EQ(sandbox.role().amount(itemId::Stamina), stamina) << "a refused start costs nothing";
}

TEST_F(Town, LeavesOutASiteWithoutStagesAndTakesMissingListsAsEmpty) {
    // Without its children the site has no stages, and the list must drop it instead of showing an
    // empty one.
    sandbox.editRow("arsenalSite", 570001, {{"child", Value()}});
    sandbox.editRow("fightEvent", 153003, {{"showaward", Value()}, {"hireenemy", Value()}, {"des", ""}});
    enterTown();
    tap("city_smithy");
    EXPECT_FALSE(shows("The Forge"));
    // Picked by name, so that the test doesn't depend on the row it gets once another site is left
    // out.
    tapText("The Gem Vault");
    EXPECT_TRUE(shows("Nobody has come back"));
    tap("row0");
    EXPECT_TRUE(shows("Possible drops") && has("战斗"));
    EXPECT_FALSE(shows("Nobody is for hire")) << "an empty helper row stands bare";

    // A tap at this spot closes the details and leaves the bare town, for which panel() answers an
    // empty name.
    tapAt({320, 90});
    wait(1);
    EXPECT_EQ(panel(), "");
}

TEST_F(Town, PanelsWithoutASiteOrStageStillLeadBack) {
    using namespace PanelRemark;
    enterTown();
    // Each panel is opened by name, without the taps that would have given it a site or stage.
    // Every round must end in the bare town, from which the next one starts.
    for (const auto name : {PVE_RAID_PANEL, PVE_RAID_CONTENT_PANEL, MINING_ROLERAID_PANEL, MINING_ROLE_CONTENT_PANEL,
                            MINING_ARSENAL_CONTENT_PANEL}) {
        openPanel(name);
        settle();
        tap("btn_hero_back");
        wait(1);
        EXPECT_EQ(panel(), "") << name;
    }
    missing.clear();
}

TEST_F(Town, LocksWhatIsNotOpenAndSellsStaminaOverItsPanels) {
    enterTown(3);
    screenshot("CityWorld");
    EXPECT_FALSE(has("btn_lock2")) << "the buildings carry no padlock";
    tap("city_smithy");
    EXPECT_EQ(panel(), "");
    tap("staminaArea");
    EXPECT_FALSE(has("dialog")) << "the stamina is full";
    EXPECT_TRUE(shows("Your stamina is full"));

    // The client is stopped before the role is changed, then enters again with no stamina left, so
    // the same tap now opens a dialog instead of the notice that it is full.
    stop();
    sandbox.editRole([](Role& role) { role.charge(itemId::Stamina, role.amount(itemId::Stamina)); });
    enterTown(3);
    tap("city_college");
    tap("row0");
    tap("staminaArea");
    EXPECT_TRUE(has("dialog"));
}

TEST_F(Town, KeepsItsWayBackShortcutsAndPlatesUnderAPanel) {
    enterTown(3);
    tap("city_college");
    ASSERT_EQ(panel(), PanelRemark::MINING_ROLECOLLEGE_PANEL);
    wait(1);
    screenshot(PanelRemark::MINING_ROLECOLLEGE_PANEL);
    EXPECT_EQ(find("btn_hero_back").size(), 2u) << "the town's and the list's";
    EXPECT_TRUE(has("btn_pve_bag") && has("btn_pve_mission") && has("cityBtnDi"));
    tap("btn_pve_bag");
    EXPECT_EQ(panel(), PanelRemark::ROLE_BAG_PANEL);
}

TEST_F(Town, LeadsToTheMinesTheBagAndTheMissions) {
    enterTown();
    // The town is drawn from the back: its way back, the stamina, the bag and missions, then the buildings.
    std::vector<std::string> order;
    for (const auto& sighting : visible()) {
        const auto& name = sighting.object->name();
        // Keeps only the first sighting of a name, so a name that is drawn several times counts
        // from its rearmost one.
        if (std::ranges::find(order, name) == order.end()) order.push_back(name);
    }
    const auto place = [&](std::string_view name) { return std::ranges::find(order, name) - order.begin(); };
    EXPECT_LT(place("btn_hero_back"), place("raidVigorBg"));
    EXPECT_LT(place("raidVigorBg"), place("btn_pve_bag"));
    EXPECT_LT(place("btn_pve_mission"), place("city_mine"));
    EXPECT_LT(place("btn_pve_mission"), place("city_college"));
    // The name plates lie under the buildings, each clear of every building's picture.
    EXPECT_LT(place("btn_pve_mission"), place("cityBtnDi"));
    EXPECT_LT(place("cityBtnDi"), place("city_mine"));
    for (const auto& plate : find("cityBtnDi")) {
        for (const auto building : {"city_mine", "city_college", "city_smithy"}) {
            EXPECT_TRUE(plate.intersection(areaOf(building)).empty()) << building;
        }
    }
    // The town's stamina is bought with the bare glyph; the map's button stands in a ring.
    EXPECT_TRUE(has("font_green_+"));
    EXPECT_FALSE(has("font_green_ "));
    EXPECT_FALSE(has("staminaBox")) << "the town's one touch area is the size of the bar's picture";
    // The flag lives in a shared singleton, so it is set before the mine is tapped and not taken
    // as it happens to be.
    StaticLibrary::instance().MiningAreaPanel_NeedChange = false;
    tapAt(areaOf("city_mine").center());
    settle();
    EXPECT_THAT(sandbox.commands(), ::testing::Contains(VeyraRpcTypes::BR_Type_Pvp_Mining_Init));

    // Expects the panel to be opening already, and makes sure that it has gone again before the
    // next button is tapped.
    const auto expectPanelAndLeave = [&](std::string_view name) {
        settle();
        EXPECT_EQ(panel(), name);
        goBack();
        wait(1);
        EXPECT_EQ(panel(), "") << name;
    };
    expectPanelAndLeave(PanelRemark::MINING_AREA_PANEL);
    tap("btn_pve_bag");
    expectPanelAndLeave(PanelRemark::ROLE_BAG_PANEL);
    tap("btn_pve_mission");
    expectPanelAndLeave(PanelRemark::MISSION_PANEL);
}

TEST_F(Town, OutlastsAPanelsBackgroundAndTakesItsWeatherAlong) {
    enterTown();
    const auto town = WorldDispatcher::get(WorldName::City);
    // The weather comes some time after the town does. Without this wait the last check could pass
    // simply because none had arrived.
    waitUntil("the weather", [&] { return hasWeather(*town); });
    town->setBg({});
    tap("btn_hero_back");
    EXPECT_EQ(panel(), PanelRemark::MAPNAVIGATION_PANEL);
    EXPECT_FALSE(hasWeather(*town));
}

TEST_F(Town, DropsAWeatherThatArrivesAfterItWasLeft) {
    // All four rows get the same source, so the result doesn't hang on which of them the town
    // uses.
    for (int id = 270001; id <= 270004; ++id) {
        sandbox.editRow("fightSceneWeather", id, {{"source", Value::array({"roleCollege"})}});
    }
    goHome();
    const auto town = WorldDispatcher::get(WorldName::City);
    town->show();
    // The town must be left while its weather is still on the way; if it were already there, the
    // rest would test nothing.
    ASSERT_FALSE(hasWeather(*town));
    town->hideNotify();
    // Time for the late weather to arrive at the town that has been left.
    wait(2);
    EXPECT_FALSE(hasWeather(*town));
}

TEST(DungeonServer, NeitherSweepsNorResetsAStageThatWasWon) {
    Sandbox server;
    const auto session = server.createRole();
    server.send(session, VeyraRpcTypes::BR_Type_Pve_FightStart, {{"pid", "152001"}, {"helper", ""}});
    server.send(session, VeyraRpcTypes::BR_Type_Pve_FightEnd, {{"win", 1}});
    // Taken after the win, so that its rewards don't count as a change made by the two requests
    // below.
    const auto before = server.role();
    const auto site = server.row(152001)["parentId"].toText();
    // The win must be on record first, or finding it unchanged later would prove nothing.
    ASSERT_EQ(before.get(section::Fight, "mapCT")[site]["152001"], 1);

    server.send(session, VeyraRpcTypes::BR_Type_Pve_RaidSweep, {{"pid", "152001_0"}, {"ct", 1}});
    server.send(session, VeyraRpcTypes::BR_Type_Pve_RefreshPve, {{"parentId", site}, {"pid", "152001"}});
    EXPECT_EQ(server.role().get(section::Fight, "mapCT")[site]["152001"], 1);
    // Neither request may take its price: tickets and diamonds stay as they were after the win.
    for (const auto id : {itemId::SweepTicket, itemId::Diamonds})
        EXPECT_EQ(server.role().amount(id), before.amount(id));
}

}
}
