#pragma once

#include "ui/list/ActiveView.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class VipHeader;

/// A pack of diamonds for real money, as the recharge list offers it.
struct RechargeRow {
    double cost = 0;
    std::string info;
    /// The diamonds that the first payment adds.
    int count = 0;

    /// The packs of the system options, in their order; a missing option offers none.
    static std::vector<RechargeRow> all();
};

/// One pack: its price, its name and, until the player has paid once, the bonus of a first payment. A tap buys it.
class PayView : public ListRow<RechargeRow> {
public:
    using ListRow::ListRow;

private:
    void init() override;
};

/// The recharge panel: the player's VIP level with the way to the next, and the packs to buy. It follows the player's
/// currencies, so a credited payment shows at once.
class PayPanel : public ActivePanel {
public:
    PayPanel() : ActivePanel({.pngs = {"buyCard", "pay"}, .dataEvents = {DataEvent::On_RoleProp_Change}}) {}

private:
    void init() override;
    void update(std::string_view section) override;
    void showNotify() override;
    void registeAnimation() override { smallToBig(content_); }

    void initGoodsChooser();
    void onShowVip();
    /// Asks for the serial of an order of the row; a later tap takes its place.
    void doPay(const RechargeRow& row);
    void onPay(const Value& serial);

    Ref<QMSprite> content_;
    Ref<VipHeader> header_;
    Ref<ScrollList<PayView>> list_;
    std::vector<RechargeRow> diamondList_;
    /// The row whose order is under way.
    std::optional<RechargeRow> payConfig_;
};

}
