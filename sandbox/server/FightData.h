#pragma once

#include "sandbox/server/Role.h"

namespace veyra::sandbox {

/// One side of a fight, under the keys of the fight data: "form", "roleInfo", "roleSkill" and so on.
using FightSide = Value;

/// The role's current summoner with its normal formation and exclusive equipment. A hired hero takes the sixth slot.
FightSide roleSide(const Role& role, const Value& hiredHeroId);
/// A summoner of the role with those heroes in its seats, an empty seat being null or the empty text, and the pieces
/// of that list of the Form section.
FightSide teamSide(const Role& role, const std::string& summoner, const Value& heroes, const Value& hiredHeroId = {},
                   std::string_view pieceLists = "wepon");

/// Where a kind of fight keeps its summoner, heroes and exclusive pieces.
struct SideKeys {
    std::string_view summoner;
    std::string_view heroes;
    std::string_view pieces;
};
FightSide roleSide(const Role& role, const Value& hiredHeroId, const SideKeys& keys);

/// The waves of a stage's row.
FightSide stageSide(const Content& content, const Value& stage);

/// An arena robot of the table "arenaRobot", as a defender.
FightSide robotSide(const Content& content, const Value& robot);

/// What the client simulates. The time is also the seed.
Value fightData(const FightSide& attacker, const FightSide& defender, const Value& stageId, double now);

/// The experience with which a level of "heroExp" or "roleExp" begins.
double experienceFor(const Content& content, std::string_view table, int level);

}
