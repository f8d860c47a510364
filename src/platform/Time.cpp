/*
 * Keeps the two clocks, the optional virtual wall time and the random generator in one singleton.
 * advanceTimers() moves the timer clock and the virtual wall time by the same step, while the
 * device's clock runs by itself. The conversions between stamps and local dates use the C library
 * and work in whole seconds.
 */
#include "platform/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <random>

#include "support/Singleton.h"

namespace veyra {
namespace {

/// The end of the year 9999: later stamps are nonsense, and the C library cannot convert all of them.
constexpr double kLatestSecond = 253402300799;

struct Time {
    Ref<Juggler> runtime = make<Juggler>();
    Ref<Juggler> timers = make<Juggler>();
    std::optional<double> virtualMs;
    std::mt19937_64 random{std::random_device()()};
};

}

Juggler& runtimeClock() {
    return *singleton<Time>().runtime;
}

Juggler& timerClock() {
    return *singleton<Time>().timers;
}

double wallClockMs() {
    // Only the returned value is rounded; the stored one keeps its fractions, so steps of a
    // sixtieth of a second do not add up to an error.
    if (const auto virtualMs = singleton<Time>().virtualMs) return std::round(*virtualMs);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void setVirtualWallClock(double epochMs) {
    singleton<Time>().virtualMs = epochMs;
}

void advanceTimers(double seconds) {
    // The wall time moves first, so a job run by the timer clock already reads the new time.
    if (auto& virtualMs = singleton<Time>().virtualMs) *virtualMs += seconds * 1000;
    timerClock().advanceTime(seconds);
}

LocalDate LocalDate::at(double epochMs) {
    // NaN is caught first because clamp would let it through to the integer conversion. 1999 ms
    // becomes second 1, and a stamp before 1970 becomes 0.
    const double seconds = std::isnan(epochMs) ? 0 : std::clamp(std::floor(epochMs / 1000), 0.0, kLatestSecond);
    const auto time = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&time, &tm);
    return {tm.tm_year + 1900, tm.tm_mon, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

double utcOffsetSeconds(double epochMs) {
    const double seconds = std::isnan(epochMs) ? 0 : std::clamp(std::floor(epochMs / 1000), 0.0, kLatestSecond);
    const auto time = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&time, &tm);
    return static_cast<double>(tm.tm_gmtoff);
}

double LocalDate::epochMs() const {
    // A negative tm_isdst leaves it to mktime to find out whether summer time applies on that
    // date.
    std::tm tm{.tm_sec = second,
               .tm_min = minute,
               .tm_hour = hour,
               .tm_mday = day,
               .tm_mon = month,
               .tm_year = year - 1900,
               .tm_isdst = -1};
    return static_cast<double>(std::mktime(&tm)) * 1000;
}

double randomUnit() {
    // The top 53 bits are all that a double can hold, and unlike the standard distributions they never give 1.
    return static_cast<double>(singleton<Time>().random() >> 11) * 0x1p-53;
}

int randomIndex(std::size_t count) {
    // The cut towards zero keeps the result below count: 0.999 * 4 = 3.996 gives 3. A count of 0
    // also gives 0, so an empty list must be handled by the caller.
    return static_cast<int>(randomUnit() * static_cast<double>(count));
}

void seedRandom(std::uint64_t seed) {
    singleton<Time>().random.seed(seed);
}

}
