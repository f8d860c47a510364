#pragma once

#include "model/item/ItemModel.h"
#include "ui/list/ActiveView.h"

namespace veyra {

struct StorePaid : Event {
    int index = 0;
};

/// One offer of the market: the item and its count, its price in gold or diamonds, or the mark that it is sold.
class StoreView : public ListRow<Value> {
public:
    /// Announced on the list after a purchase. The market marks the cell sold before the dispatch returns.
    static constexpr EventType<StorePaid> ON_PAY{"onPay"};
    /// Announced on the list when the server refuses a purchase: the offers may have changed since they were shown.
    static constexpr EventType<StorePaid> ON_PAY_REFUSED{"onPayRefused"};

    StoreView(const RowSlot& slot, Value record);

    /// The price's currency: "69002" diamonds, anything else gold.
    std::string currency() const;
    /// 0 for a currency that is neither gold nor diamonds.
    int price() const { return price_; }

    bool isBuy = false;

protected:
    Point initPos() const override;
    void init() override;

private:
    void setSide();
    void showState();
    void showSold(bool soldMark);
    void goPay();
    void onBuyProp();

    ItemModel item_;
    int price_ = 0;
    Ref<QMImage> img_isBuy;
    Ref<QMImage> currencyIcon_;
    Ref<QMImage> countBox_;
    Ref<QMBitmapText> priceText_;
};

}
