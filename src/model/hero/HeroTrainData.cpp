/*
 * Turns a hero's training record into gains by property and prices the next training from them.
 * The constructor fills gain through storeSlots(), and cost() later reads the rates back out of
 * it. The countdown to an expert step needs only a number of trainings.
 */
#include "model/hero/HeroTrainData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/SysOption.h"
#include "protocol/Training.h"

namespace veyra {
namespace {

constexpr int kTrainingsPerExpertStep = 10;
constexpr std::array kSteppedProps{Prop::Crit, Prop::Dodge, Prop::Tenacity, Prop::Speed};

/// The option names the property that each training slot raises.
void storeSlots(Properties& gain, const Value& slots, std::string_view option) {
    auto entries = slots.entries();
    // In key order, the last slot wins when two name the same property, however the record was
    // ordered.
    std::ranges::sort(entries, {}, &Member::key);
    for (const auto& [slot, value] : entries) {
        const auto prop = propFromName(SysOption::sys(option)[slot].toText());
        if (!prop) continue;
        if (std::ranges::count(kScaledProps, *prop)) gain[*prop] = value.toNumber();
        if (std::ranges::count(kSteppedProps, *prop)) gain[*prop] = value.toInt();
    }
}

}

HeroTrainData::HeroTrainData(const Value& record) : trainCount(record["xlct"].toInt()) {
    storeSlots(gain, record["xlb"], "train_base_prop");
    storeSlots(gain, record["xle"], "train_expert_prop");
}

int HeroTrainData::cost() const {
    double cost = 0;
    for (std::size_t row = 0; row < kTrainedRates; ++row) {
        // A rate that the record garbles adds nothing rather than a price that no gold can meet.
        const double rate = gain[kTrainedProps[row]];
        if (std::isfinite(rate)) cost = std::trunc(cost + rate * training::kGoldPerRate);
    }
    // Clamped while still a double, since casting a value outside the range of int is undefined.
    return static_cast<int>(std::clamp<double>(cost, 0, std::numeric_limits<int>::max()));
}

int HeroTrainData::trainingsToExpert(int count) {
    count = std::max(count, 0);
    // 0 gives 10, 7 gives 3 and 10 gives 10 again, so the result is never 0.
    return (count / kTrainingsPerExpertStep + 1) * kTrainingsPerExpertStep - count;
}

}
