#pragma once

#include "model/item/ItemModel.h"
#include "ui/list/ActiveView.h"

namespace veyra {

class GeneralTip;

/// An item that a stage may drop, in a row of such cells. It tells what the item is while a finger rests on it.
class StuffView : public ListRow<ItemModel> {
public:
    using ListRow::ListRow;

protected:
    Point initPos() const override { return {index() * itemWidth(), 0}; }
    void init() override;
    /// The tip of the details that show the drop: the campaign's, unless a dungeon's cell says otherwise.
    virtual const Ref<GeneralTip>& dropTip() const;
};

/// Opens a layer of a row with the mark of hero fragments, which is hidden on any other item.
void pushFragmentMark(BaseView& row, const ItemData& item, Point centre);

}
