/*
 * Plays the story screen by taps and checks both sides of it: what the client draws and holds, and
 * what the sandbox role and its recorded commands show. The fixture leaves every test with the
 * story already open. A test that needs other holdings or another stored page stops or restarts
 * the client and calls openStory again.
 */
#include "model/GameConfig.h"
#include "net/LocalBackUp.h"
#include "screens/common/PopupHooks.h"
#include "screens/story/BuffView.h"
#include "tests/journeys/Journey.h"
#include "ui/guide/NewBeeRebuild.h"

namespace veyra::testing {
namespace {

class StoryJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        createRole();
        clearStagesUpTo(150002);
        // Enough for the first seal but not for the second: after one seal the next page counts
        // 4/4, 1/2 and 0/1.
        sandbox.editRole([](sandbox::Role& role) { role.grantAll({{"60031", 6}, {"60032", 2}}); });
        openStory();
    }

    void openStory() {
        goToMap();
        tap("btn_pve_story");
    }
};

TEST_F(StoryJourney, SealingAChapterOpensItsTextAndGrantsItsBlessing) {
    screenshot(PanelRemark::PVE_RAID_STORY_PANEL);
    EXPECT_FALSE(has("nextPage") || has("previousPage"));
    Lifetime listener;
    int guideSteps = 0;
    // Registered before the seal is tapped, so that the step it completes is counted; the listener
    // lasts as long as the local Lifetime.
    NewBeeRebuild::instance().addEventListener(NewBeeRebuild::NEWBEE_STEP_COMPLETE, listener, [&] { ++guideSteps; });
    tap("commit");
    EXPECT_TRUE(shows("the beacons of Veyra"));
    // One single text must meet all three conditions, so the title and the story have to be drawn
    // as one piece with breaks between them.
    EXPECT_THAT(texts(), ::testing::Contains(::testing::AllOf(::testing::HasSubstr("the beacons of Veyra"),
                                                              ::testing::HasSubstr("<br/><br/>"),
                                                              ::testing::Not(::testing::HasSubstr("<B>")))))
        << "the title is set over the story in the story's own plain face";
    EXPECT_EQ(guideSteps, 1);
    EXPECT_EQ(GameConfig::instance().role.propUp.getProperty(Prop::Hp), 40);
    screenshot("story_text");

    tap("nextPage");
    EXPECT_THAT(texts(), ::testing::IsSupersetOf({"4/4", "1/2", "0/1"}));
    EXPECT_FALSE(outlined("4/4") || outlined("0/1")) << "the counts are plain text in their colours";
    EXPECT_EQ(areaOf("commit"), areaOf("btn2_commit")) << "the seal's taps go to an invisible area of its size";
    screenshot("story_lacking");
    EXPECT_TRUE(dynamic_cast<const RHScrollView*>(firstCellOf("RHScrollView")));
    // Drops the requests of the first seal, so that the empty list below speaks of this tap alone.
    sandbox.forgetRequests();
    tap("commit");
    EXPECT_TRUE(sandbox.commands().empty());
    EXPECT_EQ(guideSteps, 1) << "a seal that is not ready does nothing";

    tap("zonglan");
    EXPECT_TRUE(dynamic_cast<const RoleRewardView*>(firstCellOf("RoleRewardView")));
    // The finger stays down while the name is checked and the picture is taken; it is lifted
    // before the panel is closed.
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

TEST_F(StoryJourney, AStoredPageThatIsNotWholeIsIgnored) {
    tap("commit");
    // A page number must be whole. With 2.5 stored, the story has to open at its first page, not
    // at a rounded one.
    LocalBackUp::setData(backup::StoryPage, 2.5);
    start();
    openStory();
    EXPECT_TRUE(shows("the beacons of Veyra")) << "the first page, not the second";
    EXPECT_FALSE(has("previousPage"));
}

TEST_F(StoryJourney, TheLastChapterFillsTheHexagonAndScrollsItsRewards) {
    stop();
    sandbox.editRole([](sandbox::Role& role) {
        // Marks the first three chapters as done while the client is stopped; openStory brings it
        // up again, and three taps then lead to the fourth.
        for (const auto* id : {"390001", "390002", "390003"}) role.edit(sandbox::section::Fight, "story").set(id, 1);
        role.grantAll({{"60031", 2}, {"60032", 2}, {"60021", 2}, {"60022", 2}, {"60023", 1}, {"60024", 1}});
    });
    openStory();
    for (int page = 1; page <= 3; ++page) tap("nextPage");
    screenshot("story_full");
    // The list cuts off the third reward's area at its edge. After the drag it must be as wide as
    // its neighbour, to within one unit.
    EXPECT_LT(areaOf("400003").width, areaOf("400002").width) << "the sixth peeps in";
    drag(areaOf("400002").center(), areaOf("400004").center());
    wait(2);
    EXPECT_NEAR(areaOf("400003").width, areaOf("400002").width, 1);

    tap("commit");
    EXPECT_TRUE(shows("Chapter 4"));
    tap("nextPage");
    EXPECT_TRUE(shows("Chapter 4")) << "nothing follows, so the page stays as it is";
    EXPECT_FALSE(has("nextPage"));
}

TEST_F(StoryJourney, ATapOnANeededItemAsksForItsPopup) {
    Lifetime listener;
    std::vector<std::string> asked;
    itemPopupAsked().connect(listener, [&](const std::string& id) { asked.push_back(id); });
    tap("60032");
    EXPECT_THAT(asked, ::testing::ElementsAre("60032"));
}

TEST_F(StoryJourney, RefusedChapterStaysUnderWay) {
    // The item is taken away while the story is already open. The refused seal must cost nothing,
    // so all six of 60031 remain.
    sandbox.editRole([](sandbox::Role& role) { role.charge(60032, 2); });
    tap("commit");
    EXPECT_TRUE(shows("You do not have enough."));
    EXPECT_TRUE(has("commit"));
    EXPECT_EQ(sandbox.role().amount(60031), 6);
}

}
}
