#pragma once

#include <functional>

#include "model/item/ItemModel.h"
#include "ui/list/ActiveView.h"

namespace veyra {

/// The player wants a fragment composed. `id` is the fragment's configuration id.
struct ComposeAsked : Event {
    std::string id;
    int ct = 1;
};

/// One kind of fragment and the stacks of it, in the order in which they are shown.
struct DebrisSection {
    int kind = 0;
    std::vector<Ref<ItemModel>> items;
};

/// A section of fragments under its divider, five to a line. A fragment that can be composed says so and composes on a
/// tap; any other opens its popup. The sections of one list lie one below the other.
class BagDebrisView : public ListRow<DebrisSection> {
public:
    /// The item types of hero and equipment fragments.
    static constexpr int DEBRIS_HERO = ItemData::kHeroFragment;
    static constexpr int DEBRIS_EQUIP = ItemData::kEquipFragment;
    /// Announced on the row's list.
    static constexpr EventType<ComposeAsked> COMP_DEBRIS{"COMP_DEBRIS"};

    using ListRow::ListRow;

protected:
    Point initPos() const override { return {}; }
    void init() override;
    /// The refresh pulse stops, then the counters' cycling, before the cell goes.
    void onRelease() override;

private:
    Ref<DisplayObject> setItem(const ItemModel& item, Point at);
    /// Builds the counter of the fragment at `position` and records what a tap on it does.
    void calCount(int position, Point iconAt);
    void showPop(const ItemModel& item) const;
    void compHandler(const ItemModel& item) const;

    /// By the fragment's place in the section: its icon (the section's divider after them), its counter, what a tap
    /// does, and the fragment.
    std::vector<Ref<DisplayObject>> icons_;
    std::vector<Ref<DisplayObject>> counters_;
    std::vector<std::function<void()>> actions_;
    std::vector<Ref<ItemModel>> items_;
    JobHandle pulse_;
};

}
