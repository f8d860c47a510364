#pragma once

#include <string>
#include <vector>

#include "support/Callback.h"

namespace veyra {

/// A guide's claim on a battle, with what the battle needs of that guide.
struct RequestData {
    std::string guideId;
    /// The summoner that a scripted battle gives the player's side.
    std::string roleId;
    /// Atlases that the battle loads besides its own.
    std::vector<std::string> fightSource;
    /// To be told of the battle's end: 1 for a win, -1 for a defeat.
    Callback<int> callBack;
};

}
