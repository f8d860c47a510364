/*
 * Plays whole battles whose course is scripted by table rows, and checks what the stage shows
 * against the battle's own counters. A test first replaces tables in the sandbox, then creates a
 * role, raises it to level 6, goes home and starts "150001_0"; the rows are in place before the
 * role exists. A "newbeeWeak" row ties the condition "150001" to step ids, and the "fightStep"
 * rows with those ids say when a step fires and what it does. From there the tests poll the live
 * stage, tap it and assert.
 */
#include <cmath>

#include "battle/FightHero.h"
#include "model/hero/FightHeroModel.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/battle/stage/FightMap.h"
#include "support/Json.h"
#include "tests/journeys/BattleJourney.h"
#include "ui/Controls.h"

namespace veyra::testing {
namespace {

class GuideBattleJourney : public BattleJourney {
protected:
    using BattleJourney::BattleJourney;

    /// The stage's first clock turn is a lesson's cast by the hero 40006 at itself, which puts up that map.
    void fightStageWithScriptedMap(const std::string& mapId) {
        Value step = *parseJson(R"([{"id": 490011, "status": "on_ing", "check": "checkDelayTurn", "delayTurn": 0,
            "userHid": "40006", "targetHid": [40006], "targetFun": "priorAction"}])");
        // Filled in before the table is handed over, so one lesson serves both cases: "340003"
        // differs from the map the stage opens with, "340001" is that same map.
        step.editItem(0).set("skillMapId", mapId);
        sandbox.setTable("fightStep", step);
        sandbox.setTable("newbeeWeak", *parseJson(R"([{"id": 530009, "type": 2, "condition": "150001",
            "stepID": [490011], "fightSource": ["fightMap_shore"]}])"));
        createRole();
        setLevel(6);
        goHome();
        FightManager::getInstance().pveStart("150001_0");
        settle();
    }
};

// Entries of the team can be null and are skipped. An unknown hid gives nullptr, so assert the
// result once before dereferencing it.
const FightHero* attacker(const Battle& battle, std::string_view hid) {
    for (const FightHero* hero : battle.heroes(Team::Attacker)) {
        if (hero && hero->hero().hid == hid) return hero;
    }
    return nullptr;
}

bool talking() {
    return QMGame::gameStage().dialogueContainer().numChildren() > 0;
}

// Searches depth first and returns the first map in child order. A child is tested as a map before
// it is searched as a container. The raw pointer owns nothing: it is good only while the display
// tree, or a shared pointer taken by the caller, keeps the map.
const FightMap* mapIn(const DisplayContainer& container) {
    for (int index = 0; index < container.numChildren(); ++index) {
        const auto child = container.getChildAt(index);
        if (const auto* map = dynamic_cast<const FightMap*>(child.get())) return map;
        if (const auto* inner = dynamic_cast<const DisplayContainer*>(child.get())) {
            if (const auto* map = mapIn(*inner)) return map;
        }
    }
    return nullptr;
}

// Gives nullptr while no world is current or no map is up, so it can be polled at any moment. Each
// call searches again, and a later call may return another map.
const FightMap* shownMap() {
    const auto world = QMGame::gameStage().curWorld();
    return world ? mapIn(*world) : nullptr;
}

TEST_F(GuideBattleJourney, GuidedStageTalksFirstBringsAHeroOutOfReserveAndEndsAsAWinWhereItsStepsSay) {
    sandbox.setTable("dialogueInfo", *parseJson(R"([
        {"id": 360001, "name": "Wren", "info": "Hold the line!", "source": "speaker_wren", "position": 2}])"));
    sandbox.setTable("dialogue", *parseJson(R"([{"id": 370001, "dialogues": [360001]}])"));
    // The four steps talk at the start, send 40006 into reserve, bring it back at delayTurn 0 and
    // end the fight at delayTurn 1. That last step is what the limit of two turns below relies on.
    sandbox.setTable("fightStep", *parseJson(R"([
        {"id": 490001, "status": "on_str", "dialogues": [370001]},
        {"id": 490002, "status": "on_ing", "check": "checkIntoAfk", "targetHid": [40006], "targetFun": "intoAfk"},
        {"id": 490003, "status": "on_ing", "check": "checkDelayTurn", "delayTurn": 0, "targetHid": [40006],
         "targetFun": "outAfk"},
        {"id": 490004, "status": "on_ing", "check": "checkDelayTurn", "delayTurn": 1, "targetHid": [40001],
         "targetFun": "fightOver"}])"));
    sandbox.setTable("newbeeWeak", *parseJson(R"([
        {"id": 530009, "type": 2, "condition": "150001", "stepID": [490001, 490002, 490003, 490004]}])"));
    createRole();
    setLevel(6);
    goHome();
    FightManager::getInstance().pveStart("150001_0");
    settle();

    waitUntil("the opening dialogue", talking, 10);
    ASSERT_TRUE(attacker(battle(), "40006"));
    EXPECT_TRUE(attacker(battle(), "40006")->afk());
    // Taken while the dialogue is up: an equal count after the wait shows that the battle stands
    // still behind it.
    const auto turns = battle().turnCount();
    wait(3);
    EXPECT_EQ(battle().turnCount(), turns);
    screenshot("guide_battle_dialogue");
    // The dialogue has a single entry, 360001, so one tap has to close it.
    tapAt({320, 400});
    EXPECT_FALSE(talking());

    waitForTheEnd();
    EXPECT_EQ(battle().outcome(), Outcome::Won);
    EXPECT_FALSE(attacker(battle(), "40006")->afk());
    EXPECT_LE(battle().turnCount(), 2);
    settle();
    // The request must name the "newbeeWeak" row, 530009, not one of its steps.
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::UR_Type_Weak_Newbee)["sid"].toText(), "530009");
    const auto* fight = dynamic_cast<const FightWorld*>(QMGame::gameStage().curWorld().get());
    ASSERT_TRUE(fight);
    EXPECT_FALSE(fight->guideData()) << "the guide lets go of its claim as it hears of the end";
}

TEST_F(GuideBattleJourney, HitPointFloorHoldsTheHeroAtItAndKeepsItUnhurtAfterwards) {
    sandbox.setTable("fightStep", *parseJson(R"([
        {"id": 490005, "status": "on_ing", "check": "checkHeroHp", "targetHid": [40006, 40001, 40007, 40008, 40009],
         "targetPercentHp": 99}])"));
    sandbox.setTable("newbeeWeak", *parseJson(R"([{"id": 530009, "type": 2, "condition": "150001",
        "stepID": [490005]}])"));
    createRole();
    setLevel(6);
    goHome();
    FightManager::getInstance().pveStart("150001_0");
    settle();

    // Returns the first attacker below full hit points. The cast on the last return is needed
    // because both returns of a lambda must deduce the same type, and a bare nullptr would not.
    const auto hurt = [this] {
        for (const FightHero* hero : battle().heroes(Team::Attacker)) {
            if (hero && hero->stats().hp() < hero->stats().maxHp()) return hero;
        }
        return static_cast<const FightHero*>(nullptr);
    };
    waitUntil(
        "a watched hero to be hit", [&] { return hurt() != nullptr; }, 120);
    // Kept across the wait below, so both checks look at the same hero even if others are hit
    // meanwhile.
    const auto* hero = hurt();
    // The floor is 99 percent rounded down: a maximum of 1250 gives 1237.5, hence 1237.
    const auto floor = std::floor(hero->stats().maxHp() * 99 / 100);
    EXPECT_EQ(hero->stats().hp(), floor);
    // It stays there, unhurt by later hits.
    wait(20);
    EXPECT_EQ(hero->stats().hp(), floor);
}

// The stage's two waves stand on one map, so the second mirrors the map that stands: the one the lesson put up.
TEST_F(GuideBattleJourney, AWaveOnTheMapOfTheWaveBeforeMirrorsTheMapThatAScriptedCastPutUp) {
    fightStageWithScriptedMap("340003");

    waitUntil(
        "the scripted cast's map", [] { return shownMap() && shownMap()->id() == 340003; }, 60);
    // Checked before the second wave, so that the mirroring awaited next can be told from the
    // state in which the lesson's map went up.
    EXPECT_FALSE(shownMap()->mirrored());
    waitUntil(
        "the second wave's map", [] { return shownMap() && shownMap()->mirrored(); }, 240);
    EXPECT_EQ(shownMap()->id(), 340003);
    // The count starts at 0, so 1 means the second wave.
    EXPECT_EQ(battle().stageCount(), 1);
}

// A scripted cast's map goes up anew also over the map of the same row: the one that stood is taken down.
TEST_F(GuideBattleJourney, AScriptedCastPutsUpItsMapAnewOverTheSameMap) {
    fightStageWithScriptedMap("340001");

    waitUntil("the stage's map", [] { return shownMap() != nullptr; });
    // Held here, the map that stood can't leave its address to the next.
    const auto stood = shownMap()->shared_from_this();
    EXPECT_EQ(shownMap()->id(), 340001);
    // Both maps have the id 340001, so only the address tells the new one from the old.
    waitUntil("the scripted cast's map", [&] { return shownMap() && shownMap() != stood.get(); });
    EXPECT_EQ(static_cast<const FightMap&>(*stood).parent(), nullptr);
    EXPECT_EQ(shownMap()->id(), 340001);
    EXPECT_FALSE(shownMap()->mirrored());
    // Still the first wave: the new map came from the cast and not from a change of wave.
    EXPECT_EQ(battle().stageCount(), 0);
}

TEST_F(GuideBattleJourney, GuideItemsWaitInTurnAndTheHighlightedButtonActsWhenTapped) {
    sandbox.setTable("dialogueInfo", *parseJson(R"([{"id": 360001, "name": "Scout", "info": "Now!", "position": 2}])"));
    sandbox.setTable("dialogue", *parseJson(R"([{"id": 370001, "dialogues": [360001]}])"));
    sandbox.setTable("guideStep", *parseJson(R"([{"id": 480001, "point": [56, 905, 112, 110], "alpha": 0.6}])"));
    // targetValue lists a "dialogue" id and then a "guideStep" id; the highlight is awaited only
    // after a tap has dismissed the dialogue.
    sandbox.setTable("fightStep", *parseJson(R"([
        {"id": 490001, "status": "on_ing", "check": "checkDelayTurn", "delayTurn": 0, "targetHid": [40006],
         "targetFun": "showGuide", "targetValue": [370001, 480001]}])"));
    sandbox.setTable("newbeeWeak", *parseJson(R"([{"id": 530009, "type": 2, "condition": "150001",
        "stepID": [490001]}])"));
    createRole();
    setLevel(6);
    goHome();
    FightManager::getInstance().pveStart("150001_0");
    settle();

    waitUntil("the guide's dialogue", talking, 20);
    tapAt({320, 400});
    const auto pointing = [] { return QMGame::gameStage().newbeeContainer().numChildren() > 0; };
    waitUntil("the guide's highlight", pointing, 5);
    const auto turns = battle().turnCount();
    wait(3);
    EXPECT_EQ(battle().turnCount(), turns);
    // Absent before the tap and present after it, which shows that the highlighted button itself
    // took the tap.
    EXPECT_FALSE(has("jinengorange_"));
    screenshot("guide_battle_highlight");
    tap("skill0");
    EXPECT_FALSE(pointing());
    EXPECT_TRUE(has("jinengorange_"));
    waitForTheEnd();
    EXPECT_EQ(battle().outcome(), Outcome::Won);
}

}
}
