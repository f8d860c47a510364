#include "model/hero/HeroTrainData.h"

#include <algorithm>

#include "config/SysOption.h"

namespace veyra {
namespace {

constexpr std::array kSteppedProps{Prop::Crit, Prop::Dodge, Prop::Tenacity, Prop::Speed};

/// The option names the property that each training slot raises.
void storeSlots(Properties& gain, const Value& slots, std::string_view option) {
    auto entries = slots.entries();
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

}
