#pragma once

#include <map>

#include "model/skill/AbilityData.h"

namespace veyra {

/// One account upgrade, as a rune, a story chapter or an honour grants it.
class RolePropUpData : public BaseData {
public:
    explicit RolePropUpData(std::string_view upgradeId) : BaseData("RolePropUpData", upgradeId) {}

    std::string id = text("id");
    std::string name = text("name");
    std::string info = text("info");
    std::string icon = text("icon");
    std::string ability = text("ability");
};

/// All upgrades of one account, summed: what they add to every hero, and the abilities that they grant.
class RolePropUpModel {
public:
    RolePropUpModel() = default;
    /// Takes a map of upgrade id to count.
    explicit RolePropUpModel(const Value& counts) { update(counts); }

    /// Adds the upgrades of a map of upgrade id to count to those held.
    void update(const Value& counts);

    /// What the upgrades add to the property.
    int getProperty(Prop prop) const;
    /// The same by name: a property's ("hp"), or its percentage's ("rate_hp"); 0 for any other name.
    int getProperty(std::string_view name) const;
    /// What they add to it in percent.
    int rate(Prop prop) const;

    /// Sorted by id, because a battle rolls them in this order.
    const std::vector<ActionAbility>& abilitys() const { return abilities_; }

private:
    void addPropertyChanges(const AbilityData& ability, double count);

    Properties flat_;
    Properties rate_;
    std::vector<ActionAbility> abilities_;
    /// The summed count of each ability, by id, from which `abilities_` is made.
    std::map<std::string, double, std::less<>> countsByAbility_;
};

}
