#pragma once

#include <string_view>

/// The items that the rules of client and server name. Ids are text, as they stand in tables and replies.
namespace veyra::itemId {

// The role's own items: its currencies, counters and points.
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

// Stacks that a rule spends.
inline constexpr std::string_view SweepTicket = "60002";
inline constexpr std::string_view EnchantStones = "67008";
inline constexpr std::string_view UniversalGem = "61006";
inline constexpr std::string_view ExchangeToken = "67020";
/// The books of the three main attributes: strength, agility and intelligence.
inline constexpr std::string_view AttributeBooks[] = {"67010", "67011", "67012"};

/// The id as a number, for ranges and switches; 0 for text that is not all digits.
constexpr int number(std::string_view id) {
    int value = 0;
    for (const char digit : id) {
        if (digit < '0' || digit > '9') return 0;
        value = value * 10 + (digit - '0');
    }
    return id.empty() ? 0 : value;
}

}
