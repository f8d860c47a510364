/*
 * Gives the server compile-time keys for the parts of a role's state, which callers pass as the
 * first argument of the role's get and edit. All but Private are cut from DataEvent's names, so
 * the saved key and the wire name share one source and a renamed event moves its saved section
 * too.
 */
#pragma once

#include <string_view>

#include "protocol/DataEvent.h"

/// The sections of a role's state, by the names under which they are saved: the wire's names without their prefix.
namespace veyra::sandbox::section {

constexpr std::string_view saved(std::string_view wireName) {
    // Only the prefix's length is used, not its text. A name shorter than the prefix makes substr
    // throw, which in these constants stops the build.
    return wireName.substr(DataEvent::kSectionPrefix.size());
}

inline constexpr std::string_view Item = saved(DataEvent::On_Item_Change);
// The key follows the event's text and not the constant's name, which may differ, as here and in
// RecruitOffer and Guide.
inline constexpr std::string_view ExcEquip = saved(DataEvent::On_SoulWepon_Change);
inline constexpr std::string_view Role = saved(DataEvent::On_Role_Change);
inline constexpr std::string_view RoleProp = saved(DataEvent::On_RoleProp_Change);
inline constexpr std::string_view Vip = saved(DataEvent::On_Vip_Change);
inline constexpr std::string_view RoleList = saved(DataEvent::On_RoleList_Change);
inline constexpr std::string_view Equip = saved(DataEvent::On_Equip_Change);
inline constexpr std::string_view Hero = saved(DataEvent::On_Hero_Change);
inline constexpr std::string_view Form = saved(DataEvent::On_Form_Change);
inline constexpr std::string_view Map = saved(DataEvent::On_Map_Change);
inline constexpr std::string_view Fight = saved(DataEvent::On_Fight_Change);
inline constexpr std::string_view Arena = saved(DataEvent::On_Arena_Change);
inline constexpr std::string_view Mission = saved(DataEvent::On_Mission_Change);
inline constexpr std::string_view TvWalls = saved(DataEvent::On_TVWalls_Change);
inline constexpr std::string_view Fuwen = saved(DataEvent::On_Fuwen_Change);
inline constexpr std::string_view RecruitOffer = saved(DataEvent::On_KaelGain_Change);
inline constexpr std::string_view Activity = saved(DataEvent::On_Activity_Change);
inline constexpr std::string_view Mail = saved(DataEvent::On_Mail_Change);
inline constexpr std::string_view Guide = saved(DataEvent::On_NewBee_Change);

/// What only the server knows. It is saved with the role and never sent.
inline constexpr std::string_view Private = "Private";

}
