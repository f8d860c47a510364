#pragma once

#include "model/role/VipModel.h"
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

struct PackChosen : Event {
    RechargeRow row;
};

/// One pack: its price, its name and, until the player has paid once, the bonus of a first payment. A tap buys it.
class PayView : public ListRow<RechargeRow> {
public:
    using ListRow::ListRow;

    /// Raised on the list with the row when the row is tapped.
    static constexpr EventType<PackChosen> ON_PAY{"onPay"};

    /// Draws the row.
    void setSide();
    /// Tells the list that the row's pack is to be bought.
    void doPay();

private:
    void init() override;
};

/// The recharge panel: the player's VIP level with the way to the next, and the packs to buy. It follows the player's
/// currencies, so a credited payment shows at once.
class PayPanel : public ActivePanel {
public:
    PayPanel() : ActivePanel({.pngs = {"buyCard", "pay"}, .dataEvents = {DataEvent::On_RoleProp_Change}}) {}

    /// The player's VIP level and the one after it, none at the last level, as the header last showed them.
    const VipModel& curVipModel() const { return curVipModel_; }
    const std::optional<VipModel>& nextVipModel() const { return nextVipModel_; }

private:
    void init() override;
    void update(std::string_view section) override;
    void showNotify() override;
    void registeAnimation() override { smallToBig(content_); }

    /// Takes that level as the current one, and the level after it in the table as the next.
    void initCurModel(const VipModel& level);
    void initGoodsChooser();
    void onShowVip();
    /// Asks for the serial of an order of the row; a later tap takes its place.
    void doPay(const PackChosen& event);
    void onPay(const Value& serial);

    Ref<QMSprite> content_;
    Ref<VipHeader> header_;
    Ref<ScrollList<PayView>> list_;
    std::vector<RechargeRow> diamondList_;
    /// The levels of the table, in its order, taken in init() before anything reads them.
    const std::vector<VipModel>* vipList_ = nullptr;
    VipModel curVipModel_;
    std::optional<VipModel> nextVipModel_;
    /// The row whose order is under way.
    std::optional<RechargeRow> payConfig_;
};

}
