/*
 * Translates between property names and Prop values through one table that both lookups share.
 * Reading a row keeps the numbers whose names are in that table, while a bonus map is read with
 * every name it has.
 */
#include "model/PropData.h"

#include <algorithm>

namespace veyra {
namespace {

using namespace PropData;

// The order must match the Prop enumeration, because an enumerator's value is the index here:
// MagicPower is 2 and finds PROP_MAGICPOWER.
constexpr std::array<std::string_view, kPropCount> kPropNames{
    PROP_ATTACKPOWER, PROP_DEFENCE,  PROP_MAGICPOWER, PROP_MAGICDEFENCE, PROP_BREAKARMOR,
    PROP_DODGE,       PROP_CRIT,     PROP_CRITPOWER,  PROP_TENACITY,     PROP_SPEED,
    PROP_HP,          PROP_STRONGTH, PROP_AGILITY,    PROP_INTELLIGENCE};

}

std::string_view propName(Prop prop) {
    return kPropNames[static_cast<std::size_t>(prop)];
}

std::optional<Prop> propFromName(std::string_view name) {
    const auto found = std::ranges::find(kPropNames, name);
    if (found == kPropNames.end()) return std::nullopt;
    return static_cast<Prop>(found - kPropNames.begin());
}

void Properties::assign(const Value& map) {
    for (const auto& [name, value] : map.members()) {
        if (const auto prop = propFromName(name)) (*this)[*prop] = value.toNumber();
    }
}

std::vector<NamedValue> readNamedValues(const Value& map) {
    std::vector<NamedValue> values;
    for (const auto& [name, value] : map.members()) values.push_back({name, value.toNumber()});
    return values;
}

}
