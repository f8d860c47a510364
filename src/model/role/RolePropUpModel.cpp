/*
 * Turns counts of account upgrades into counts of the abilities they grant, and those into flat
 * and percentage totals by property. Each update adds to what is held, so giving it the same map
 * twice counts those upgrades twice. The getters only read the totals, as whole numbers.
 */
#include "model/role/RolePropUpModel.h"

#include <cmath>
#include <map>

#include "support/Log.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

constexpr std::string_view kRatePrefix = "rate_";

}

void RolePropUpModel::update(const Value& counts) {
    // Gathered by ability first: two upgrades that grant the same ability 2 and 3 times make one
    // entry of 5.
    std::map<std::string, double> added;
    for (const auto& [upgradeId, count] : counts.sortedMembers()) {
        // A count that is no number would spoil the sum of every upgrade that grants the same ability or property.
        const double times = count.toNumber();
        if (!std::isfinite(times)) {
            logDebug("RolePropUpModel: Update Error");
            continue;
        }
        const RolePropUpData upgrade(upgradeId);
        if (!upgrade.ability.empty()) added[upgrade.ability] += times;
    }
    for (const auto& [abilityId, count] : added) {
        // The totals already hold the earlier counts, so only the newly added count goes on to
        // addPropertyChanges, not the sum.
        countsByAbility_[abilityId] += count;
        if (const AbilityData ability(abilityId); ability.type == AbilityEvent::Property_Change)
            addPropertyChanges(ability, count);
    }
    // Rebuilt from the whole map, whose key order gives the sorting by id.
    abilities_.clear();
    for (const auto& [abilityId, count] : countsByAbility_) abilities_.emplace_back(abilityId, toInt32(count));
}

int RolePropUpModel::getProperty(Prop prop) const {
    return toInt32(flat_[prop]);
}

int RolePropUpModel::getProperty(std::string_view name) const {
    const bool isRate = name.starts_with(kRatePrefix);
    const auto prop = propFromName(isRate ? name.substr(kRatePrefix.size()) : name);
    if (!prop) return 0;
    return isRate ? rate(*prop) : getProperty(*prop);
}

int RolePropUpModel::rate(Prop prop) const {
    return toInt32(rate_[prop]);
}

void RolePropUpModel::addPropertyChanges(const AbilityData& ability, double count) {
    for (const auto& [name, amount] : ability.changeProp) {
        const bool isRate = name.starts_with(kRatePrefix);
        // An amount of 5 held 3 times adds 15; a name that is no property is skipped.
        if (const auto prop = propFromName(isRate ? name.substr(kRatePrefix.size()) : name)) {
            (isRate ? rate_ : flat_)[*prop] += toInt32(amount) * count;
        }
    }
}

}
