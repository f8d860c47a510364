#include <gtest/gtest.h>

#include "config/GameData.h"
#include "model/hero/HeroModel.h"
#include "model/item/EquipModel.h"
#include "screens/equipment/EquipStrengPanel.h"
#include "screens/hero/GainLine.h"
#include "screens/hero/GrowUpPop.h"
#include "support/Json.h"

namespace veyra::testing {
namespace {

TEST(GrowthRulesTest, AMaterialsBonusIsWrittenAsAPercentageBelowOneAndAsItselfAbove) {
    const std::pair<double, std::string_view> cases[] = {{0.05, "+5%"}, {0.07, "+7%"}, {0.125, "+12.5%"}, {1, "+1"},
                                                         {1.5, "+1.5"}, {40, "+40"},   {7.9, "+7.9"}};
    for (const auto& [value, shown] : cases) EXPECT_EQ(bonusAmount(value), shown) << value;
}

TEST(GrowthRulesTest, TheStrengtheningPreviewAddsATenthOfTheBaseAndThenTheEnchantFactor) {
    // {shown now, base, enchant level, read after one more level}. Where the tenth and the factor are taken the
    // other way round, these halves fall just short and round down.
    const std::tuple<double, double, int, std::string_view> cases[] = {
        {244.99999999999997, 175, 40, "270"}, {0, 25, 40, "4"}, {0, 250, 38, "35"}, {14, 10, 0, "15"}};
    for (const auto& [now, base, fmLv, shown] : cases) {
        EXPECT_EQ(EquipStrengPanel::nextLevelText(now, base, fmLv), shown) << base << " at " << fmLv;
    }
}

TEST(GrowthRulesTest, AnEnchantRankShowsItsBonusesAndTheHiddenOneOnlyWhereThePieceHasIt) {
    const auto tables = parseJson(R"({
        "language": {"attackPower": "Attack", "defence": "Defence", "crit": "Crit", "jiacheng": " bonus",
                     "ycsx": "Hidden "},
        "equip": [{"id": 70001, "property": {"attackPower": 14}, "hiddenProp": ["crit"]},
                  {"id": 70002, "property": {"defence": 8}}]})")
                            .valueOr({});
    for (const auto& [name, rows] : tables.members()) GameData::loadTable(name, rows);

    EquipModel sword("70001");
    sword.fmRank = 1;
    const auto rows = GrowUpPop::enchantRows(sword);
    ASSERT_EQ(rows.size(), 2u);
    // Each cell names what it tells, before on the left and after on the right.
    EXPECT_EQ(rows[0].caption, "");
    EXPECT_EQ(rows[0].before, "Attack bonus0%");
    EXPECT_EQ(rows[0].after, "Attack bonus1%");
    EXPECT_EQ(rows[1].caption, "");
    EXPECT_EQ(rows[1].before, "Hidden Crit bonus0");
    EXPECT_EQ(rows[1].after, "Crit bonus1");
    EXPECT_NE(rows[1].color, 0u);
    EXPECT_TRUE(rows[1].wide);
    EXPECT_FALSE(rows[0].wide);

    EquipModel jerkin("70002");
    jerkin.fmRank = 3;
    EXPECT_EQ(GrowUpPop::enchantRows(jerkin).size(), 1u);
}

TEST(GrowthRulesTest, AStarsGrowthReadsAsTheWholePercentThatItIs) {
    const auto tables = parseJson(R"({
        "language": {"sxcz": "Growth "},
        "hero": [{"id": 40001, "type": 0, "initStar": 410000}],
        "evolve": [{"id": 410000, "star": 0, "next": 410001},
                   {"id": 410001, "star": 1, "prev": 410000, "next": 410002, "propUp": {"growUp": 0.2}},
                   {"id": 410002, "star": 2, "prev": 410001, "next": 410003, "propUp": {"growUp": 0.35}},
                   {"id": 410003, "star": 3, "prev": 410002, "next": 410004, "propUp": {"growUp": 0.47}},
                   {"id": 410004, "star": 4, "prev": 410003, "propUp": {"growUp": 0.69}}]})")
                            .valueOr({});
    for (const auto& [name, rows] : tables.members()) GameData::loadTable(name, rows);

    // Each star's growth is shown on top of the tenth of every level, and a sum that binary fractions put a hair
    // below a whole percent still reads as that percent.
    struct Case {
        const char* star;
        const char* before;
        const char* after;
    };
    for (const auto& [star, before, after] : {Case{"410001", "Growth 10%", "Growth 30%"},
                                              {"410002", "Growth 30%", "Growth 45%"},
                                              {"410003", "Growth 45%", "Growth 57%"},
                                              {"410004", "Growth 57%", "Growth 79%"}}) {
        HeroModel hero("40001_1");
        hero.update(Value{{"es", star}});
        const auto rows = GrowUpPop::evolveRows(hero);
        ASSERT_EQ(rows.size(), 1u) << star;
        EXPECT_EQ(rows[0].before, before) << star;
        EXPECT_EQ(rows[0].after, after) << star;
    }
}

}
}
