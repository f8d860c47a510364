#pragma once

#include <array>
#include <string_view>

namespace veyra {

/// Every configuration table, in the order of loading. The order is also the id scheme, so it must never change: the
/// table at position p holds the ids from p x kIdsPerTable on.
inline constexpr auto kTableNames = std::to_array<std::string_view>({
    // clang-format off
    /*  0 */ "sysoption", "errorCode", "server", "language", "hero",
    /*  5 */ "shop", "item", "equip", "roleExp", "heroExp",
    /* 10 */ "roleSkill", "heroSkill", "heroAva", "pveforward", "fightSite",
    /* 15 */ "fightEvent", "enemyForm", "enemy", "arenaDan", "dandao",
    /* 20 */ "fightScene", "effect", "buffItem", "buffType", "fightPet",
    /* 25 */ "role", "heroCall", "fightSceneWeather", "vip", "ability",
    /* 30 */ "mission", "notice", "propStore", "medal", "fightMap",
    /* 35 */ "superFightEvent", "dialogueInfo", "dialogue", "debris", "storyline",
    /* 40 */ "rolePropUp", "evolve", "rareLv", "buffState", "miningArea",
    /* 45 */ "TVwalls", "fuwen", "newbee", "guideStep", "fightStep",
    /* 50 */ "checkIn", "seasonShop", "seasonAwd", "newbeeWeak", "dayLoginAwards",
    /* 55 */ "buttonManager", "roleCollegeSite", "arsenalSite", "excEquip", "arenaRobot",
    /* 60 */ "actionAward", "vipExtension",
    // clang-format on
});

inline constexpr int kIdsPerTable = 10000;

/// The two tables that hold no rows.
inline constexpr std::string_view kOptionTable = "sysoption";
inline constexpr std::string_view kTextTable = "language";

}
