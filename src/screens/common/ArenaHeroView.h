#pragma once

#include "ui/list/ActiveView.h"

namespace veyra {

/// An arena pool of hired heroes and where the player stands with it.
struct ArenaHelperModel {
    enum class State { Owned = 0, Activatable = 1, Locked = 2 };

    std::string id;
    std::vector<std::string> heropoor;
    /// The price, by item id.
    Value need;
    State state = State::Activatable;
};

struct PoolEvent : Event {
    std::string id;
};

/// A pool, with its first five heroes at the player's level and, by its state, a check box, an activate button and
/// its price, or its heroes dimmed. Outside the pools' list it shows the heroes alone.
class ArenaHeroView : public ListRow<ArenaHelperModel> {
public:
    static constexpr EventType<PoolEvent> CHOOSE{"ARENA_POOL_CHOOSE"};
    static constexpr EventType<PoolEvent> ACTIVATE{"ARENA_POOL_ACTIVATE"};
    static constexpr std::size_t kShownHeroes = 5;
    /// The distance between two heroes of a pool.
    static constexpr double kHeroPitch = 95;

    ArenaHeroView(const RowSlot& slot, ArenaHelperModel pool, bool inList = true)
        : ListRow(slot, std::move(pool)), inList_(inList) {}

private:
    void init() override;

    bool inList_;
};

}
