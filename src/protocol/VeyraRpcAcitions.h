#pragma once

/// The action numbers of the commands, one for each group of the game server's services.
namespace veyra::VeyraRpcAcitions {

inline constexpr int USER_REGIST = 0;
inline constexpr int GAME_INIT = 1;
inline constexpr int HERO_REQUEST = 2;
inline constexpr int BATTLE_REQUEST = 3;
inline constexpr int EQUIP_REQUEST = 4;
inline constexpr int STORELIST_REQUEST = 5;
inline constexpr int FUWEN_REQUEST = 6;
inline constexpr int OPERATION_REQUEST = 7;
inline constexpr int ACTIVITY_REQUEST = 8;
inline constexpr int ROLE_REQUEST = 9;

}
