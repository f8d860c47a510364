#pragma once

#include "model/item/ItemModel.h"
#include "support/Signal.h"
#include "ui/list/ActiveView.h"

namespace veyra {

/// An item that a stage may drop, in a row of such cells. It tells what the item is while a finger rests on it.
class StuffView : public ListRow<ItemModel> {
public:
    using ListRow::ListRow;

    /// A drop has been tapped. The application connects this to the item's popup.
    static Signal<const ItemModel&>& dropTapped();

protected:
    Point initPos() const override { return {index() * itemWidth(), 0}; }
    void init() override;
};

/// Opens a layer of a row with the mark of hero fragments, which is hidden on any other item.
void pushFragmentMark(BaseView& row, const ItemData& item, Point centre);

}
