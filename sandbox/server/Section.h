#pragma once

#include <string_view>

/// The sections of a role's state. On the wire each name has "Src_Core_Model_" before it.
namespace veyra::sandbox::section {

inline constexpr std::string_view Item = "Item";
inline constexpr std::string_view ExcEquip = "SoulWepon";
inline constexpr std::string_view Role = "Role";
inline constexpr std::string_view RoleProp = "RoleProp";
inline constexpr std::string_view Vip = "Vip";
inline constexpr std::string_view RoleList = "RoleList";
inline constexpr std::string_view Equip = "Equip";
inline constexpr std::string_view Hero = "Hero";
inline constexpr std::string_view Form = "Form";
inline constexpr std::string_view Map = "Map";
inline constexpr std::string_view Fight = "Fight";
inline constexpr std::string_view Arena = "Arena";
inline constexpr std::string_view Mission = "Mission";
inline constexpr std::string_view TvWalls = "TVWalls";
inline constexpr std::string_view Fuwen = "Fuwen";
inline constexpr std::string_view RecruitOffer = "Kael_Gain";
inline constexpr std::string_view Activity = "Activity";
inline constexpr std::string_view Mail = "Mail";
inline constexpr std::string_view Guide = "NewBee";

/// What only the server knows. It is saved with the role and never sent.
inline constexpr std::string_view Private = "Private";

}
