#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Value.h"

namespace veyra {

/// The items whose ids the client knows.
namespace itemId {
inline constexpr std::string_view Gold = "69001";
inline constexpr std::string_view Diamonds = "69002";
inline constexpr std::string_view SkillPoints = "69003";
inline constexpr std::string_view Experience = "69004";
inline constexpr std::string_view Stamina = "69005";
inline constexpr std::string_view ArenaCoins = "69006";
inline constexpr std::string_view ArenaChallenges = "69007";
inline constexpr std::string_view ArenaScore = "69008";
inline constexpr std::string_view VipScore = "69009";
inline constexpr std::string_view TrainPoints = "69010";
inline constexpr std::string_view ArenaDodges = "69011";
inline constexpr std::string_view RunePoints = "69012";
inline constexpr std::string_view GrooveStones = "69013";
}

/// So many of one item, hero or piece: a price, a reward, a material.
struct ItemAmount {
    std::string id;
    int count = 0;

    bool operator==(const ItemAmount&) const = default;
};

using ItemAmounts = std::vector<ItemAmount>;

/// Reads [id, count]; nothing if the list is empty or no list.
std::optional<ItemAmount> readItemAmount(const Value& pair);

/// Reads a list of [id, count] or a map of id to count, in its order.
ItemAmounts readItemAmounts(const Value& listOrMap);

/// The count of the first entry with that id, or 0.
int amountOf(const ItemAmounts& amounts, std::string_view id);

/// Rewards as they are shown: plain items, fragments, equipment, then heroes. Each group rises by rarity (heroes have
/// none here), then by the last four digits of the id.
ItemAmounts inDisplayOrder(ItemAmounts amounts);

}
