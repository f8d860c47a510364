/*
 * Feeds server records about other players and mines to the models and checks what they make of
 * them: an arena match, the medal ladder, the marks on defending heroes, and the times, yield and
 * holder of a mine. Arena data goes through login and change, whereas most mine tests build a
 * MiningAreaData directly from an id, a record and a table row. The test of held mines also works
 * through the shared fields of StaticLibrary, which have to be filled before updateMinInfo is
 * called.
 */
#include "model/StaticLibrary.h"
#include "model/mining/MiningAreaData.h"
#include "tests/model/ModelFixture.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsNull;
using ::testing::NotNull;
using RivalsTest = ModelTest;

TEST_F(RivalsTest, AnArenaMatchShowsSixSeatsAWave) {
    // In the first attacking wave a 0 is an empty seat, so the hero sits on the second seat and
    // the wave is filled up with nulls. In the second wave the only hero is the seventh entry,
    // beyond the six seats, and is left out.
    login(R"({"Arena": {"mRec": {"vTag": "1700000000_9", "roleInfo": {"def": {"name": "Elm", "exp": 100}},
        "form": {"atk": [[0, {"id": 40001}], [0, 0, 0, 0, 0, 0, {"id": 40001}]],
                 "def": [[{"id": "40001_4", "exp": 999}, {"id": "40001_5", "exp": 999, "eq": ["70001_2"]}]]},
        "equip": {"atk": {}}}}})");
    const auto match = library().pvpInfo.readyInfo;
    ASSERT_TRUE(match->isReady);
    EXPECT_EQ(std::pair(match->timeTemp, match->winTag), (std::pair<std::int64_t, int>(1700000000, 1)));
    EXPECT_THAT(match->atkModels.at(0), ElementsAre(IsNull(), NotNull(), IsNull(), IsNull(), IsNull(), IsNull()));
    EXPECT_THAT(match->atkModels.at(1), ::testing::Each(IsNull()));
    // Experience 999 is past the last limit of heroExp, 600, yet the hero is at level 2. That is
    // the level which the defending player's own experience of 100 gives in roleExp.
    EXPECT_EQ(match->defModels.at(0)[0]->lv(), 2);
    EXPECT_EQ(match->formInfo.atk.size(), 2);
    EXPECT_EQ(match->formInfo.def.size(), 1);
    // A side that the equipment lacks still wears its pieces, at their base, as it does in the battle.
    const auto& defenders = match->defModels.at(0);
    // The two defenders differ only in piece 70001. Its row gives 100 attack power directly, and
    // the other 2 agree with its strongth of 2.
    EXPECT_EQ(defenders[1]->props[Prop::AttackPower] - defenders[0]->props[Prop::AttackPower], 102);

    // An update without "mRec" has to keep the very same match object, since pointers are compared
    // here. An empty "mRec" is different: it puts an unready match in its place.
    change(R"({"Arena": {"update": {"jds_us": 3}}})");
    EXPECT_EQ(library().pvpInfo.readyInfo, match);
    change(R"({"Arena": {"update": {"mRec": []}}})");
    EXPECT_FALSE(library().pvpInfo.readyInfo->isReady);
}

TEST_F(RivalsTest, TheLadderKeepsEachStepsStateAsTheServerSentIt) {
    login(R"({"Arena": {"medal": {"330001": 1, "330002": 0, "330003": 2}}})");
    using Medal = PvpModel::Medal;
    // The number is kept as sent: 1 equals Won, 0 equals Unlocked, and 2 is compared as a plain
    // enum value. A step that is sent as 0 is present in the map and must not be confused with a
    // missing one.
    EXPECT_THAT(library().pvpInfo.medal,
                ::testing::UnorderedElementsAre(std::pair("330001", Medal::Won), std::pair("330002", Medal::Unlocked),
                                                std::pair("330003", Medal{2})));
    // A new map replaces the old one whole; a change without one leaves it.
    change(R"({"Arena": {"update": {"medal": {"330002": 1}}}})");
    change(R"({"Arena": {"update": {"jds_us": 3}}})");
    EXPECT_THAT(library().pvpInfo.medal, ::testing::UnorderedElementsAre(std::pair("330002", Medal::Won)));
}

TEST_F(RivalsTest, HeldMinesMarkTheirDefendersWithoutReorderingTheFormation) {
    login(R"({"Hero": {"heros": {"40001": {"1": {}, "2": {}, "3": {}}}}, "SoulWepon": {"580001": {"1": {}}},
        "Form": {"oreForm": {"250001": ["40001_1", ""], "250002": ["40001_2"], "250003": ["40001_3"]},
                 "oreWepon": {"250003": ["580001_1"]}}})");
    auto& shared = StaticLibrary::instance();
    shared.MiningAreaPanel_ChangeData = exchangeMads(
        json(R"({"440001": {"type": 4, "sid": 250001}, "440002": {"type": 4, "sid": 250002}, "440003": {"type": 9}})"));
    // The current mine is one of the objects in ChangeData and not a copy, and it has to be set
    // before updateMinInfo, which fills its defInfo.
    shared.MiningAreaPanel_CurMad = shared.MiningAreaPanel_ChangeData[0];
    updateMinInfo();

    // The mine's defenders list the empty seat first, although the formation was sent with the
    // hero first. The next check shows that the library's own list keeps its order, so the sorting
    // must not be done in place on it.
    EXPECT_THAT(shared.MiningAreaPanel_CurMad->defInfo.form, ElementsAre(nullptr, library().findHero("40001_1")));
    EXPECT_THAT(each(library().formations.minForm.getFormById("250001"), &FormModel::index), ElementsAre(0, 1));
    EXPECT_THAT(shared.MiningAreaPanel_DefenseSumId, ElementsAre("250001", "250002"));
    EXPECT_EQ(shared.MiningBridge_TempSumId, "250002") << "the summoner of the last held mine read";
    // Hero 40001_1 belongs to the current mine and gets minDef; 40001_2 belongs to the other held
    // mine and gets minDefForm. Hero 40001_3 gets neither, because no held mine names summoner
    // 250003.
    EXPECT_THAT(each(library().heroList(), &HeroModel::minDef), ElementsAre(true, false, false));
    EXPECT_THAT(each(library().heroList(), &HeroModel::minDefForm), ElementsAre(false, true, false));
    EXPECT_TRUE(library().excEquipList().at(0)->minDefForm);

    // Without defenders no hero is marked, but a piece of a mining formation still is.
    library().formations.minForm.setDefAndForm({});
    EXPECT_THAT(each(library().heroList(), &HeroModel::minDef), ElementsAre(false, false, false));
    EXPECT_THAT(each(library().heroList(), &HeroModel::minDefForm), ElementsAre(false, false, false));
    EXPECT_TRUE(library().excEquipList().at(0)->minDef);
}

TEST_F(RivalsTest, AHeldMineCountsItsTimesInWholeSeconds) {
    setTable("miningArea", R"([{"id": 440001, "time": 3600}])");
    // The fraction of the hold time is cut off, and the row's 3600 seconds are added: 1700000000 +
    // 3600 = 1700003600. A hold time that is no number counts as 0, which leaves 3600.
    const MiningAreaData held("440001", json(R"({"type": 4, "sid": 250001, "holdTime": 1700000000.75})"));
    EXPECT_EQ(held.holdTime, 1700000000);
    EXPECT_EQ(held.getTime, 1700003600);
    const MiningAreaData untimed("440001", json(R"({"type": 4, "sid": 250001, "holdTime": "soon"})"));
    EXPECT_EQ(untimed.holdTime, 0);
    EXPECT_EQ(untimed.getTime, 3600);
}

TEST_F(RivalsTest, EveryScreenGivesAMinesYieldAnHour) {
    // Each kind yields so much a minute in a period of so many minutes, as the server counts it.
    setTable("miningArea", R"([{"id": 440001, "output": [[1, 69001, 5], [2, 69001, 5]]},
                               {"id": 440002, "output": [[0, 69001, 3]]}])");
    // The kind picks the entry of "output". Entry [1, 69001, 5] gives 60 / 1 * 5 = 300 and [2,
    // 69001, 5] gives 60 / 2 * 5 = 150. A period of 0 counts as one minute, so 3 becomes 180, and
    // a mine without a row yields 0.
    EXPECT_EQ(MiningAreaData("440001", json(R"({"kind": 0})")).hourlyOutput(), 300);
    EXPECT_EQ(MiningAreaData("440001", json(R"({"kind": 1})")).hourlyOutput(), 150);
    EXPECT_EQ(MiningAreaData("440002", json(R"({"kind": 0})")).hourlyOutput(), 180);
    EXPECT_EQ(MiningAreaData("440003", json("{}")).hourlyOutput(), 0);
}

TEST_F(RivalsTest, ASearchedMineIsHeldByAPlayerOrByItsBoss) {
    setTable("miningArea", R"([{"id": 440001, "bossId": 40002}])");
    const MiningAreaData byPlayer("440001", json(R"({"type": 2, "defState": {"hp": [0, 35]}, "fd": {
        "roleInfo": {"def": {"id": 12, "sid": 250001}}, "form": {"def": [[{"id": 40001}, 0, {"id": 40003}]]}}})"));
    EXPECT_EQ(byPlayer.enemyInfo.uid, "12");
    // The list of heroes closes the gap left by the empty seat, so an index into it is not a seat
    // number.
    EXPECT_THAT(each(byPlayer.enemyInfo.form, &HeroModel::hid), ElementsAre("40001", "40003"));
    EXPECT_THAT(byPlayer.enemyInfo.curHps, ElementsAre(0, 35));
    // The hit points are by seat: the second hero sits on the third seat, of which nothing is recorded.
    EXPECT_EQ(byPlayer.enemyInfo.hpOf(0), 0);
    EXPECT_EQ(byPlayer.enemyInfo.hpOf(1), MiningDefData::kUnhurt);
    // A seat recorded without a number is no fallen hero, and the fight's report tells it apart from one.
    const MiningAreaData unrecorded("440001", json(R"({"type": 2, "defState": {"hp": [null, 0]}, "fd": {
        "roleInfo": {"def": {"id": 12, "sid": 250001}}, "form": {"def": [[{"id": 40001}, {"id": 40003}]]}}})"));
    EXPECT_EQ(unrecorded.enemyInfo.hpOf(0), MiningDefData::kUnhurt);
    EXPECT_EQ(unrecorded.enemyInfo.hpOf(1), 0);
    // The report gives the missing number back as null and not as a figure, which keeps the
    // difference from the fallen hero's 0.
    EXPECT_EQ(unrecorded.enemyInfo.recordedHps(), json("[null, 0]"));

    // Without an "fd" part the holder comes from the row's bossId, and with no recorded state
    // eight entries of -1 stand for the hit points. The type arrives as text here and still works.
    const MiningAreaData byBoss("440001", json(R"({"type": "2"})"));
    EXPECT_EQ(byBoss.enemyInfo.leader->hid, "40002");
    EXPECT_EQ(byBoss.enemyInfo.curHps, std::vector<double>(8, -1));
}

}
}
