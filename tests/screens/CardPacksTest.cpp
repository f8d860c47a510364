/*
 * Checks the flight of each of five cards in three rows: row 0 lies flat and starts at once, while
 * rows 1 and 2 share the same turns, shifts and delay.
 */
#include <gtest/gtest.h>

#include "screens/shop/PopUp_BuyCard.h"

namespace veyra::testing {
namespace {

TEST(CardPacksTest, EveryTiltedRowLeansTheSameWayAndSetsOffWithTheOthers) {
    const double turns[] = {0.1, -0.1, 0, 0.1, -0.1};
    const double shifts[] = {-2, -2, 0, 2, 7};
    for (int k = 0; k < 5; ++k) {
        const auto flat = PopUp_BuyCard::cardFlight(0, k);
        EXPECT_EQ(flat.rotation, 0);
        EXPECT_EQ(flat.delay, 0);
        // Cards run leftwards, 117 apart: card 2 ends at 548.05 - 234 = 314.05.
        EXPECT_EQ(flat.to, (Point{548.05 - 117 * k, 357}));
        for (int row = 1; row <= 2; ++row) {
            const auto tilted = PopUp_BuyCard::cardFlight(row, k);
            EXPECT_EQ(tilted.rotation, turns[k]) << "row " << row << ", card " << k;
            EXPECT_EQ(tilted.to.x, flat.to.x + shifts[k]);
            EXPECT_EQ(tilted.delay, 0.15);
        }
    }
}

}
}
