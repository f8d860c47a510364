#pragma once

#include "model/item/ItemModel.h"
#include "ui/list/ActiveView.h"

namespace veyra {

/// An item that a stage may drop, in a row of such cells. It tells what the item is while a finger rests on it.
class StuffView : public ListRow<ItemModel> {
public:
    using ListRow::ListRow;

protected:
    Point initPos() const override { return {index() * itemWidth(), 0}; }
    void init() override;
};

/// Opens a layer of a row with the mark of hero fragments, which is hidden on any other item.
void pushFragmentMark(BaseView& row, const ItemData& item, Point centre);

}
