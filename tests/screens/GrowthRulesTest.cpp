#include <gtest/gtest.h>

#include "config/GameData.h"
#include "model/item/EquipModel.h"
#include "screens/hero/GrowUpPop.h"
#include "support/Json.h"

#include "screens/hero/BookContainer.h"
#include "screens/hero/HeroUpTrainPanel.h"

namespace veyra::testing {
namespace {

TEST(GrowthRulesTest, BookPhasesBeginAtTheRunningSumsOfTwenties) {
    for (const int books : {0, 20, 60, 120, 200, 300, 420}) EXPECT_TRUE(BookContainer::isPhase(books)) << books;
    for (const int books : {-20, 1, 19, 21, 59, 61, 119, 121, 199})
        EXPECT_FALSE(BookContainer::isPhase(books)) << books;
}

TEST(GrowthRulesTest, TheExpertStepComesWithEveryTenthTraining) {
    EXPECT_EQ(HeroUpTrainPanel::trainingsToExpert(0), 10);
    EXPECT_EQ(HeroUpTrainPanel::trainingsToExpert(9), 1);
    EXPECT_EQ(HeroUpTrainPanel::trainingsToExpert(10), 10);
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
    EXPECT_EQ(rows[0].caption, "Attack bonus");
    EXPECT_EQ(rows[0].before, "0%");
    EXPECT_EQ(rows[0].after, "1%");
    EXPECT_EQ(rows[1].caption, "Hidden Crit bonus");
    EXPECT_EQ(rows[1].before, "0");
    EXPECT_EQ(rows[1].after, "1");
    EXPECT_NE(rows[1].color, 0u);

    EquipModel jerkin("70002");
    jerkin.fmRank = 3;
    EXPECT_EQ(GrowUpPop::enchantRows(jerkin).size(), 1u);
}

}
}
