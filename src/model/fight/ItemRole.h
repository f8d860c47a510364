#pragma once

#include <string>
#include <utility>

#include "model/role/RolePropUpModel.h"
#include "support/Object.h"
#include "support/Value.h"

namespace veyra {

/// A summoner's record as it comes in fight data and in the lists of the arena and the mines.
struct ItemRole {
    ItemRole() = default;
    explicit ItemRole(const Value& record);

    std::string rid;
    std::string rank;
    /// A robot gets a new random one every time that its record is read.
    std::string name;
    /// The owner's experience, whose level caps those of the heroes.
    std::string exp = "0";
    std::string score = "0";
    /// The summoner's row in "role".
    std::string sid;
    /// The owner's account upgrades as the record gives them: a count by row of "rolePropUp".
    Value propUp = Value::object();
    /// The model of those upgrades; empty without a record.
    Ref<RolePropUpModel> rpModel;
};

/// The "roleInfo" of fight data.
struct RoleInfo {
    RoleInfo() = default;
    explicit RoleInfo(const Value& roleInfo) : atk(roleInfo["atk"]), def(roleInfo["def"]) {}
    RoleInfo(ItemRole attacker, ItemRole defender) : atk(std::move(attacker)), def(std::move(defender)) {}

    ItemRole atk;
    ItemRole def;
};

}
