#pragma once

#include <string_view>

#include "support/Value.h"

namespace veyra {

/// Builds the fight data of the tutorial's battles from the tables, since no server is asked for them.
class FightDemoData {
public:
    /// `sid` is the summoner that the guide names; without one the summoner's slots stay empty.
    static Value testNewBee(std::string_view fightEvent, std::string_view sid = {});
    /// The "form" of the fight event's battle: both sides' waves, one for each of its "enemy" entries that names a
    /// wave row.
    static Value formFormat(std::string_view fightEvent);
};

}
