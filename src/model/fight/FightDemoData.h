#pragma once

#include <string_view>

#include "support/Value.h"

namespace veyra {

/// Builds the fight data of the tutorial's battles from the tables, since no server is asked for them.
class FightDemoData {
public:
    /// `sid` is the summoner that the guide names; it may be empty.
    static Value testNewBee(std::string_view fightEvent, std::string_view sid);
};

}
