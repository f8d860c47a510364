#pragma once

#include <string_view>

/// The sections of the player's state. They are the keys of the full game data and of a reply's changes, and the names
/// under which screens subscribe to those changes.
namespace veyra::DataEvent {

/// What every section's name begins with.
inline constexpr std::string_view kSectionPrefix = "Src_Core_Model_";

inline constexpr std::string_view On_Item_Change = "Src_Core_Model_Item";
inline constexpr std::string_view On_SoulWepon_Change = "Src_Core_Model_SoulWepon";
inline constexpr std::string_view On_Role_Change = "Src_Core_Model_Role";
inline constexpr std::string_view On_RoleProp_Change = "Src_Core_Model_RoleProp";
inline constexpr std::string_view On_Vip_Change = "Src_Core_Model_Vip";
inline constexpr std::string_view On_RoleList_Change = "Src_Core_Model_RoleList";
inline constexpr std::string_view On_Equip_Change = "Src_Core_Model_Equip";
inline constexpr std::string_view On_Hero_Change = "Src_Core_Model_Hero";
inline constexpr std::string_view On_Form_Change = "Src_Core_Model_Form";
inline constexpr std::string_view On_Map_Change = "Src_Core_Model_Map";
inline constexpr std::string_view On_Fight_Change = "Src_Core_Model_Fight";
inline constexpr std::string_view On_Arena_Change = "Src_Core_Model_Arena";
inline constexpr std::string_view On_Mission_Change = "Src_Core_Model_Mission";
inline constexpr std::string_view On_TVWalls_Change = "Src_Core_Model_TVWalls";
inline constexpr std::string_view On_Fuwen_Change = "Src_Core_Model_Fuwen";
inline constexpr std::string_view On_KaelGain_Change = "Src_Core_Model_Kael_Gain";
inline constexpr std::string_view On_Activity_Change = "Src_Core_Model_Activity";
inline constexpr std::string_view On_Mail_Change = "Src_Core_Model_Mail";
inline constexpr std::string_view On_NewBee_Change = "Src_Core_Model_NewBee";
/// The server names this section, but the client keeps no state of the shops: nothing reads or subscribes to it.
inline constexpr std::string_view On_Shop_Change = "Src_Core_Model_Shop";

}
