#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Time.h"

namespace veyra {

/// Hours of the day, in the device's time zone, in which stamina can be claimed once.
struct MealWindow {
    std::string_view name;
    double start = 0;
    double end = 0;  ///< The first hour that is too late.

    bool holds(int hour) const { return start <= hour && hour < end; }
};

/// Lunch, dinner and the midnight snack, as the system options give them when this is made.
class MealTimes {
public:
    struct Order {
        MealWindow current;  ///< In progress, or else the next to come.
        MealWindow previous;
        MealWindow next;
    };

    MealTimes();

    /// The stamina that a claim is said to bring.
    static int award();

    /// None unless the option names three windows.
    std::optional<Order> orderAt(int hour) const;
    /// What a tap on the current window does now.
    enum class Claim { Send, NotInItsHours, ClaimedAlready };
    /// The last claim is in server seconds, and 0 if there never was one. The window of the last claim on today's date
    /// counts as claimed even outside its hours.
    Claim claimAt(const LocalDate& now, double lastClaim) const;
    bool canClaim(const LocalDate& now, double lastClaim) const { return claimAt(now, lastClaim) == Claim::Send; }
    /// The window whose hours hold this one; empty between windows.
    std::string_view nameAt(int hour) const;

private:
    /// The windows with their names, in the option's order.
    std::vector<MealWindow> recDataList_;
};

}
