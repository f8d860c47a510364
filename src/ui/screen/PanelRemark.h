/*
 * Holds the fixed strings by which panels and worlds are asked for. PanelDispatcher finds a
 * panel's factory, parameters, flag and back stack by the characters of its name, so one changed
 * letter cuts all of them off at once. The compiler does not check a name against the registry: an
 * unknown one shows up at run time, as a logged warning and an empty panel. The constants are
 * views of string literals, which live as long as the program, so a copied view stays valid.
 */
#pragma once

#include <string_view>

namespace veyra {

/// The names by which panels are opened. The guide's tables use them too, so each is spelt like its value.
namespace PanelRemark {

// The hub.
inline constexpr std::string_view Demo_Panel_Describe = "Demo_Panel_Describe";
// The registry compares characters, not constants: a plain "EMAIL_PANEL" finds the same entries as
// this name.
inline constexpr std::string_view EMAIL_PANEL = "EMAIL_PANEL";
// A name like the others, not an empty string: setBackPanel records these eleven characters as a
// panel to return to, while it skips a name of length zero.
inline constexpr std::string_view EMPTY_PANEL = "EMPTY_PANEL";
inline constexpr std::string_view FIGHT_FORM_PANEL = "FIGHT_FORM_PANEL";
inline constexpr std::string_view HERO_PANEL = "HERO_PANEL";
inline constexpr std::string_view MAIN_BOTTOM_PANEL = "MAIN_BOTTOM_PANEL";
inline constexpr std::string_view MAIN_HEAD_PANEL = "MAIN_HEAD_PANEL";
inline constexpr std::string_view NOTICE_PANEL = "NOTICE_PANEL";
inline constexpr std::string_view ROLE_NEWBEE_PANEL = "ROLE_NEWBEE_PANEL";
inline constexpr std::string_view SETTING_PANEL = "SETTING_PANEL";
inline constexpr std::string_view STORE_PANEL = "STORE_PANEL";

// The battle.
inline constexpr std::string_view FIGHT_RESULTS_PANEL = "FIGHT_RESULTS_PANEL";

// The campaign, dungeons and missions.
inline constexpr std::string_view MAPNAVIGATION_PANEL = "MAPNAVIGATION_PANEL";
// There is no underscore between ARSENAL and RAID, in the value either; with one it would be
// another key.
inline constexpr std::string_view MINING_ARSENALRAID_PANEL = "MINING_ARSENALRAID_PANEL";
inline constexpr std::string_view MINING_ARSENAL_CONTENT_PANEL = "MINING_ARSENAL_CONTENT_PANEL";
inline constexpr std::string_view MINING_ARSENAL_PANEL = "MINING_ARSENAL_PANEL";
inline constexpr std::string_view MINING_ROLECOLLEGE_PANEL = "MINING_ROLECOLLEGE_PANEL";
inline constexpr std::string_view MINING_ROLERAID_PANEL = "MINING_ROLERAID_PANEL";
inline constexpr std::string_view MINING_ROLE_CONTENT_PANEL = "MINING_ROLE_CONTENT_PANEL";
inline constexpr std::string_view MISSION_PANEL = "MISSION_PANEL";
inline constexpr std::string_view PVE_HERO_PANEL = "PVE_HERO_PANEL";
inline constexpr std::string_view PVE_RAID_CONTENT_PANEL = "PVE_RAID_CONTENT_PANEL";
inline constexpr std::string_view PVE_RAID_PANEL = "PVE_RAID_PANEL";
inline constexpr std::string_view PVE_RAID_STORY_PANEL = "PVE_RAID_STORY_PANEL";
inline constexpr std::string_view ROLE_REWARD_PANEL = "ROLE_REWARD_PANEL";

// Heroes.
inline constexpr std::string_view CHOOSE_TRAIN_HERO_PANEL = "CHOOSE_TRAIN_HERO_PANEL";
inline constexpr std::string_view HERO_CHANGE_PANEL = "HERO_CHANGE_PANEL";
inline constexpr std::string_view HERO_CHECK_PANEL = "HERO_CHECK_PANEL";
inline constexpr std::string_view HERO_FORM_PANEL = "HERO_FORM_PANEL";
inline constexpr std::string_view HERO_ILLUSION_PANEL = "HERO_ILLUSION_PANEL";
// setBackPanel(HERO_INFO_PANEL, HERO_MAIN_PANEL) puts "HERO_MAIN_PANEL" on this panel's stack, and
// getBackPanel(HERO_INFO_PANEL) takes it off again. Two such calls with different previous names
// leave two entries, the later on top.
inline constexpr std::string_view HERO_INFO_PANEL = "HERO_INFO_PANEL";
inline constexpr std::string_view HERO_MAIN_PANEL = "HERO_MAIN_PANEL";
inline constexpr std::string_view HERO_UPLEVEL_PANEL = "HERO_UPLEVEL_PANEL";
inline constexpr std::string_view HERO_UPRANK_PANEL = "HERO_UPRANK_PANEL";
inline constexpr std::string_view HERO_UP_TRAIN_PANEL = "HERO_UP_TRAIN_PANEL";
inline constexpr std::string_view MATTER_HERO_PANEL = "MATTER_HERO_PANEL";
inline constexpr std::string_view UP_HERO_PANEL = "UP_HERO_PANEL";

// Summoners and formations.
inline constexpr std::string_view Arena_Form_Panel = "Arena_Form_Panel";
// Upper and lower case differ in a lookup, so Arena_Form_Panel above is not found as
// ARENA_FORM_PANEL.
inline constexpr std::string_view MAIN_PANEL = "MAIN_PANEL";
inline constexpr std::string_view PVE_FORM_PANEL = "PVE_FORM_PANEL";
// Whole names are matched, so this one shares no entry with FIGHT_FORM_PANEL, although it ends
// with it. To let a panel read the parameters stored under another name, register it with that
// parameterName.
inline constexpr std::string_view PVP_FIGHT_FORM_PANEL = "PVP_FIGHT_FORM_PANEL";
inline constexpr std::string_view ROLE_CHOOSE_PANEL = "ROLE_CHOOSE_PANEL";
inline constexpr std::string_view ROLE_DIALOGUE_PANEL = "ROLE_DIALOGUE_PANEL";
inline constexpr std::string_view ROLE_RECRUIT_PANEL = "ROLE_RECRUIT_PANEL";

// Equipment, runes and the bag.
inline constexpr std::string_view BAG_SOLD_PANEL = "BAG_SOLD_PANEL";
inline constexpr std::string_view EQUIPMENT_CHOOSE_PANEL = "EQUIPMENT_CHOOSE_PANEL";
inline constexpr std::string_view EQUIP_ENCHANT_PANEL = "EQUIP_ENCHANT_PANEL";
inline constexpr std::string_view EQUIP_INFO_PANEL = "EQUIP_INFO_PANEL";
inline constexpr std::string_view EQUIP_STRENGTHEN_PANEL = "EQUIP_STRENGTHEN_PANEL";
inline constexpr std::string_view FUWEN_PANEL = "FUWEN_PANEL";
inline constexpr std::string_view ROLE_BAG_PANEL = "ROLE_BAG_PANEL";
inline constexpr std::string_view ROLE_EXCLUSIVE_PANEL = "ROLE_EXCLUSIVE_PANEL";

// The arena and mining.
inline constexpr std::string_view MINING_AREA_PANEL = "MINING_AREA_PANEL";
inline constexpr std::string_view MINING_DEFENSE_FORM_PANEL = "MINING_DEFENSE_FORM_PANEL";
inline constexpr std::string_view MINING_FIGHTWITHAI_PANEL = "MINING_FIGHTWITHAI_PANEL";
inline constexpr std::string_view MINING_FIGHTWITHPLAYER_PANEL = "MINING_FIGHTWITHPLAYER_PANEL";
// This spelling is the key itself, so a change to it has to reach every place that writes the name
// out, the guide's tables included.
inline constexpr std::string_view MINING_GARRISION_PANEL = "MINING_GARRISION_PANEL";
inline constexpr std::string_view MINING_TEMP_FORM_PANEL = "MINING_TEMP_FORM_PANEL";
inline constexpr std::string_view MINING_TOWER_PANEL = "MINING_TOWER_PANEL";
inline constexpr std::string_view PVP_BOTTOM_PANEL = "PVP_BOTTOM_PANEL";
inline constexpr std::string_view PVP_HEAD_PANEL = "PVP_HEAD_PANEL";
inline constexpr std::string_view PVP_HERO_PANEL = "PVP_HERO_PANEL";
inline constexpr std::string_view PVP_HONOR_PANEL = "PVP_HONOR_PANEL";
inline constexpr std::string_view PVP_MAIN_PANEL = "PVP_MAIN_PANEL";
inline constexpr std::string_view PVP_RANKING_PANEL = "PVP_RANKING_PANEL";
inline constexpr std::string_view PVP_READY_PANEL = "PVP_READY_PANEL";
inline constexpr std::string_view PVP_ROLE_CHOOSE_PANEL = "PVP_ROLE_CHOOSE_PANEL";
inline constexpr std::string_view PVP_RULE_PANEL = "PVP_RULE_PANEL";
inline constexpr std::string_view PVP_STORE_PANEL = "PVP_STORE_PANEL";
inline constexpr std::string_view WORLD_FORESTAGE_PANEL = "WORLD_FORESTAGE_PANEL";

// The shop, payments and activities.
inline constexpr std::string_view ACTIVITIES_PANEL = "ACTIVITIES_PANEL";
inline constexpr std::string_view CARD_EXCHANGE_PANEL = "CARD_EXCHANGE_PANEL";
inline constexpr std::string_view CHECKIN_PANEL = "CHECKIN_PANEL";
inline constexpr std::string_view FIRSTPAY_PANEL = "FIRSTPAY_PANEL";
inline constexpr std::string_view MONTHCARD_PANEL = "MONTHCARD_PANEL";
inline constexpr std::string_view PAY_PANEL = "PAY_PANEL";
inline constexpr std::string_view TAVERN_PANEL = "TAVERN_PANEL";
inline constexpr std::string_view TIMELIMITACT_PANEL = "TIMELIMITACT_PANEL";
inline constexpr std::string_view VIP_PANEL = "VIP_PANEL";

// The guide.
inline constexpr std::string_view STORE_BUY_CARD = "STORE_BUY_CARD";

// Names that no panel is registered under: opening one gives an empty panel.
inline constexpr std::string_view HERO_FENJIE_PANEL = "HERO_FENJIE_PANEL";
// While nothing is registered under these names, they share the back stack of the empty key: a
// name pushed for HERO_JINHUA_PANEL is popped by getBackPanel(HERO_SKILL_PANEL). Parameters and
// flags stay apart, since those maps use the name as it is given.
inline constexpr std::string_view HERO_JINHUA_PANEL = "HERO_JINHUA_PANEL";
inline constexpr std::string_view HERO_SKILL_PANEL = "HERO_SKILL_PANEL";
inline constexpr std::string_view HERO_TRAIN_PANEL = "HERO_TRAIN_PANEL";
inline constexpr std::string_view MAPBOTTOM_PANEL = "MAPBOTTOM_PANEL";
inline constexpr std::string_view OTHER_PROPETRY_PANEL = "OTHER_PROPETRY_PANEL";
inline constexpr std::string_view OVERVIEW_PANEL = "OVERVIEW_PANEL";
inline constexpr std::string_view PVP_CHANGE_PANEL = "PVP_CHANGE_PANEL";
// Once a panel is registered under such a name, it uses a back stack of its own and no longer sees
// what was pushed on the shared one.
inline constexpr std::string_view SKILL_MAIN_PANEL = "SKILL_MAIN_PANEL";

}

/// The names of the worlds. The first five are the hub worlds, which are reached by name and last for a login.
namespace WorldName {

// Unlike a panel's name, a world's constant is not spelt like its value: Build stands for
// "BuildWorld", so text holding just "Build" does not match it.
inline constexpr std::string_view Build = "BuildWorld";
inline constexpr std::string_view City = "CityWorld";
inline constexpr std::string_view Formation = "FormationWorld";
inline constexpr std::string_view Pve = "PveWorld";
inline constexpr std::string_view Pvp = "PvpWorld";
// The hub worlds end above this line. They are told apart by position alone, so a name for another
// kind of world belongs below.
inline constexpr std::string_view Fight = "FightWorld";
inline constexpr std::string_view Login = "LoginWorld";
// The value has no "World" at its end, so a world's name cannot be formed by adding that word to
// the constant's.
inline constexpr std::string_view Preloader = "Preloader";

}
}
