#pragma once

#include "protocol/Command.h"
#include "protocol/VeyraRpcAcitions.h"

/// Every command of the game server, as its action and its type within that action. A name's prefix tells its
/// action, except three that the server files under another group: the purchase is sent as a user command and the two
/// guide steps as game commands. The comments name the fields of the parameter object.
namespace veyra::VeyraRpcTypes {

// Accounts and payments.
inline constexpr Command UR_Type_CreateRole{VeyraRpcAcitions::USER_REGIST, 0};
inline constexpr Command UR_Type_NormalLogin{VeyraRpcAcitions::USER_REGIST, 1};
inline constexpr Command UR_Type_FastLogin{VeyraRpcAcitions::USER_REGIST, 2};
inline constexpr Command UR_Type_BindingAccount{VeyraRpcAcitions::USER_REGIST, 3};
inline constexpr Command UR_Type_RegisteAccount{VeyraRpcAcitions::USER_REGIST, 4};
inline constexpr Command UR_Type_CheckPlatAccount{VeyraRpcAcitions::USER_REGIST, 5};  // tokenKey, uin, platType
inline constexpr Command UR_Type_Pay{VeyraRpcAcitions::USER_REGIST, 6};
inline constexpr Command GI_Type_UserPurchase{VeyraRpcAcitions::USER_REGIST, 88};  // amt, receipt

// Game data, summoners, missions and the guide.
inline constexpr Command GI_Type_Initialize{VeyraRpcAcitions::GAME_INIT, 0};
inline constexpr Command GI_Type_SellectSummoner{VeyraRpcAcitions::GAME_INIT, 1};  // sid, tag
inline constexpr Command GI_Type_SummonerSkillUp{VeyraRpcAcitions::GAME_INIT, 2};  // sid, skillIdx, addLv
inline constexpr Command GI_Type_FenJie{VeyraRpcAcitions::GAME_INIT, 3};
inline constexpr Command GI_Type_MissionReceive{VeyraRpcAcitions::GAME_INIT, 4};  // taId
inline constexpr Command GI_Type_RoleRecruit{VeyraRpcAcitions::GAME_INIT, 5};     // sid
inline constexpr Command GI_Type_AcceptMission{VeyraRpcAcitions::GAME_INIT, 6};   // mids
inline constexpr Command GI_Type_ActRec{VeyraRpcAcitions::GAME_INIT, 7};          // taId
inline constexpr Command UR_Type_Weak_Newbee{VeyraRpcAcitions::GAME_INIT, 97};    // sid
inline constexpr Command UR_Type_Newbee{VeyraRpcAcitions::GAME_INIT, 98};         // sid
inline constexpr Command GI_Type_RefreshClockProp{VeyraRpcAcitions::GAME_INIT, 99};

// Heroes.
inline constexpr Command HR_Type_Form{VeyraRpcAcitions::HERO_REQUEST, 0};           // sid, hidx, hid
inline constexpr Command HR_Type_Upgrade{VeyraRpcAcitions::HERO_REQUEST, 1};        // hid, consume
inline constexpr Command HR_Type_Evolve{VeyraRpcAcitions::HERO_REQUEST, 2};         // hid
inline constexpr Command HR_Type_Illusion{VeyraRpcAcitions::HERO_REQUEST, 4};       // hid, consume
inline constexpr Command HR_Type_Multiple_Form{VeyraRpcAcitions::HERO_REQUEST, 5};  // form, formTag
inline constexpr Command HR_Type_Skill{VeyraRpcAcitions::HERO_REQUEST, 6};
inline constexpr Command HR_Type_Buy{VeyraRpcAcitions::HERO_REQUEST, 7};  // type
inline constexpr Command HR_Type_Lock{VeyraRpcAcitions::HERO_REQUEST, 8};
inline constexpr Command HR_Type_UseBook{VeyraRpcAcitions::HERO_REQUEST, 9};  // hid, bids
inline constexpr Command HR_Type_Train{VeyraRpcAcitions::HERO_REQUEST, 10};   // hid, ct
inline constexpr Command HR_PROP_ACTIVE{VeyraRpcAcitions::HERO_REQUEST, 11};  // idx, hid

// The campaign and the dungeons.
inline constexpr Command BR_Type_Pve_FightStart{VeyraRpcAcitions::BATTLE_REQUEST, 0};  // pid, helper
inline constexpr Command BR_Type_Pve_FightEnd{VeyraRpcAcitions::BATTLE_REQUEST, 1};    // win
inline constexpr Command BR_Type_Pve_RaidSweep{VeyraRpcAcitions::BATTLE_REQUEST, 2};   // pid, ct
inline constexpr Command BR_Type_Pve_StoryLine{VeyraRpcAcitions::BATTLE_REQUEST, 3};   // propId
inline constexpr Command BR_Type_Pve_RefreshPve{VeyraRpcAcitions::BATTLE_REQUEST, 4};  // parentId, pid

// The arena.
inline constexpr Command BR_Type_Pvp_FightStart{VeyraRpcAcitions::BATTLE_REQUEST, 9};
inline constexpr Command BR_Type_Pvp_Change{VeyraRpcAcitions::BATTLE_REQUEST, 11};
inline constexpr Command BR_Type_Pvp_FightMatching{VeyraRpcAcitions::BATTLE_REQUEST, 12};
inline constexpr Command BR_Type_Pvp_FightEnd{VeyraRpcAcitions::BATTLE_REQUEST, 13};      // win
inline constexpr Command BR_Type_Pvp_Ranking{VeyraRpcAcitions::BATTLE_REQUEST, 14};       // tag: video, rank, rep
inline constexpr Command BR_Type_Pvp_HeroActivate{VeyraRpcAcitions::BATTLE_REQUEST, 15};  // jdsId
inline constexpr Command BR_Type_Pvp_HeroChoose{VeyraRpcAcitions::BATTLE_REQUEST, 16};    // jdsId
inline constexpr Command BR_Type_Pvp_Unlock_Honor{VeyraRpcAcitions::BATTLE_REQUEST, 17};  // mid
inline constexpr Command BR_Type_Pvp_Honor_Fight{VeyraRpcAcitions::BATTLE_REQUEST, 18};   // mid
inline constexpr Command BR_Type_Pvp_Honor_End{VeyraRpcAcitions::BATTLE_REQUEST, 19};     // win
inline constexpr Command BR_Type_Pvp_Test_Fight{VeyraRpcAcitions::BATTLE_REQUEST, 20};    // pid
inline constexpr Command BR_Type_Pvp_Get_Video{VeyraRpcAcitions::BATTLE_REQUEST, 21};     // key

// Mining.
inline constexpr Command BR_Type_Pvp_Mining_Init{VeyraRpcAcitions::BATTLE_REQUEST, 30};
inline constexpr Command BR_Type_Pvp_Mining_Search{VeyraRpcAcitions::BATTLE_REQUEST, 31};      // oreId
inline constexpr Command BR_Type_Pvp_Mining_FightStart{VeyraRpcAcitions::BATTLE_REQUEST, 32};  // pid, oreId, hero, sid
inline constexpr Command BR_TYPE_PVP_MINING_FIGHTEND{VeyraRpcAcitions::BATTLE_REQUEST, 33};  // win, defState, hero, sid
inline constexpr Command BR_Type_Pvp_Mining_Defense{VeyraRpcAcitions::BATTLE_REQUEST, 34};   // oreId, sid, form
inline constexpr Command BR_Type_Pvp_Mining_GiveUp{VeyraRpcAcitions::BATTLE_REQUEST, 36};    // oreId

// Equipment.
inline constexpr Command ER_Type_Add{VeyraRpcAcitions::EQUIP_REQUEST, 0};         // hid, equip, index
inline constexpr Command ER_Type_Strengthen{VeyraRpcAcitions::EQUIP_REQUEST, 1};  // eid, ct
inline constexpr Command ER_Type_Enchant{VeyraRpcAcitions::EQUIP_REQUEST, 2};     // eid
inline constexpr Command ER_Type_OpenSeal{VeyraRpcAcitions::EQUIP_REQUEST, 3};    // eid
inline constexpr Command ER_Type_Add_All{VeyraRpcAcitions::EQUIP_REQUEST, 4};     // hid, equips

// Shops.
inline constexpr Command SR_Type_BuyItem{VeyraRpcAcitions::STORELIST_REQUEST, 0};  // cid
inline constexpr Command SR_Type_AddBagSpace{VeyraRpcAcitions::STORELIST_REQUEST, 1};
inline constexpr Command SR_Type_RequestItem{VeyraRpcAcitions::STORELIST_REQUEST, 2};
inline constexpr Command SR_Type_BuyRefreshItem{VeyraRpcAcitions::STORELIST_REQUEST, 3};  // idx
inline constexpr Command SR_Type_RefreshItemList{VeyraRpcAcitions::STORELIST_REQUEST, 4};

// Runes.
inline constexpr Command FR_Type_Inlay{VeyraRpcAcitions::FUWEN_REQUEST, 0};  // fid
inline constexpr Command FR_Type_Reset{VeyraRpcAcitions::FUWEN_REQUEST, 1};

// The bag and exclusive equipment.
inline constexpr Command OR_Type_Comp{VeyraRpcAcitions::OPERATION_REQUEST, 0};        // id, ct
inline constexpr Command OR_Type_Sold{VeyraRpcAcitions::OPERATION_REQUEST, 1};        // sell
inline constexpr Command OR_Type_Slotting{VeyraRpcAcitions::OPERATION_REQUEST, 2};    // idx, remark
inline constexpr Command OR_Type_Processing{VeyraRpcAcitions::OPERATION_REQUEST, 3};  // idx, remark
inline constexpr Command OR_Type_PutOn{VeyraRpcAcitions::OPERATION_REQUEST, 4};       // weponTag, weponForm
inline constexpr Command OR_Type_ProcessOrg{VeyraRpcAcitions::OPERATION_REQUEST, 6};  // idx

// Activities.
inline constexpr Command AR_Type_RecStrength{VeyraRpcAcitions::ACTIVITY_REQUEST, 0};
inline constexpr Command AR_Type_CheckIn{VeyraRpcAcitions::ACTIVITY_REQUEST, 1};
inline constexpr Command AR_Type_RecUpLvRewards{VeyraRpcAcitions::ACTIVITY_REQUEST, 2};  // itemId
inline constexpr Command AR_Type_DayLoginAwards{VeyraRpcAcitions::ACTIVITY_REQUEST, 3};  // itemId
inline constexpr Command AR_Type_MonthCard{VeyraRpcAcitions::ACTIVITY_REQUEST, 4};       // type

// The player's role.
inline constexpr Command RR_Type_Check{VeyraRpcAcitions::ROLE_REQUEST, 0};
inline constexpr Command RR_Type_Create{VeyraRpcAcitions::ROLE_REQUEST, 1};  // name
inline constexpr Command RR_Type_BuyStrength{VeyraRpcAcitions::ROLE_REQUEST, 2};
inline constexpr Command RR_Type_BuyTrainPoint{VeyraRpcAcitions::ROLE_REQUEST, 3};  // cid
inline constexpr Command RR_Type_BuyChallenge{VeyraRpcAcitions::ROLE_REQUEST, 4};
inline constexpr Command RR_Type_GetMail{VeyraRpcAcitions::ROLE_REQUEST, 5};   // sid
inline constexpr Command RR_Type_GetAnnex{VeyraRpcAcitions::ROLE_REQUEST, 6};  // sid
inline constexpr Command RR_Type_SetNewMail{VeyraRpcAcitions::ROLE_REQUEST, 7};
inline constexpr Command RR_Type_SelectHero{VeyraRpcAcitions::ROLE_REQUEST, 8};  // camp
inline constexpr Command RR_Type_BuyGold{VeyraRpcAcitions::ROLE_REQUEST, 9};     // ct

}
