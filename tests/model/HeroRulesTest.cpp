#include <fmt/core.h>

#include "model/arena/ArenaHelperModel.h"
#include "model/hero/RarityStep.h"
#include "model/item/AutoEquip.h"
#include "tests/model/ModelFixture.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;
using HeroRulesTest = ModelTest;

TEST_F(HeroRulesTest, TrainingCostsGoldForEachWholeRateAndAnExpertStepComesEveryTenth) {
    struct Case {
        const char* rates;
        int gold;
    };
    // Rates as the server keeps them, by property: cut to whole gold after each of the six rates of the sheet, in
    // its order (attack, defence, hit points, armour break, magic power, magic defence); the expert steps are free.
    for (const auto& [rates, gold] : {Case{"{}", 0},
                                      {R"({"attackPower": 0.1})", 30000},
                                      {R"({"attackPower": 0.0000015, "defence": 0.0000015})", 0},
                                      {R"({"hp": 0.25, "magicDefence": 1.5, "crit": 7})", 525000},
                                      {R"({"attackPower": 1e9})", 2147483647},
                                      {R"({"attackPower": -1})", 0}}) {
        HeroTrainData data;
        data.gain.assign(json(rates));
        EXPECT_EQ(data.cost(), gold) << rates;
    }
    HeroTrainData garbled;
    garbled.gain[Prop::Hp] = std::nan("");
    garbled.gain[Prop::Defence] = 0.5;
    EXPECT_EQ(garbled.cost(), 150000);

    for (const auto& [done, left] : {std::pair{0, 10}, {1, 9}, {9, 1}, {10, 10}, {19, 1}, {25, 5}, {-3, 10}}) {
        EXPECT_EQ(HeroTrainData::trainingsToExpert(done), left) << done;
    }
}

TEST_F(HeroRulesTest, BookPhasesBeginAtTheRunningSumsOfTwenties) {
    for (const int books : {0, 20, 60, 120, 200, 300, 420, 160040000})
        EXPECT_TRUE(HeroModel::isBookPhase(books)) << books;
    for (const int books : {-20, 1, 19, 21, 59, 61, 119, 121, 199, 2147483647})
        EXPECT_FALSE(HeroModel::isBookPhase(books)) << books;
}

TEST_F(HeroRulesTest, ARarityStepTakesTheCountOfTheFirstRaritysClassAndOpensItsSkill) {
    setTable("rareLv", R"([
        {"id": 420001, "rare": 0, "next": 420002, "skillIdx": 0},
        {"id": 420002, "rare": 1, "next": 420003, "skillIdx": 0, "debris": [10, 20]},
        {"id": 420003, "rare": 2, "next": 420004, "skillIdx": 5, "debris": [30, 40]},
        {"id": 420004, "rare": 3, "next": 420005, "skillIdx": 1},
        {"id": 420005, "rare": 4}])");
    setTable("hero", R"([{"id": 40001, "initRare": 420001, "maxRare": 420005, "avaList": [120002]},
                         {"id": 40002, "initRare": 420002, "maxRare": 420005, "avaList": [120002]},
                         {"id": 40003, "initRare": 420001, "maxRare": 420003, "avaList": [120002]}])");
    struct Case {
        const char* hero;
        int rare;
        const char* next;
        int debris, skill;
    };
    for (const auto& [hero, rare, next, debris, skill] : {
             Case{"40001", 420001, "420002", 10, -1},  // the same skill as now
             {"40002", 420002, "420003", 40, 1},       // a class-1 hero pays the second count; skill 5 of 2 is the last
             {"40001", 420002, "420003", 30, 1},
             {"40001", 420003, "420004", -1, 1},  // no count for it: not offered
             {"40003", 420003, "", 0, -1},        // at its highest
             {"40001", 420005, "", 0, -1},        // at the table's end
         }) {
        HeroModel model(hero);
        model.update(json(fmt::format(R"({{"rare": {}}})", rare)));
        const auto step = RarityStep::of(model, model.initRare);
        EXPECT_EQ(step.next, next) << hero << " " << rare;
        EXPECT_EQ(step.debris, debris) << hero << " " << rare;
        EXPECT_EQ(step.skillIndex, skill) << hero << " " << rare;
        EXPECT_EQ(step.preview != nullptr, !step.atTop());
        if (step.preview) {
            EXPECT_EQ(step.preview->rareData.id, next);
        }
    }

    // The preview is a fresh hero of that kind at the hero's level and stars: it wears nothing of the hero's, so a
    // mount does not carry over to its figure.
    HeroModel worn("40001_1");
    worn.update(json(R"({"rare": 420002, "exp": 0, "eq": ["", "", "", "70001_1"], "sk": [3]})"));
    const auto step = RarityStep::of(worn, worn.initRare);
    ASSERT_TRUE(step.preview);
    EXPECT_EQ(step.preview->equipAt(3), "");
    EXPECT_EQ(step.preview->lv(), worn.lv());
    EXPECT_EQ(step.preview->starData.star, worn.starData.star);
}

/// Four weapons for slot 0, with their rarity and strengthen level, and one hero that wears none or one of them.
class AutoEquipTest : public ModelTest {
protected:
    AutoEquipTest() {
        setTable("equip", R"([{"id": 70001, "rare": 1, "property": {"attackPower": 10}},
                              {"id": 70002, "rare": 2, "property": {"attackPower": 20}},
                              {"id": 70003, "rare": 3, "property": {"attackPower": 30}},
                              {"id": 70004, "rare": 2, "position": 1, "property": {"defence": 5}}])");
    }

    /// Pieces as "id_serial:level", the worn ones marked with a star, and with a question mark those that the hero
    /// wears but the player doesn't own; gives the hero.
    Ref<HeroModel> dress(const std::vector<std::string>& pieces) {
        Value equips = Value::object(), worn = Value::array();
        for (int slot = 0; slot < 4; ++slot) worn.push("");
        for (auto piece : pieces) {
            const bool unowned = piece.back() == '?';
            const bool isWorn = unowned || piece.back() == '*';
            if (isWorn) piece.pop_back();
            const auto colon = piece.find(':');
            const auto global = piece.substr(0, colon);
            Value record = Value::object();
            record.set("lv", std::stoi(piece.substr(colon + 1)));
            if (isWorn) {
                record.set("iu", "40001_1");
                const int slot = json(R"({"70004": 1})")[global.substr(0, 5)].toInt();
                worn.editItem(slot) = global;
            }
            if (!unowned) equips.edit(global.substr(0, 5)).set(global.substr(6), record);
        }
        Value sections = Value::object();
        sections.edit("Equip").set("equips", equips);
        sections.edit("Hero").edit("heros").edit("40001").edit("1").set("eq", worn);
        sections.set("Role", json(R"({"roleId": "7"})"));
        library().init(withPrefix(sections));
        return DataHelper::getHeroById("40001_1");
    }

    /// Carries a plan out as the server would.
    void wear(const AutoEquipPlan& plan) {
        Value edits = Value::object();
        auto equips = Value::array();
        for (const auto& id : plan.equips) equips.push(id);
        edits.edit("Hero").edit("update").edit("heros").edit("40001").edit("1").set("eq", equips);
        for (const auto& piece : DataHelper::getEquipList()) {
            const bool on = std::ranges::count(plan.equips, piece->globalId) > 0;
            edits.edit("Equip")
                .edit("update")
                .edit("equips")
                .edit(piece->id)
                .edit(piece->globalId.substr(6))
                .set("iu", on ? "40001_1" : "");
        }
        library().update(withPrefix(edits));
    }
};

struct WeaponCase {
    std::vector<std::string> pieces;
    const char* weapon;
};

class AutoEquipWeaponTest : public AutoEquipTest, public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(AutoEquipWeaponTest, TheRarerPieceWinsThenTheHigherLevelAndOnlyABetterOneReplacesTheWorn) {
    const auto& [pieces, weapon] = GetParam();
    const auto hero = dress(pieces);
    ASSERT_TRUE(hero);
    const auto plan = AutoEquipPlan::of(*hero);
    ASSERT_EQ(plan.equips.size(), 4u);
    EXPECT_EQ(plan.equips[0], weapon);
    EXPECT_EQ(plan.changed, plan.equips[0] != hero->equipAt(0));

    // Carried out, the plan leaves nothing better: a second press changes nothing.
    wear(plan);
    const auto again = AutoEquipPlan::of(*DataHelper::getHeroById("40001_1"));
    EXPECT_FALSE(again.changed);
    EXPECT_EQ(again.equips, plan.equips);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoEquipWeaponTest,
    ::testing::Values(WeaponCase{{"70001_1:0"}, "70001_1"},                // an empty slot takes what there is
                      WeaponCase{{"70002_1:1*", "70001_1:9"}, "70002_1"},  // a level does not beat a rarity
                      WeaponCase{{"70001_1:9*", "70002_1:1"}, "70002_1"},  // a rarity beats a level
                      WeaponCase{{"70002_1:3*", "70002_2:3"}, "70002_1"},  // an equal piece leaves the worn one on
                      WeaponCase{{"70002_1:3*", "70002_2:4"}, "70002_2"},  // the same rarity a level higher
                      WeaponCase{{"70002_1:7", "70002_2:2", "70003_1:0"}, "70003_1"},  // the rarest of the free
                      WeaponCase{{"70002_1:2", "70002_2:7", "70001_1:9"}, "70002_2"},  // the higher of two equally rare
                      WeaponCase{{"70003_1:0?", "70001_1:0"}, "70001_1"}));  // a worn piece not owned counts as none

TEST_F(AutoEquipTest, ItFillsEachSlotFromItsOwnPiecesAndListsWhatTheyChange) {
    const auto hero = dress({"70001_1:0*", "70003_1:0", "70004_1:0"});
    const auto plan = AutoEquipPlan::of(*hero);
    EXPECT_THAT(plan.equips, ElementsAre("70003_1", "70004_1", "", ""));
    EXPECT_THAT(each(plan.changes, &PropDelta::prop), ElementsAre(Prop::AttackPower, Prop::Defence));
    EXPECT_THAT(each(plan.changes, &PropDelta::delta), ElementsAre(20, 5));
}

TEST_F(HeroRulesTest, APoolOpensOnceThePoolBeforeItIsOwned) {
    setTable("heroCall", R"([
        {"id": 1, "type": 1, "heropoor": [40001, 40002], "need": {"69006": 100}},
        {"id": 2, "type": "1", "heropoor": [40003], "prev": 1},
        {"id": 3, "type": 1, "heropoor": [40001], "prev": 2},
        {"id": 4, "type": 1, "prev": 3},
        {"id": 5, "type": 2, "heropoor": [40001]}])");
    using enum ArenaHelperModel::State;
    const auto states = [](const ArenaHelperModel::Owned& owned) {
        return each(ArenaHelperModel::pools(owned), &ArenaHelperModel::state);
    };
    EXPECT_THAT(states({}), ElementsAre(Activatable, Locked, Locked));
    EXPECT_THAT(states({"1"}), ElementsAre(Owned, Activatable, Locked));
    EXPECT_THAT(states({"1", "2"}), ElementsAre(Owned, Owned, Activatable));
    // Owned out of the chain's order, as the server may grant it.
    EXPECT_THAT(states({"3"}), ElementsAre(Activatable, Locked, Owned));

    const auto pools = ArenaHelperModel::pools({});
    EXPECT_THAT(each(pools, &ArenaHelperModel::id), ElementsAre("1", "2", "3"));
    EXPECT_THAT(pools[0].heropoor, ElementsAre("40001", "40002"));
    EXPECT_EQ(pools[0].need["69006"].toInt(), 100);

    const auto hero = ArenaHelperModel::poolHero("40001", 3);
    EXPECT_EQ(hero->lv(), 3);
    EXPECT_THAT(hero->skillLvs, ElementsAre(3, 3, 3, 3));
}

}
}
