#pragma once

#include <cstdint>

#include "platform/Juggler.h"

namespace veyra {

/// Frames a second, and the length of every frame, whatever the monitor does.
inline constexpr int kFrameRate = 60;
inline constexpr double kFrameSeconds = 1.0 / kFrameRate;

/// The clock that every frame advances. It stands still while the application is in the background.
Juggler& runtimeClock();

/// The clock of time-outs and regeneration. It goes on in the background.
Juggler& timerClock();

/// Milliseconds since 1970 UTC, by the device's clock or the virtual one.
double wallClockMs();

/// Puts a virtual clock at that time in the place of the device's. From then on only advanceTimers() moves it.
void setVirtualWallClock(double epochMs);

/// Lets time pass for the timer clock and a virtual wall clock. The frame loop calls it.
void advanceTimers(double seconds);

/// A moment in the device's time zone.
struct LocalDate {
    int year = 1970;
    int month = 0;  ///< 0 is January.
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;  ///< 0 is Sunday. Ignored by epochMs().

    static LocalDate at(double epochMs);
    /// Fields beyond their range carry over, so hour 24 is the next midnight.
    double epochMs() const;
};

/// How far the device's time zone is ahead of UTC at that moment, in seconds.
double utcOffsetSeconds(double epochMs);

/// A uniform number in [0, 1) for looks and choices. A battle has a generator of its own.
double randomUnit();
/// A uniform whole number in [0, count).
int randomIndex(std::size_t count);
/// Makes the two above repeat from run to run.
void seedRandom(std::uint64_t seed);

}
