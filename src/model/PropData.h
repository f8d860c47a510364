#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Value.h"

namespace veyra {

/// The fourteen properties of heroes, equipment, gems and upgrades, in the order in which screens list them.
enum class Prop {
    AttackPower,
    Defence,
    MagicPower,
    MagicDefence,
    BreakArmor,
    Dodge,
    Crit,
    CritPower,
    Tenacity,
    Speed,
    Hp,
    Strongth,
    Agility,
    Intelligence,
};

inline constexpr std::size_t kPropCount = 14;

/// The properties' names in tables and replies, spelt as they spell them.
namespace PropData {
inline constexpr std::string_view PROP_STRONGTH = "strongth";
inline constexpr std::string_view PROP_AGILITY = "agility";
inline constexpr std::string_view PROP_INTELLIGENCE = "intelligence";
inline constexpr std::string_view PROP_ATTACKPOWER = "attackPower";
inline constexpr std::string_view PROP_DEFENCE = "defence";
inline constexpr std::string_view PROP_HP = "hp";
inline constexpr std::string_view PROP_BREAKARMOR = "breakArmor";
inline constexpr std::string_view PROP_MAGICPOWER = "magicPower";
inline constexpr std::string_view PROP_MAGICDEFENCE = "magicDefence";
inline constexpr std::string_view PROP_CRIT = "crit";
inline constexpr std::string_view PROP_CRITPOWER = "critPower";
inline constexpr std::string_view PROP_DODGE = "dodge";
inline constexpr std::string_view PROP_TENACITY = "tenacity";
inline constexpr std::string_view PROP_SPEED = "speed";
/// Not one of the fourteen: the hero formula leaves it out.
inline constexpr std::string_view PROP_ABILITY = "ability";
}

inline constexpr auto kAllProps = [] {
    std::array<Prop, kPropCount> props{};
    for (std::size_t i = 0; i < kPropCount; ++i) props[i] = static_cast<Prop>(i);
    return props;
}();

/// The properties that levels, rarity and training rates scale; the others grow in whole steps.
inline constexpr std::array kScaledProps{Prop::Hp,         Prop::AttackPower,  Prop::Defence,
                                         Prop::MagicPower, Prop::MagicDefence, Prop::BreakArmor};

/// The name in tables and replies: "attackPower", "strongth".
std::string_view propName(Prop prop);
std::optional<Prop> propFromName(std::string_view name);

/// One number for each property: `hero.props[Prop::Hp]`.
class Properties {
public:
    double& operator[](Prop prop) { return values_[static_cast<std::size_t>(prop)]; }
    double operator[](Prop prop) const { return values_[static_cast<std::size_t>(prop)]; }

    /// Takes the members of a row or map that are named after a property, and leaves the other properties.
    void assign(const Value& map);

    bool operator==(const Properties&) const = default;

private:
    std::array<double, kPropCount> values_{};
};

/// An entry of a bonus map, whose names are not all properties ("growUp", "rate_hp", "skillCt").
struct NamedValue {
    std::string name;
    double value = 0;
};

/// The members of a map in their order.
std::vector<NamedValue> readNamedValues(const Value& map);

/// By how much a property changes.
struct PropDelta {
    Prop prop = Prop::AttackPower;
    int delta = 0;

    bool operator==(const PropDelta&) const = default;
};

}
