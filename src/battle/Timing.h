#pragma once

#include <cstdint>

namespace veyra {

/// A time or a length on a battle's timeline, in whole microseconds.
using Micros = std::int64_t;

inline constexpr Micros kMillisecond = 1000;
inline constexpr Micros kSecond = 1000 * kMillisecond;

constexpr double toSeconds(Micros time) {
    return static_cast<double>(time) / kSecond;
}

/// Rounds to the nearest microsecond. What is negative or no number is no time at all, and nothing lasts over an hour.
constexpr Micros toMicros(double seconds) {
    constexpr double kLongest = 3600;
    if (!(seconds > 0)) return 0;
    // Only positive seconds get here, for which adding a half rounds right; stored fights replay by this rounding.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<Micros>((seconds < kLongest ? seconds : kLongest) * kSecond + 0.5);
}

/// The fixed lengths of a battle. They are rules, not looks: they decide when buffs trigger and units die, so changing
/// one changes stored fights. The screen stretches its animations to them.
namespace timing {

// A wave.
inline constexpr Micros kSummonDelay = 1000 * kMillisecond;   ///< From the arrival until the heroes flash in.
inline constexpr Micros kArrival = 3000 * kMillisecond;       ///< From the arrival until the first step.
inline constexpr Micros kWalkSpeed = 2000 * kMillisecond;     ///< The walk into a new wave.
inline constexpr Micros kLaterArrival = 2500 * kMillisecond;  ///< From the start of a walk-in until the first step.
inline constexpr Micros kMountCall = 500 * kMillisecond;
inline constexpr Micros kWalkOut = kWalkSpeed * 3 / 2;
inline constexpr Micros kResultDelay = 500 * kMillisecond;

// An action.
inline constexpr Micros kComboGap = 300 * kMillisecond;
inline constexpr Micros kSkillCharge = 100 * kMillisecond;
inline constexpr Micros kMove = 250 * kMillisecond;  ///< Up to the target, and again back to the slot.
inline constexpr Micros kAttack = 600 * kMillisecond;
inline constexpr Micros kSkill = 1000 * kMillisecond;  ///< Every routine but the attack.
inline constexpr Micros kBeam = 400 * kMillisecond;    ///< A beam whose clip the screen doesn't know.
/// A beam lasts one pass of its clip, which plays this many frames a second.
inline constexpr double kBeamFramesPerSecond = 24;
inline constexpr Micros kCastOverlay = 800 * kMillisecond;

// Being hit.
inline constexpr Micros kHurt = 400 * kMillisecond;
inline constexpr Micros kKnockUp = 800 * kMillisecond;   ///< Half of it up, half of it down.
inline constexpr Micros kDodgeHop = 300 * kMillisecond;  ///< Back, and as long again forward to the place.
inline constexpr Micros kDeath = 800 * kMillisecond;
inline constexpr Micros kFade = 200 * kMillisecond;

// The entrances of a guided fight.
inline constexpr Micros kFlashEntrance = 600 * kMillisecond;
inline constexpr Micros kSummonEntrance = 1000 * kMillisecond;
inline constexpr Micros kDrop = 2000 * kMillisecond;
inline constexpr Micros kAppear = 1000 * kMillisecond;  ///< Follows the drop.

}

}
