#pragma once

#include <string_view>

/// The keys under which the sections of owned things keep their records, as {configuration id: {index: record}}, in
/// the full game data, in a change's "update" and "delete", and in the server's saves.
namespace veyra::RecordKey {

inline constexpr std::string_view Items = "item";
inline constexpr std::string_view ExcEquips = "soulWepons";
inline constexpr std::string_view Currencies = "prop";
inline constexpr std::string_view Equips = "equips";
inline constexpr std::string_view Heroes = "heros";

}
