/*
 * Checks how guide, step, dialogue and battle records read their table rows. Each test loads small
 * JSON tables through GameData and only then builds records by id, since the constructors take
 * nothing but that id. The rows mix numbers with texts and leave columns out, so the expectations
 * pin both the conversions and the defaults.
 */
#include "screens/guide/GuideData.h"

#include "config/GameData.h"
#include "support/Json.h"
#include "tests/ui/UiFixture.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;

class GuideDataTest : public UiFixture {
protected:
    // The parse result is dereferenced directly, so rows must be valid JSON.
    static void setTable(std::string_view name, std::string_view rows) { GameData::loadTable(name, *parseJson(rows)); }
};

TEST_F(GuideDataTest, AStepShowsTheFingerWithoutShadeUnlessItsRowSaysOtherwise) {
    setTable("guideStep", R"([
        {"id": 480001, "point": [320, 900, 100, 60], "hid": ""},
        {"id": 480002, "point": [], "visible": false, "alpha": "0.6", "complete": 1},
        {"id": 480003, "hid": 40001, "alpha": "dark", "complete": 2}])");

    const GuideStepData plain("480001");
    // The point column gives a centre and a size, while the hole is kept by its corner: 320 -
    // 100/2 = 270 and 900 - 60/2 = 870.
    EXPECT_EQ(plain.hole(), (Rect{270, 870, 100, 60}));
    EXPECT_TRUE(plain.visible);
    EXPECT_EQ(plain.alpha, 0);
    EXPECT_FALSE(plain.jumps);
    EXPECT_EQ(plain.complete, 0);

    const GuideStepData blocking("480002");
    // An empty point list yields no hole at all, not a rectangle of zero size.
    EXPECT_FALSE(blocking.hole());
    EXPECT_FALSE(blocking.visible);
    EXPECT_EQ(blocking.alpha, 0.6);
    EXPECT_EQ(blocking.complete, 1);

    const GuideStepData jump("480003");
    EXPECT_EQ(jump.hid, "40001");
    EXPECT_TRUE(jump.jumps);
    // Text that is no number falls back to 0, whereas "0.6" above is read as 0.6.
    EXPECT_EQ(jump.alpha, 0);
    EXPECT_EQ(jump.complete, 2) << "the row's own value, which only a 1 turns into a report";
}

TEST_F(GuideDataTest, LinesAndBattleStepsReadNumbersAndTextsAlikeAndKeepTheirIdWithoutARow) {
    setTable("dialogueInfo", R"([{"id": 360001, "source": "player", "position": "2"}])");
    setTable("fightStep", R"([{"id": 490001, "stage": "1", "checkValue": 3, "targetHid": [40001, "40002"],
        "userHid": 40003, "targetValue": [370001, "480001"]}])");

    EXPECT_EQ(TalkData("360001").position, TalkData::Position::Right);
    const FightStepData step("490001");
    EXPECT_EQ(step.stage, 1);
    // The field's type decides the form: the text "1" becomes a number in stage, and the number 3
    // becomes text here. The mixed lists below are likewise brought to one type.
    EXPECT_EQ(step.checkValue, "3");
    EXPECT_EQ(step.userHid, "40003");
    EXPECT_THAT(step.targetHid, ElementsAre(40001, 40002));
    EXPECT_THAT(step.targetValue, ElementsAre("370001", "480001"));

    // Neither id has a row in the tables loaded above, yet the record still carries the id it was
    // asked for.
    EXPECT_EQ(TalkData("360009").id, "360009");
    EXPECT_EQ(FightStepData("490009").id, "490009");
}

TEST_F(GuideDataTest, EveryColumnThatARecordNamesIsCopiedEvenWhereNothingReadsIt) {
    setTable("newbee", R"([{"id": 470001, "name": "Begin", "fightData": {"a": 1}, "awd": [[50001], [50002]]}])");
    setTable("guideStep",
             R"([{"id": 480001, "name": "tap", "info": "the bag", "touch": "btn", "point": [1, 2, 3, 4]}])");
    setTable("dialogueInfo", R"([{"id": 360001, "nameColor": 16776960, "infoColor": "255"}])");
    setTable("fightStep", R"([{"id": 490001, "name": "wave", "info": "hold"}])");

    const GuideData guide("470001");
    EXPECT_EQ(guide.name, "Begin");
    EXPECT_EQ(guide.fightData["a"].toInt(), 1);
    // The index counts from zero, so 1 picks the second entry, [50002].
    EXPECT_EQ(guide.awardFor(1), "50002");
    const GuideStepData step("480001");
    EXPECT_EQ(std::tie(step.name, step.info, step.touch), std::tie("tap", "the bag", "btn"));
    EXPECT_EQ(step.point.size(), 4u);
    const TalkData line("360001");
    // 16776960 is 255 * 65536 + 255 * 256, which is 0xFFFF00.
    EXPECT_EQ(line.nameColor, 0xFFFF00);
    EXPECT_EQ(line.infoColor, 255);
    const FightStepData battle("490001");
    EXPECT_EQ(battle.name, "wave");
    EXPECT_EQ(battle.info, "hold");
}

TEST_F(GuideDataTest, AGuidesStartNamesItsWordAndTheEventBetweenTheFirstTwoBreaks) {
    setTable("newbee", R"([
        {"id": 470001, "start": "FIGHT_110001"},
        {"id": 470002, "start": "FIGHT_110002_2"},
        {"id": 470003, "start": "CARD"},
        {"id": 470004}])");
    using Parts = std::pair<std::string, std::string>;
    EXPECT_EQ(GuideData("470001").startParts(), (Parts{"FIGHT", "110001"}));
    // The part after the second break is dropped, so "_2" does not reach the event.
    EXPECT_EQ(GuideData("470002").startParts(), (Parts{"FIGHT", "110002"}));
    // Without a break the whole text is the word and the event stays empty.
    EXPECT_EQ(GuideData("470003").startParts(), (Parts{"CARD", ""}));
    EXPECT_EQ(GuideData("470004").startParts(), (Parts{"", ""}));
}

}
}
