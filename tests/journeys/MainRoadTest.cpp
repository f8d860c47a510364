/*
 * Walks a player from the first start through the map into a fight and back, once to a win and
 * once to a defeat. Each test keeps the sandbox's role from before the fight and compares it with
 * what is there afterwards, using the stage's own row for the expected cost or reward.
 */
#include "model/GameConfig.h"
#include "protocol/VeyraRpcTypes.h"
#include "tests/journeys/BattleJourney.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

/// From the first start to a fight's rewards, by taps alone.
class MainRoad : public BattleJourney {
protected:
    // Needs the map to show, with the site in view. The stage list leads to the formation, and its
    // button starts the fight.
    void fight(std::string_view site, std::string_view stage) {
        tap(site);
        tapText(stage);
        tap("战斗");
        EXPECT_EQ(panel(), PanelRemark::FIGHT_FORM_PANEL);
        tap("btn_form_battle");
        EXPECT_EQ(world(), WorldName::Fight);
    }

    void waitForResult() {
        waitUntil(
            "the result", [&] { return panel() == PanelRemark::FIGHT_RESULTS_PANEL; }, 600);
    }
};

TEST_F(MainRoad, FirstFightIsWonAndItsRewardsSurviveARestart) {
    goHome();
    screenshot(PanelRemark::MAIN_PANEL);
    // Kept for the sums after the restart: the gold must then be this amount plus the second
    // number of the stage's first award.
    const auto before = sandbox.role();
    const auto stage = sandbox.row(150001);

    walkToMap();
    fight("site141001", "Trouble at the Mill");
    wait(6);
    screenshot("battle");
    waitForResult();
    waitFor("resultCover");
    screenshot(PanelRemark::FIGHT_RESULTS_PANEL);
    EXPECT_THAT(texts(), ::testing::IsSupersetOf({stage["exp"].toText(), stage["award"][0][1].toText()}));
    EXPECT_FALSE(has("levelUp")) << "it waits for the map";

    // The board takes a tap once it has been seen.

    wait(1);

    tap("resultCover");
    EXPECT_EQ(world(), WorldName::Pve);
    EXPECT_THAT(texts(), ::testing::IsSupersetOf({"Lv1", "Lv2"}));
    screenshot("level_up");
    tap("levelUp");
    EXPECT_FALSE(has("levelUp"));

    // Logging in again fills the role anew, so the checks below see what was saved.
    start();
    goHome();
    const auto& role = GameConfig::instance().role;
    EXPECT_EQ(role.name, before.get(section::Role, "name").toText());
    EXPECT_EQ(role.expData.lv, 2);
    EXPECT_EQ(role.gold.ct, before.amount(itemId::Gold) + stage["award"][0][1].toNumber());
    walkToMap();
    tap("site141001");
    EXPECT_TRUE(shows("Cleared") && shows("The Sunken Road"));
}

TEST_F(MainRoad, LostFightCostsItsStaminaAndLeadsBackToTheMap) {
    createRole();
    // Makes 150020 the next stage but leaves the level alone, so the role is too weak to win it.
    clearStagesUpTo(150019);
    goHome();
    const auto before = sandbox.role();

    walkToMap();
    wait(3);
    fight("site141009", "Lord Cindermaw");
    waitForResult();
    wait(1.5);
    screenshot("defeat");
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pve_FightEnd), Value({{"win", -1}}));

    waitUntil(
        "the map", [&] { return world() == WorldName::Pve; }, 10);
    settle();
    const auto after = sandbox.role();
    // A defeat costs the full stamina of the stage's row, while the gold and the record of won
    // stages stay as they were.
    EXPECT_EQ(after.amount(itemId::Stamina), before.amount(itemId::Stamina) - sandbox.row(150020)["pow"].toNumber());
    EXPECT_EQ(after.amount(itemId::Gold), before.amount(itemId::Gold));
    EXPECT_EQ(after.get(section::Fight, "map"), before.get(section::Fight, "map"));
}

}
}
