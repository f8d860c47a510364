#pragma once

#include "model/arena/ArenaHelperModel.h"
#include "ui/list/ActiveView.h"

namespace veyra {

struct PoolEvent : Event {
    std::string id;
};

/// A touch has begun on a pool hero's icon: the hero, and its icon, which stands where the list's rows are laid out.
struct HeroIconEvent : Event {
    Ref<HeroModel> data;
    Ref<DisplayObject> icon;
};

/// A pool, with its first five heroes at the player's level and, by its state, a check box, an activate button and
/// its price, or its heroes dimmed. Outside the pools' list it shows the heroes alone.
class ArenaHeroView : public ListRow<ArenaHelperModel> {
public:
    static constexpr EventType<PoolEvent> CHOOSE{"ARENA_POOL_CHOOSE"};
    static constexpr EventType<PoolEvent> ACTIVATE{"ARENA_POOL_ACTIVATE"};
    static constexpr EventType<HeroIconEvent> HEROICON_TOUCH{"HEROICON_TOUCH"};
    static constexpr std::size_t kShownHeroes = 5;
    /// The compressed atlas of the arena's pictures, which whatever shows a pool holds.
    static constexpr std::string_view kAtlas = "arena";
    /// The distance between two heroes of a pool.
    static constexpr double kHeroPitch = 95;

    ArenaHeroView(const RowSlot& slot, ArenaHelperModel pool, bool inList = true)
        : ListRow(slot, std::move(pool)), inList_(inList) {}

private:
    void init() override;
    bool endEffect(const RowTouch& touch) override;

    bool inList_;
};

}
