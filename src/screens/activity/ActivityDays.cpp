/*
 * Compares two server times, in seconds, by their calendar dates on the device's clock to tell
 * whether a daily claim is open again.
 */
#include "screens/activity/ActivityDays.h"

#include "platform/Time.h"

namespace veyra::ActivityDays {
namespace {

constexpr int kCheckInDayStarts = 6;

bool laterDate(const LocalDate& now, const LocalDate& last) {
    if (now.year != last.year) return now.year > last.year;
    if (now.month != last.month) return now.month > last.month;
    return now.day > last.day;
}

}

bool checkInAllowed(double now, double lastCheckIn) {
    if (now < lastCheckIn) return false;
    const auto today = LocalDate::at(now * 1000);
    const auto last = LocalDate::at(lastCheckIn * 1000);
    if (laterDate(today, last)) return true;
    // On one date, a check-in at 05:00 lets the next through from 06:00, and one at 06:00 waits
    // for the next date.
    return today.day == last.day && last.hour < kCheckInDayStarts && today.hour >= kCheckInDayStarts;
}

bool loginAwardAllowed(double now, double lastClaim) {
    return now >= lastClaim && laterDate(LocalDate::at(now * 1000), LocalDate::at(lastClaim * 1000));
}

}
