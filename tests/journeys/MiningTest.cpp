#include <algorithm>

#include "model/StaticLibrary.h"
#include "model/mining/MiningAreaData.h"
#include "tests/journeys/Journey.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

constexpr int kStageThatOpensTheTown = 150003;

class Mines : public Journey {
protected:
    void SetUp() override {
        createRole();
        clearStagesUpTo(kStageThatOpensTheTown);
        setLevel(13);
    }

    void hold(std::string_view mineId, std::string_view summoner, double heldFor) {
        const double since = sandbox.now() - heldFor;
        sandbox.editRole([=](Role& role) {
            role.edit(section::Private, "mines")
                .set(mineId, Value{{"type", 4}, {"sid", summoner}, {"holdTime", since}});
        });
    }

    void openMines() {
        goToPortal();
        tap("MapNavigation_activity");
        ASSERT_EQ(world(), WorldName::City);
        tap("city_mine");
        ASSERT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    }

    int mineType(std::string_view mineId) {
        return sandbox.role().get(section::Private, "mines")[mineId]["type"].toInt();
    }
};

TEST_F(Mines, AFreeMineOpensItsDoorsAndIsSearchedForTheAttack) {
    openMines();
    screenshot(PanelRemark::MINING_AREA_PANEL);
    EXPECT_TRUE(shows("16 Lv to open"));
    EXPECT_TRUE(shows("Summoners free to defend:  2 / 2"));
    EXPECT_EQ(find("miningExplore").size(), 2u);

    // The doors take a second and the search two more, while no touch is taken.
    tapAt(areaOf("mineCell", 0).center());
    wait(1.5);
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains("3/31")));
    tapAt(areaOf("btn_hero_back").center());
    frames(2);
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    wait(2);
    EXPECT_EQ(sandbox.lastParam(3, 31), Value({{"oreId", "440001"}}));
    EXPECT_EQ(mineType("440001"), 2);
    EXPECT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
}

TEST_F(Mines, ALockedMineIgnoresTaps) {
    openMines();
    tap("mineCell", 2);
    wait(4);
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains("3/31")));
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
}

TEST_F(Mines, AHeldMineShowsWhatItHasGainedAndLeadsToItsGarrison) {
    // Ten an hour, taken almost an hour ago (the login takes a few seconds): 59 whole minutes.
    sandbox.editRow("miningArea", 440002,
                    {{"output", Value::array({Value::array({60, 69001, 10}), Value::array({60, 69001, 10})})}});
    hold("440002", "250002", 3570);
    openMines();
    screenshot("MINING_AREA_PANEL_held");
    EXPECT_TRUE(shows("Summoners free to defend:  1 / 2"));
    EXPECT_TRUE(shows(" Gained      9"));
    EXPECT_TRUE(has("miningDi_1") && has("250002"));

    tap("mineCell", 1);
    EXPECT_EQ(panel(), PanelRemark::MINING_GARRISION_PANEL);
    EXPECT_EQ(StaticLibrary::instance().MiningAreaPanel_CurMad->miningId, "440002");
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains("3/31")));
    screenshot(PanelRemark::MINING_GARRISION_PANEL);
    // The player's own level, whatever the summoner's; the yield of an hour.
    EXPECT_TRUE(shows("Korrag Lv 13"));
    EXPECT_TRUE(shows("Held for less than a period"));
    EXPECT_TRUE(has("smallIcon_69001"));
    EXPECT_FALSE(has("tf_hasDead"));

    // Coming back shows the mines as they were, without asking again.
    tap("btn_hero_back");
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    EXPECT_EQ(std::ranges::count(sandbox.commands(), "3/30"), 1);
}

TEST_F(Mines, GivingAMineUpAsksFirstAndFreesIt) {
    hold("440001", "250001", 60);
    openMines();
    tap("mineCell", 0);
    tap("miningGiveUp");
    EXPECT_TRUE(shows("Give this mine up?"));
    tapText("Cancel");
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains("3/36")));
    EXPECT_EQ(mineType("440001"), 4);

    tap("miningGiveUp");
    tapText("OK");
    EXPECT_EQ(sandbox.lastParam(3, 36), Value({{"oreId", "440001"}}));
    EXPECT_EQ(mineType("440001"), 0);
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    EXPECT_TRUE(shows("Summoners free to defend:  2 / 2"));
    EXPECT_EQ(find("miningExplore").size(), 2u);
}

TEST_F(Mines, NoSearchWhenEverySummonerDefendsAMine) {
    hold("440001", "250001", 60);
    hold("440002", "250002", 60);
    setLevel(16);
    openMines();
    tap("mineCell", 2);
    EXPECT_TRUE(shows("Every summoner already defends a mine"));
    wait(4);
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains("3/31")));
}

TEST_F(Mines, AWonAttackGarrisonsTheMine) {
    // A single weak guard, so that the summoner's own hero wins alone.
    sandbox.editRow("enemyForm", 160023, {{"lv", 1}, {"enemy", Value::array({170001})}});
    openMines();
    tapAt(areaOf("mineCell", 0).center());
    wait(3.5);
    settle();
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    screenshot(PanelRemark::MINING_TEMP_FORM_PANEL);
    tap("btn_form_battle");
    const auto attack = sandbox.lastParam(3, 32);
    EXPECT_EQ(attack["oreId"], "440001");
    EXPECT_EQ(attack["pid"], "151001");
    EXPECT_EQ(attack["hero"].size(), 5u);
    EXPECT_EQ(world(), WorldName::Fight);

    waitFor("Tap to continue", 300);
    EXPECT_TRUE(sandbox.lastParam(3, 33)["win"].truthy());
    tap("resultCover");
    ASSERT_EQ(world(), WorldName::City);
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    screenshot("MINING_TEMP_FORM_PANEL_garrison");
    tap("click_to_defense");
    const auto garrison = sandbox.lastParam(3, 34);
    EXPECT_EQ(garrison["oreId"], "440001");
    EXPECT_EQ(garrison["sid"][0], attack["sid"]);
    EXPECT_EQ(mineType("440001"), 4);
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    EXPECT_TRUE(shows("Summoners free to defend:  1 / 2"));
    EXPECT_TRUE(has("miningDi_0"));
}

TEST_F(Mines, AHeldMinesDefenceIsReformedAndCommittedWithTheOthers) {
    hold("440001", "250001", 60);
    hold("440002", "250002", 60);
    std::string newcomer;
    sandbox.editRole([&](Role& role) { newcomer = role.heroOf("40009"); });
    openMines();
    tap("mineCell", 1);
    tap("miningChange");
    ASSERT_EQ(panel(), PanelRemark::MINING_DEFENSE_FORM_PANEL);
    screenshot(PanelRemark::MINING_DEFENSE_FORM_PANEL);
    // The other mine's summoner follows read-only, so the carousel shows the defender first.
    tap("choose_40009");
    tap("click_to_defense");

    const auto garrison = sandbox.lastParam(3, 34);
    EXPECT_EQ(garrison["oreId"], "440002");
    EXPECT_EQ(garrison["sid"][0], "250002");
    EXPECT_EQ(garrison["sid"].size(), 2u);
    EXPECT_EQ(std::ranges::count(garrison["form"][0].items(), Value(newcomer)), 1);
    EXPECT_EQ(garrison["form"][0].size(), 5u);
    EXPECT_EQ(sandbox.role().get(section::Form, "oreForm")["250002"].size(), 5u);
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
}

TEST_F(Mines, AGuardedMineShowsItsBossAndCanBeSearchedAgain) {
    openMines();
    tapAt(areaOf("mineCell", 0).center());
    wait(3.5);
    settle();
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    // Leaving the attack goes back to the list, which shows the mine as searched.
    tapAt({600, 340});
    settle();
    ASSERT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    EXPECT_EQ(std::ranges::count(sandbox.commands(), "3/30"), 2);

    // An earlier attack felled the guard of the first seat.
    sandbox.editRole([](Role& role) {
        role.edit(section::Private, "mines").edit("440001").set("defState", {{"hp", Value::array({0, -1, 50})}});
    });
    // Only a search from the opponent's panel routes the list there; stand in for the first one.
    StaticLibrary::instance().MiningAreaPanel_NeedRoute = true;
    StaticLibrary::instance().MiningAreaPanel_NeedChange = true;
    tap("btn_hero_back");
    tap("city_mine");
    ASSERT_EQ(panel(), PanelRemark::MINING_FIGHTWITHAI_PANEL);
    screenshot(PanelRemark::MINING_FIGHTWITHAI_PANEL);
    EXPECT_TRUE(shows("Copper Seam") && shows("Line-up"));
    EXPECT_FALSE(StaticLibrary::instance().MiningAreaPanel_NeedRoute);
    EXPECT_EQ(find("tf_hasDead").size(), 1u);

    sandbox.forgetRequests();
    tap("miningrefresh");
    EXPECT_THAT(sandbox.commands(), ::testing::ElementsAre("3/31", "3/30"));
    EXPECT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
}

}
}
