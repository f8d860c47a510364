/*
 * Loads the meal windows into SysOption as DailyFlashPowerTime, makes a MealTimes and asks it
 * about tables of a moment and a last claim in epoch seconds. The first test reads the yes-or-no
 * answer and the name of the next meal; the second tells a claim already made from hours outside a
 * window. The option is shared static state, so both tests end by loading an empty set.
 */
#include "model/activity/MealTimes.h"

#include <gtest/gtest.h>

#include "config/SysOption.h"

namespace veyra::testing {
namespace {

// Months count from zero, so 2 is March. The half hour keeps a moment clear of a window's edge:
// hour 14 means 14:30, past the end of "12_14".
LocalDate march(int day, int hour) {
    return {.year = 2026, .month = 2, .day = day, .hour = hour, .minute = 30};
}

double seconds(const LocalDate& date) {
    return date.epochMs() / 1000;
}

MealTimes mealsAt(const char* windows) {
    SysOption::loadSysoption({{"DailyFlashPowerTime", windows}});
    return {};
}

TEST(MealTimes, AllowOneClaimInEachWindow) {
    const auto meals = mealsAt(R"(["12_14", "18_20", "21_24"])");
    // 31 December has a higher month and day number than 11 March, so this claim counts as old
    // only if the year is compared too.
    const double lastYear = seconds({.year = 2025, .month = 11, .day = 31, .hour = 12});
    const struct {
        LocalDate now;
        double lastClaim;
        bool canClaim;
        std::string_view next;
    } cases[] = {
        {march(11, 13), 0, true, "dinner"},
        {march(11, 13), seconds(march(11, 12)), false, "dinner"},
        {march(12, 13), seconds(march(11, 12)), true, "dinner"},
        {march(11, 13), lastYear, true, "dinner"},
        {march(11, 14), 0, false, "midNightSnack"},
        {march(11, 19), seconds(march(11, 16)), true, "midNightSnack"},
        {march(11, 23), seconds(march(11, 19)), true, "lunch"},
        {march(11, 3), 0, false, "dinner"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(&one - cases);
        EXPECT_EQ(meals.canClaim(one.now, one.lastClaim), one.canClaim);
        EXPECT_EQ(meals.orderAt(one.now.hour)->next.name, one.next);
    }
    // One window that cannot be read shuts the others as well: 13:30 lies in the valid "12_14",
    // yet no claim is allowed.
    EXPECT_FALSE(mealsAt(R"(["12_14", "dinner"])").canClaim(march(11, 13), 0));
    SysOption::loadSysoption({});
}

TEST(MealTimes, TellAWindowClaimedTodayFromHoursNotBegun) {
    // The midnight snack ends before midnight, so lunch is in front again from 23:00 on.
    const auto meals = mealsAt(R"(["12_14", "18_20", "21_23"])");
    using enum MealTimes::Claim;
    // At 23:30 lunch is the meal in front. A claim at 12:30 that day was for lunch, hence
    // ClaimedAlready; a claim at 19:30 was for dinner, so only the hours stand in the way.
    const struct {
        LocalDate now;
        double lastClaim;
        MealTimes::Claim claim;
    } cases[] = {
        {march(11, 23), seconds(march(11, 12)), ClaimedAlready},
        {march(11, 13), seconds(march(11, 12)), ClaimedAlready},
        {march(11, 23), seconds(march(11, 19)), NotInItsHours},
        {march(11, 16), seconds(march(11, 12)), NotInItsHours},
        {march(11, 19), seconds(march(11, 12)), Send},
        {march(12, 12), seconds(march(11, 12)), Send},
        {march(11, 12), seconds(march(11, 5)), Send},
        {march(11, 10), 0, NotInItsHours},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(&one - cases);
        EXPECT_EQ(meals.claimAt(one.now, one.lastClaim), one.claim);
    }
    SysOption::loadSysoption({});
}

}
}
