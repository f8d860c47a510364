/*
 * Logs in with prepared tables and saved records, and checks which guide the game then takes up.
 * The chained rows of "newbee" are followed through NewbeeManager and MainGuide, the independent
 * rows of "newbeeWeak" through OptionalGuides. Records are edited before the login whose outcome
 * they should change.
 */
#include "model/GameConfig.h"
#include "net/LocalBackUp.h"
#include "screens/guide/MainGuide.h"
#include "screens/guide/OptionalGuides.h"
#include "support/Json.h"
#include "tests/journeys/Journey.h"
#include "ui/guide/NewbeeManager.h"

namespace veyra::testing {
namespace {

using namespace sandbox;
using GuideStartJourney = Journey;

TEST_F(GuideStartJourney, ChainResumesAfterTheRecordedGuideAndIsFlaggedOnlyWhenDone) {
    // A new role is given 470001, which 470000 names as its next. 470001 has no next, so recording
    // it completes the chain.
    sandbox.setTable(
        "newbee",
        *parseJson(R"([{"id": 470000, "next": "470001"}, {"id": 470001, "type": 2, "start": "FIGHT_150001"}])"));
    createRole();
    login();
    EXPECT_TRUE(NewbeeManager::instance().isNewbee);
    EXPECT_EQ(NewbeeManager::instance().guideId, "470001");
    // The guide's start names the battle that it guides.
    EXPECT_TRUE(singleton<MainGuide>().judgeFight("150001"));
    EXPECT_FALSE(singleton<MainGuide>().judgeFight("150002"));
    EXPECT_FALSE(LocalBackUp::getData(backup::GuideComplete).truthy());

    stop();
    sandbox.editRole([](Role& role) { role.edit(section::Guide, "step") = "470001"; });
    login();
    EXPECT_FALSE(NewbeeManager::instance().isNewbee);
    EXPECT_TRUE(LocalBackUp::getData(backup::GuideComplete).truthy());
}

TEST_F(GuideStartJourney, FirstUnrecordedOptionalGuideThatIsDueBecomesCurrent) {
    // At level 2, 530002 is passed over as a battle guide (type 2), 530003 needs level 9 and
    // 530005 is already recorded. 530006 is the first one left; 530007 would be due too but comes
    // later.
    sandbox.setTable("newbeeWeak", *parseJson(R"([
        {"id": 530002, "type": 2, "condition": "LV_1"},
        {"id": 530003, "type": 1, "condition": "LV_9", "world": "BuildWorld"},
        {"id": 530005, "type": 1, "condition": "LV_1", "world": "BuildWorld"},
        {"id": 530006, "type": 3, "condition": "LV_2", "world": "BuildWorld", "panel": "HERO_PANEL",
         "stepID": [370001]},
        {"id": 530007, "type": 1, "condition": "LV_1", "world": "BuildWorld"}])"));
    sandbox.setTable("dialogueInfo", *parseJson(R"([{"id": 360001, "name": "Scout", "info": "Heroes!"}])"));
    sandbox.setTable("dialogue", *parseJson(R"([{"id": 370001, "dialogues": [360001]}])"));
    createRole();
    setLevel(2);
    sandbox.editRole([](Role& role) { role.edit(section::Guide, "weakStepList").set("530005", 1); });
    login();

    const auto& current = singleton<OptionalGuides>().curData();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->id, "530006");
    // A battle guide is bound to the event of its condition, whatever the records hold.
    EXPECT_TRUE(singleton<OptionalGuides>().judgeFight("LV_1"));
    // LV_2 belongs to 530006, which is current but of type 3, so it claims no battle.
    EXPECT_FALSE(singleton<OptionalGuides>().judgeFight("LV_2"));
    EXPECT_TRUE(GameConfig::instance().role.skill3Switch);
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
}

TEST_F(GuideStartJourney, WithoutTheRecordsOfOptionalGuidesNoneIsDue) {
    sandbox.setTable("newbeeWeak",
                     *parseJson(R"([{"id": 530007, "type": 1, "condition": "LV_1", "world": "BuildWorld"}])"));
    createRole();
    // Replaces the whole list with an empty Value. A list that merely lacks 530007 would leave
    // that guide unrecorded, and so open to being chosen.
    sandbox.editRole([](Role& role) { role.edit(section::Guide, "weakStepList") = Value(); });
    login();
    EXPECT_FALSE(singleton<OptionalGuides>().curData());
    EXPECT_EQ(panel(), PanelRemark::NOTICE_PANEL);
}

}
}
