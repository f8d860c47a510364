#pragma once

/// When the daily activities may be claimed again. Times are server seconds, read in the device's time zone, and a last
/// claim of 0 means never.
namespace veyra::ActivityDays {

/// A new check-in day begins at each change of date, and at 06:00 after a check-in made earlier on the same date.
bool checkInAllowed(double now, double lastCheckIn);

/// A login reward may be claimed once a calendar date.
bool loginAwardAllowed(double now, double lastClaim);

}
