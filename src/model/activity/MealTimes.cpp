#include "model/activity/MealTimes.h"

#include "config/SysOption.h"
#include "model/ItemAmount.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace veyra {
namespace {
constexpr std::string_view kMeals[] = {"lunch", "dinner", "midNightSnack"};
constexpr std::size_t kMealCount = std::size(kMeals);
}

MealTimes::MealTimes() {
    for (std::size_t i = 0; i < kMealCount; ++i) {
        const auto hours = split(SysOption::sys("DailyFlashPowerTime", i).toText(), "_");
        if (hours.size() >= 2) windows_.push_back({kMeals[i], parseNumber(hours[0]), parseNumber(hours[1])});
    }
}

int MealTimes::award() {
    return SysOption::sys("DailyFlashPowerAward", itemId::Stamina).toInt();
}

std::optional<MealTimes::Order> MealTimes::orderAt(int hour) const {
    if (windows_.size() != kMealCount) return {};
    for (std::size_t i = 0; i < kMealCount; ++i) {
        const Order order{windows_[i], windows_[(i + 2) % kMealCount], windows_[(i + 1) % kMealCount]};
        if (order.previous.end <= hour && hour < order.current.end) return order;
    }
    return Order{windows_[0], windows_[2], windows_[1]};
}

MealTimes::Claim MealTimes::claimAt(const LocalDate& now, double lastClaim) const {
    const auto order = orderAt(now.hour);
    if (!order) return Claim::NotInItsHours;
    if (lastClaim != 0) {
        const auto last = LocalDate::at(lastClaim * 1000);
        const bool laterDay = now.year > last.year || now.month > last.month || now.day > last.day;
        if (!laterDay && nameAt(last.hour) == order->current.name) return Claim::ClaimedAlready;
    }
    return order->current.holds(now.hour) ? Claim::Send : Claim::NotInItsHours;
}

std::string_view MealTimes::nameAt(int hour) const {
    for (const auto& window : windows_) {
        if (window.holds(hour)) return window.name;
    }
    return {};
}

}
