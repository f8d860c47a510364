#pragma once

#include "ui/list/ActiveView.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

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

/// The pools of the table, in its order, with their states by what the player owns.
std::vector<ArenaHelperModel> arenaHelperPools();

struct PoolEvent : Event {
    std::string id;
};

/// A pool, with its first five heroes at the player's level and, by its state, a check box, an activate button and
/// its price, or its heroes dimmed.
class ArenaHeroView : public ListRow<ArenaHelperModel> {
public:
    static constexpr EventType<PoolEvent> CHOOSE{"ARENA_POOL_CHOOSE"};
    static constexpr EventType<PoolEvent> ACTIVATE{"ARENA_POOL_ACTIVATE"};
    static constexpr std::size_t kShownHeroes = 5;

    using ListRow::ListRow;

private:
    void init() override;
};

/// The arena's helper pools: bought with arena coins along a chain, at most one of them chosen.
class ArenaHeroPanel : public ActivePanel {
public:
    ArenaHeroPanel() : ActivePanel({.dataEvents = {DataEvent::On_Arena_Change}}) {}

private:
    void init() override;
    void update(std::string_view /*section*/) override { initData(); }
    void initData();
    void choose(const PoolEvent& event);
    void activate(const PoolEvent& event);

    Ref<ScrollList<ArenaHeroView>> list_;
};

}
