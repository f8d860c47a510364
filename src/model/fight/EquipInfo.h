#pragma once

#include "support/Value.h"

namespace veyra {

/// A part of fight data that holds pieces of equipment for both sides: "equip", each side's map of global ids to
/// records, or "exEq", each side's list of exclusive pieces.
struct EquipInfo {
    explicit EquipInfo(const Value& part) : atk(sideOf(part["atk"])), def(sideOf(part["def"])) {}

    Value atk;
    Value def;

private:
    /// A side that is missing holds nothing.
    static Value sideOf(const Value& side) { return side.isNull() ? Value::object() : side; }
};

}
