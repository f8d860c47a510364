#pragma once

#include <string>

#include "model/ItemAmount.h"

namespace veyra {

/// How a fight ended, for the result screen.
struct FightResult {
    /// Decides the board and the way back. `Other` returns to the world that the fight was started from.
    enum class Kind { Pve, College, Arsenal, Pvp, Mining, Other };

    Kind fightType = Kind::Pve;
    bool win = true;
    /// In the server's order.
    ItemAmounts awd;
    /// The mine that a mining fight was for.
    std::string oreId;
};

}
