#pragma once

#include <set>
#include <string>
#include <vector>

#include "support/Object.h"
#include "support/Value.h"

namespace veyra {

class HeroModel;

/// An arena pool of hired heroes and where the player stands with it.
struct ArenaHelperModel {
    enum class State { Owned = 0, Activatable = 1, Locked = 2 };
    using Owned = std::set<std::string, std::less<>>;

    std::string id;
    std::vector<std::string> heropoor;
    /// The price, by item id.
    Value need;
    State state = State::Activatable;

    /// The pools of the "heroCall" rows of type 1 that name heroes, in table order. A pool is owned once bought, open
    /// to buy once the pool before it in the chain is owned (the first is open at once), and locked until then.
    static std::vector<ArenaHelperModel> pools(const Owned& owned);
    /// A hero of a pool as it would come to the player: at the player's level, with its skills at that level too.
    static Ref<HeroModel> poolHero(std::string_view heroId, int level);
};

}
