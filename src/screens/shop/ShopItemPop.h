#pragma once

#include "model/item/ItemModel.h"
#include "ui/popup/BasePopup.h"

namespace veyra {

/// What an item on sale is, with one button that buys it. Any tap closes it, the button's too.
class ShopItemPop : public BasePopup {
public:
    ShopItemPop(ItemModel item, std::string captionId, std::function<void()> onConfirm)
        : item_(std::move(item)), captionId_(std::move(captionId)), onConfirm_(std::move(onConfirm)) {}

protected:
    void init() override;

private:
    ItemModel item_;
    std::string captionId_;
    std::function<void()> onConfirm_;
};

}
