#pragma once

#include "model/role/VipModel.h"
#include "ui/list/ActiveView.h"
#include "ui/list/ScrollList.h"
#include "ui/popup/BasePopup.h"

namespace veyra {

/// The next purchase of gold as the offer names it.
struct GoldOffer {
    int buyCost = 0;     ///< In diamonds.
    int buyAcquire = 0;  ///< Gold, the bonus included.
    int present = 0;     ///< The bonus, in percent.
    int presentCount = 0;
};

/// What a run of purchases costs and gives.
struct GoldPurchase {
    int diamonds = 0;
    int gold = 0;  ///< The bonus included.
    int bonus = 0;

    bool operator==(const GoldPurchase&) const = default;
};

/// The purchase after `used` of today's, on the terms of a VIP level's gold allowance: [limit, prices, golds, step].
/// Each purchase of the day adds `step` percent more of its gold than the one before.
GoldOffer nextGoldOffer(const VipAllowance& allowance, int used);
/// Up to `count` purchases after `used`, as far as the day's limit allows, each bonus rounded down on its own.
GoldPurchase goldPurchases(const VipAllowance& allowance, int used, int count);

/// One purchase of the history: what was spent, what was received and the bonus in it.
class BuyGoldSucView : public ListRow<GoldPurchase> {
public:
    using ListRow::ListRow;

private:
    void init() override;
};

/// Sells gold for diamonds, as often a day as the player's VIP level allows, one or five purchases at a time. It lists
/// the purchases made while it is open, newest first.
class GoldFingerPop : public BasePopup {
private:
    void init() override;

    void initData();
    /// The next purchase of today's, while there is one.
    GoldOffer initBuyGold() const;
    void initBuyGoldSucChooser();
    /// Whether the diamonds suffice; if so the purchases go into the history.
    bool setBuyGold(int count);
    void buy(int count);
    void onUse() { buy(1); }
    void onUseTimes();
    void onLookVip();
    void onCallBack(const Value& result);

    int allowed() const;
    int used() const;

    Ref<QMSprite> offer_;
    Ref<QMButton> useTimes_;
    Ref<QMSprite> soldOut_;
    Ref<QMQuadText> allowance_;
    Ref<QMQuadText> cost_;
    Ref<QMQuadText> acquire_;
    Ref<QMQuadText> present_;
    Ref<ScrollList<BuyGoldSucView>> history_;
    std::vector<GoldPurchase> buyInfo_;
};

}
