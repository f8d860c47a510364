#pragma once

#include "screens/shop/StoreView.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The market: offers that the server keeps for the player, fetched again at 06:00, 12:00 and 18:00, and a paid
/// refresh whose price and allowance come from the VIP level.
class StorePanel : public ActivePanel {
public:
    struct Parameters {
        /// The offers, in slot order.
        Value arr;
    };

    explicit StorePanel(Parameters parameters)
        : ActivePanel({.pngs = {"setting"}, ._blackQuad = true}), list_(std::move(parameters.arr)) {}

    void showNotify() override;
    void reload() override;
    void onRelease() override;

    /// The next of the three refresh points after that moment, in epoch seconds, and the id of its label.
    struct RefreshPoint {
        double at = 0;
        std::string_view label;
    };
    static RefreshPoint nextRefresh(double serverSeconds);

protected:
    void init() override;

private:
    void setOffers(const Value& offers);
    void fetch(bool relabel);
    void paidRefresh();
    void onPay(const StorePaid& paid);

    Value list_;
    Ref<ScrollList<StoreView>> offers_;
    Ref<QMQuadText> nextLabel_;
    Ref<QMButton> refreshBtn_;
};

}
