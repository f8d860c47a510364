/*
 * Checks how campaign progress from the server combines with the config tables to decide which
 * stages, elite stages, dungeons, chapters and missions are open, cleared or claimable. Most tests
 * load tables, log in with a progress section and then read freshly built records or the shared
 * library() models. Later changes show which parts of a section are kept and which are replaced.
 * The last test drives a start-up step against the fake server and counts its posts.
 */
#include <type_traits>

#include "model/StaticLibrary.h"
#include "model/campaign/MissionAdapter.h"
#include "net/LocalBackUp.h"
#include "protocol/VeyraRpcTypes.h"
#include "tests/model/ModelFixture.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;
using CampaignTest = ModelTest;

// A mapCT count of 2 makes 150001 clear and so opens 150002 in the stage list, but the site itself
// waits for a record in map.
TEST_F(CampaignTest, ACountAloneClearsAStageButOnlyAWinOpensTheMap) {
    setTable("fightSite", R"([{"id": 140001, "child": [150001]}, {"id": 140002, "child": [150002, 150003]}])");
    setTable("fightEvent",
             R"([{"id": 150001, "parentId": 140001}, {"id": 150002, "parentId": 140002, "frontPoint": 150001},
                               {"id": 150003, "parentId": 140002, "frontPoint": 150002}])");
    login(R"({"Fight": {"mapCT": {"140001": {"150001": 2}}}})");
    EXPECT_TRUE(FightEventModel("150001").isClear);
    EXPECT_THAT(each(DataHelper::getNormalFightList("140002"), &FightEventModel::id), ElementsAre("150002"));
    EXPECT_FALSE(FightSiteData("140002").isOpenOnMap());

    change(R"({"Fight": {"update": {"map": {"140001": {"150001": {"lv": 1}, "150002": {"lv": 1}}}}}})");
    EXPECT_TRUE(FightSiteData("140002").isOpenOnMap());
    // The map update left mapCT alone, so the earlier count is still there.
    EXPECT_EQ(FightEventModel("150001").count, 2);
    EXPECT_FALSE(FightEventModel("150002").isClear) << "it was reported under another site";
    ASSERT_NE(DataHelper::getMapEventData("140001", "150002"), nullptr);
    EXPECT_EQ(DataHelper::getMapEventData("140002", "150002"), nullptr);
    EXPECT_EQ(DataHelper::getMapEventData2("150001"), DataHelper::getMapEventData("140001", "150001"));
    EXPECT_EQ(DataHelper::getMapEventData2("150003"), nullptr);
    // Its front stage 150002 does not read as clear, yet the win filed under site 140001 is enough
    // to open this one.
    EXPECT_TRUE(FightEventModel("150003").isOpen);

    // An empty array replaces all the counts instead of being merged into them.
    change(R"({"Fight": {"update": {"mapCT": []}}})");
    EXPECT_EQ(FightEventModel("150001").count, 0);
}

// Of the two elite stages of 140001 the second waits for the first, so the list holds one. Stage
// 350003 waits for the normal stage 150002, which shows that an elite stage may depend on a normal
// one. With nothing open the result is nullopt, not an empty list.
TEST_F(CampaignTest, OnlyASiteWithAnOpenEliteStageHasAnEliteList) {
    setTable("fightSite", R"([{"id": 140001, "child": [150001], "schild": [350001, 350002]},
                              {"id": 140002, "child": [150002], "schild": [350003]}, {"id": 140003, "child": [150003]}])");
    setTable("superFightEvent", R"([{"id": 350001, "parentId": 140001}, {"id": 350002, "parentId": 140001,
                                     "frontPoint": 350001}, {"id": 350003, "parentId": 140002, "frontPoint": 150002}])");
    login();
    const auto elite = DataHelper::judgeSuperEvent(FightSiteData("140001"));
    // Asserted, since the next line dereferences the optional.
    ASSERT_TRUE(elite.has_value());
    EXPECT_THAT(each(*elite, &FightEventModel::id), ElementsAre("350001"));
    EXPECT_EQ(DataHelper::judgeSuperEvent(FightSiteData("140002")), std::nullopt) << "its one stage is closed";
    EXPECT_EQ(DataHelper::judgeSuperEvent(FightSiteData("140003")), std::nullopt) << "it has no elite stage";
}

TEST_F(CampaignTest, RecordsKeepTheWholeRowAndTheirDefaultsWhereItHasNone) {
    setTable("pveforward", R"([{"id": 130001, "coord": [3, 4]}, {"id": 130002}])");
    setTable("fightScene", R"([{"id": 200001, "frontPoint": 150009}])");
    setTable("fightSite", R"([{"id": 140001, "color": 16711680}])");
    setTable("fightEvent",
             R"([{"id": 150001, "enemy": [[170001]], "award": [[69001, 5]], "star": 3}, {"id": 150002}])");
    login();
    // Built without an id, the record reads row 130001.
    EXPECT_EQ(pveForwardData().coord, json("[3, 4]"));
    EXPECT_EQ(pveForwardData("130002").coord, Value::array());
    EXPECT_EQ(FightSceneData("200001").frontPoint, "150009");
    // The table holds the colour as a decimal number: 255 * 65536 = 16711680.
    EXPECT_EQ(FightSiteData("140001").color, 0xFF0000);
    const FightEventData stage("150001");
    EXPECT_EQ(stage.enemy, json("[[170001]]"));
    EXPECT_EQ(stage.award, json("[[69001, 5]]"));
    EXPECT_EQ(stage.star, 3);
    const FightEventData bare("150002");
    EXPECT_EQ(bare.enemy, Value::array());
    EXPECT_EQ(bare.award, Value::array());
    EXPECT_EQ(bare.star, 0);
}

TEST_F(CampaignTest, DungeonsOpenByTheWeekdayOfTheLogin) {
    setTable("arsenalSite",
             R"([{"id": 570001, "day": 3}, {"id": 570002, "day": -1}, {"id": 570003, "day": 4}, {"id": 570004}])");
    login(R"({"Map": []})");
    // A full day passes and another Map block arrives, yet day 3 stays open and day 4 closed, so
    // the weekday is fixed at login. Day -1 is open as well, and a row without a day is closed.
    advanceTimers(24 * 3600);
    change(R"({"Map": []})");
    EXPECT_THAT(each(library().arsenalList, &DungeonSiteModel::openState), ElementsAre(1, 1, 0, 0));
}

TEST_F(CampaignTest, AChapterCountsWhatThePlayerHolds) {
    setTable("storyline", R"([{"id": 390001, "need": [[60001, 5], [60002], 7]}])");
    // Two stacks of 60001 add up to 1 + 2 = 3 of the 5 needed. The entry [60002] has no amount and
    // reads as 0 of 0, and the bare 7 is not a list and is skipped.
    login(R"({"Item": {"item": {"60001": {"1": {"ct": 1}, "2": {"ct": 2}}}}, "Fight": {"story": {"390001": 99}}})");
    const auto& needs = library().pveInfo.storys.at(0).needConf;
    EXPECT_THAT(each(needs, &StoryLineModel::Need::ct), ElementsAre(3, 0));
    EXPECT_THAT(each(needs, &StoryLineModel::Need::total), ElementsAre(5, 0));
}

// A mission's "daily" is the row's number: 0 for an achievement, anything else for a daily task.
static_assert(std::is_same_v<decltype(MissionData::daily), int>);

TEST_F(CampaignTest, MissionsThatCanBeClaimedComeFirst) {
    setTable(
        "mission",
        R"([{"id": 300001, "daily": 1, "tag": "a", "value": 3, "lv": 4, "need": [300004]}, {"id": 300002, "daily": 1, "tag": "a", "value": 2},
                            {"id": 300003, "tag": "b", "value": 0}, {"id": 300004, "tag": "a", "value": 1}])");
    // Counter a is 2, which meets the value of 300002 but not the 3 of 300001, so the later row
    // moves to the front. 300004 is already claimed and drops out of the achievements, and 300003
    // stays NotYet although its counter equals its value of 0.
    login(
        R"({"Mission": {"accept": [300001, 300002, 300003, 300004], "tagValue": {"a": 2, "b": 0}, "task": {"300004": 1}}})");
    const auto& missions = library().missionInfo;
    EXPECT_THAT(each(missions.taskList, &MissionModel::id), ElementsAre("300002", "300001"));
    EXPECT_EQ(missions.taskList[1].lv, 4);
    EXPECT_THAT(missions.taskList[1].need, ElementsAre("300004"));
    EXPECT_THAT(each(missions.achieveList, &MissionModel::state), ElementsAre(RewardState::NotYet));
    EXPECT_EQ(missions.canReceiveCount, 1);

    // An accept that is not a list leaves the accepted missions as they were, so with a at 3 both
    // daily tasks can be claimed.
    change(R"({"Mission": {"update": {"accept": 5, "tagValue": {"a": 3}}}})");
    EXPECT_EQ(missions.canReceiveCount, 2);
}

TEST_F(CampaignTest, TheStartUpLooksForNewMissionsOncePerTableVersion) {
    login(R"({"Mission": {"accept": [300001], "task": {"300002": 1}}})");
    // Only 300003 qualifies: its needed mission is claimed and its level is met. 300001 and 300002
    // are already accepted or claimed, 300004 needs a mission that is merely accepted, 300005 asks
    // for a higher level, and 300006 has no need list.
    setTable("mission",
             R"([{"id": 300001, "need": []}, {"id": 300002, "need": []}, {"id": 300003, "lv": 3, "need": [300002]},
                            {"id": 300004, "need": [300001]}, {"id": 300005, "lv": 4, "need": []}, {"id": 300006}])");
    LocalBackUp::initData(Backup::Platform);
    int completed = 0;
    const auto startUp = [&](int version) {
        LocalBackUp::setData(backup::MissionTableVersion, version);
        const auto step = make<MissionAdapter>();
        // Attached before commit(), as a start that posts nothing has no reply to wait for.
        step->addEventListener(kComplete, lifetime, [&] { ++completed; });
        step->commit();
        // The first start has to be one that posts, because back() needs a non-empty list. When a
        // repeated version posts nothing, this answers the earlier post again.
        server->posts.back().reply({true});
        EXPECT_THAT(StaticLibrary::instance().MissionAdapter_AcceptableTask, ElementsAre(Value(300003)));
        return server->posts.size();
    };
    EXPECT_EQ(startUp(1), 1);
    EXPECT_EQ(startUp(1), 1);
    EXPECT_EQ(startUp(2), 2);
    // Every start completes exactly once, including the one that sent no post.
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(server->posts[0].command(), VeyraRpcTypes::GI_Type_AcceptMission);
    EXPECT_EQ(server->posts[0].param(), json(R"({"mids": [300003]})"));
}

}
}
