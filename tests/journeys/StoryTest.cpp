#include "model/GameConfig.h"
#include "tests/journeys/Journey.h"

namespace veyra::testing {
namespace {

class StoryJourney : public Journey {
protected:
    void SetUp() override {
        createRole();
        clearStagesUpTo(150002);
        sandbox.editRole([](sandbox::Role& role) { role.grantAll({{"60031", 6}, {"60032", 2}}); });
        openStory();
    }

    void openStory() {
        goHome();
        tap("battleBtn");
        tap("MapNavigation_bg_quan");
        tap("btn_pve_story");
    }
};

TEST_F(StoryJourney, SealingAChapterOpensItsTextAndGrantsItsBlessing) {
    screenshot(PanelRemark::PVE_RAID_STORY_PANEL);
    EXPECT_FALSE(has("nextPage") || has("previousPage"));
    tap("commit");
    EXPECT_TRUE(shows("the beacons of Veyra"));
    EXPECT_EQ(GameConfig::instance().role.propUp.flat(Prop::Hp), 40);
    screenshot("story_text");

    tap("nextPage");
    EXPECT_THAT(texts(), ::testing::IsSupersetOf({"4/4", "1/2", "0/1"}));
    screenshot("story_lacking");
    sandbox.forgetRequests();
    tap("commit");
    EXPECT_TRUE(sandbox.commands().empty());

    tap("zonglan");
    press(areaOf("400001").center());
    EXPECT_TRUE(shows("Vigour"));
    screenshot(PanelRemark::ROLE_REWARD_PANEL);
    lift();
    tap("close");
    EXPECT_EQ(panel(), PanelRemark::PVE_RAID_STORY_PANEL);

    start();
    openStory();
    EXPECT_TRUE(shows("Smoke over Greenmarch")) << "the page is remembered";
}

TEST_F(StoryJourney, RefusedChapterStaysUnderWay) {
    sandbox.editRole([](sandbox::Role& role) { role.charge(60032, 2); });
    tap("commit");
    EXPECT_TRUE(shows("You do not have enough."));
    EXPECT_TRUE(has("commit"));
    EXPECT_EQ(sandbox.role().amount(60031), 6);
}

}
}
