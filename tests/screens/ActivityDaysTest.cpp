/*
 * Checks when a daily claim opens again, given the time of the last claim and the present time.
 * Both rules are run over one table of moments, so each row shows where they differ.
 */
#include <gtest/gtest.h>

#include "platform/Time.h"
#include "screens/activity/ActivityDays.h"

namespace veyra::testing {
namespace {

/// Server seconds of a day in March 2026 at an hour and minute, in the device's time zone.
double at(int day, int hour, int minute = 0) {
    // Months count from 0, so 2 is March; the division turns milliseconds into seconds.
    return LocalDate{.year = 2026, .month = 2, .day = day, .hour = hour, .minute = minute}.epochMs() / 1000;
}

struct DayCase {
    const char* what;
    // Zero stands for no claim so far.
    double last;
    double now;
    bool checkIn;
    bool loginAward;
};

TEST(ActivityDaysTest, NewDaysBeginAtMidnightAndCheckInAlsoAtSix) {
    // A claim at 5:30 frees the check-in at 6:00 on the same date, but not the login award. A
    // claim later than the present time blocks both.
    const DayCase cases[] = {
        {"never claimed", 0, at(11, 10), true, true},
        {"before six, then at six", at(11, 5, 30), at(11, 6), true, false},
        {"before six, then before six", at(11, 5, 30), at(11, 5, 59), false, false},
        {"after six, then late that night", at(11, 6, 10), at(11, 23, 59), false, false},
        {"late, then just after midnight", at(11, 23, 50), at(12, 0, 0), true, true},
        {"after midnight, then at six", at(12, 0, 10), at(12, 6), true, false},
        {"a clock behind the last claim", at(12, 10), at(11, 10), false, false},
        {"the last day of a month, then the first of the next", at(31, 20), at(31, 20) + 86400, true, true},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(ActivityDays::checkInAllowed(one.now, one.last), one.checkIn) << one.what;
        EXPECT_EQ(ActivityDays::loginAwardAllowed(one.now, one.last), one.loginAward) << one.what;
    }
}

}
}
