#pragma once

#include <set>
#include <string>
#include <vector>

#include "model/BaseData.h"
#include "support/Object.h"
#include "support/Value.h"

namespace veyra {

class HeroModel;

/// An arena pool of hired heroes as its "heroCall" row gives it.
class ArenaHelperData : public BaseData {
public:
    explicit ArenaHelperData(Value row) : BaseData(std::move(row)) {}

    std::string id = text("id");
    std::string type = text("type");
    std::string name = text("name");
    std::string explain = text("explain");
    std::vector<std::string> heropoor = texts("heropoor");
    int weight = integer("weight");
    /// The price, by item id; the arena coins under their own id.
    Value need = config["need"];
    std::string next = text("next");
    /// The pool that must be owned before this one can be bought; empty for the first.
    std::string prev = text("prev");
};

/// An arena pool and where the player stands with it.
struct ArenaHelperModel : ArenaHelperData {
    enum class State { Owned = 0, Activatable = 1, Locked = 2 };
    using Owned = std::set<std::string, std::less<>>;

    using ArenaHelperData::ArenaHelperData;

    State state = State::Activatable;
    /// Whether a pool is picked; the arena's screens never pick one.
    bool isChoosed = false;

    /// The pools of the "heroCall" rows of type 1 that name heroes, in table order. A pool is owned once bought, open
    /// to buy once the pool before it in the chain is owned (the first is open at once), and locked until then.
    static std::vector<ArenaHelperModel> pools(const Owned& owned);
    /// A hero of a pool as it would come to the player: at the player's level, with its skills at that level too.
    static Ref<HeroModel> poolHero(std::string_view heroId, int level);
};

}
