#include <gtest/gtest.h>

#include "config/GameData.h"
#include "model/item/EquipModel.h"
#include "screens/hero/GrowUpPop.h"
#include "support/Json.h"

namespace veyra::testing {
namespace {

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

}
}
