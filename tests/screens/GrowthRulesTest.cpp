#include <gtest/gtest.h>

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

}
}
