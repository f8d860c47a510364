#pragma once

#include "screens/common/GeneralTip.h"
#include "ui/list/ActiveView.h"

namespace veyra {

/// The cell of an account upgrade that a chapter grants. While it is held it tells what the upgrade does.
class BuffView : public ListRow<std::string> {
public:
    struct Look {
        /// What the screen calls its cells.
        std::string_view name;
        int columns = 1;
        /// The id of the text for an upgrade that has no description.
        std::string_view noInfoText;
        /// Where the tip lies from the touch: cells at the top of a panel keep it off the panel's title.
        TipSide tipSide = TipSide::Above;
    };

    /// The empty id leaves its place empty.
    BuffView(const RowSlot& slot, std::string upgradeId, Look look)
        : ListRow(slot, std::move(upgradeId)), look_(look) {}

private:
    Point initPos() const override { return gridPos(look_.columns); }
    void init() override;
    bool beginEffect(const RowTouch& touch) override;
    bool moveEffect(const RowTouch& touch) override;

    Look look_;
};

/// A reward of the chapter under way.
class RHScrollView : public BuffView {
public:
    using BuffView::BuffView;
};

/// The first reward of an achieved chapter, in the overview.
class RoleRewardView : public BuffView {
public:
    using BuffView::BuffView;
};

}
