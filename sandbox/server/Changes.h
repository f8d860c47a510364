#pragma once

#include "support/Value.h"

namespace veyra::sandbox {

/// A role's state as the game-init command sends it.
Value fullGameData(const Value& state);

/// The change block that takes a client from one state of a role to another; empty if nothing differs.
Value changesBetween(const Value& before, const Value& after);

}
