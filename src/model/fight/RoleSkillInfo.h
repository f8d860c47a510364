#pragma once

#include "support/Value.h"

namespace veyra {

/// A part of fight data that lists summoner skills, "roleSkill" or "exSkills", for both sides. A side's list begins
/// with the map of skill ids to levels that its summoner casts; every element names skills whose pictures a battle
/// loads.
struct RoleSkillInfo {
    explicit RoleSkillInfo(const Value& part) : atk(sideOf(part["atk"])), def(sideOf(part["def"])) {}

    Value atk;
    Value def;

private:
    /// A side that is missing has one empty map.
    static Value sideOf(const Value& side) { return side.isNull() ? Value::array({Value::object()}) : side; }
};

}
