/*
 * Works out from the hour which meal window is current and whether a claim in it can be sent. The
 * windows are read from the system options once, on construction; a claim is then judged by the
 * current window and the one that held the last claim.
 */
#include "model/activity/MealTimes.h"

#include "config/SysOption.h"
#include "model/ItemAmount.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace veyra {
namespace {
/// The names of the windows, by their place in the option.
constexpr std::string_view recListType[] = {"lunch", "dinner", "midNightSnack"};
constexpr std::size_t kMealCount = std::size(recListType);
}

MealTimes::MealTimes() {
    const auto& recStrengthList = SysOption::sys("DailyFlashPowerTime");
    for (std::size_t i = 0; i < kMealCount; ++i) {
        const auto hours = split(recStrengthList[static_cast<std::int64_t>(i)].toText(), "_");
        // An entry without both hours is left out, which leaves fewer than three windows, so
        // orderAt() gives none and no claim can be sent.
        if (hours.size() >= 2) recDataList_.push_back({recListType[i], parseNumber(hours[0]), parseNumber(hours[1])});
    }
}

int MealTimes::award() {
    return SysOption::sys("DailyFlashPowerAward", itemId::Stamina).toInt();
}

std::optional<MealTimes::Order> MealTimes::orderAt(int hour) const {
    if (recDataList_.size() != kMealCount) return {};
    for (std::size_t i = 0; i < kMealCount; ++i) {
        const Order order{recDataList_[i], recDataList_[(i + 2) % kMealCount], recDataList_[(i + 1) % kMealCount]};
        // A window is current from the end of the one before it. With windows 12 to 14, 18 to 20
        // and 21 to 24, hour 15 gives the second; hour 10 matches none and falls through to the
        // first.
        if (order.previous.end <= hour && hour < order.current.end) return order;
    }
    return Order{recDataList_[0], recDataList_[2], recDataList_[1]};
}

MealTimes::Claim MealTimes::claimAt(const LocalDate& now, double lastClaim) const {
    const auto order = orderAt(now.hour);
    if (!order) return Claim::NotInItsHours;
    if (lastClaim != 0) {
        const auto last = LocalDate::at(lastClaim * 1000);
        // When the last claim is not in the future, a later date is greater in at least one part:
        // from 31 January to 1 February the day falls but the month rises.
        const bool laterDay = now.year > last.year || now.month > last.month || now.day > last.day;
        if (!laterDay && nameAt(last.hour) == order->current.name) return Claim::ClaimedAlready;
    }
    return order->current.holds(now.hour) ? Claim::Send : Claim::NotInItsHours;
}

std::string_view MealTimes::nameAt(int hour) const {
    for (const auto& window : recDataList_) {
        if (window.holds(hour)) return window.name;
    }
    return {};
}

}
