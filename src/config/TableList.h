#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace veyra {

/// Every configuration table, in the order of loading. The order is also the id scheme, so it must never change: the
/// table at position p holds the ids from p x kIdsPerTable on. The last nine positions are kept free and hold no table.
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
    /* 60 */ "actionAward", "vipExtension", "", "", "",
    /* 65 */ "", "", "", "", "",
    /* 70 */ "",
    // clang-format on
});

/// The positions that name a table, the first ones of the list: these are loaded.
inline constexpr std::span<const std::string_view> kNamedTables(
    kTableNames.data(), kTableNames.size() - std::ranges::count(kTableNames, std::string_view()));

inline constexpr int kIdsPerTable = 10000;

/// The two tables that hold no rows.
inline constexpr std::string_view kOptionTable = "sysoption";
inline constexpr std::string_view kTextTable = "language";

}
