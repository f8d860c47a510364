#pragma once

#include "model/ItemAmount.h"
#include "screens/common/ActSpr.h"
#include "ui/list/ActiveView.h"
#include "ui/list/Chooser.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class MonthCardModel;

/// One line of the treasure card's daily reward: the item's name and its count.
class TreMonthCardView : public ListRow<ItemAmount> {
public:
    using ListRow::ListRow;

private:
    void init() override;
};

/// The two month cards side by side, as an activity page: the diamond card on the left and the treasure card on the
/// right. A card is bought for real money, then shows its days left, and its reward is claimed once a day.
class MonthCardSpr : public ActSpr {
private:
    /// The pieces of one card that follow its state.
    struct Card {
        int index = 0;
        Ref<QMImage> badge;
        Ref<QMQuadText> restDay;
        Ref<QMButton> buy;
        Ref<QMQuadText> price;
        Ref<QMButton> claim;
    };

    void init() override;
    void initDia();
    void initTre();
    void initCard(Card& card, double middle, Action onBuy, Action onClaim);
    /// Shows both cards as the activities now stand; the section names the change, or none at the build.
    void update(std::string_view section = {});
    void showCard(const Card& card);

    /// Takes both cards from the activities again.
    void takeCards();
    /// The model of a card, or none when the configuration lacks it.
    const MonthCardModel* modelOf(const Card& card) const;

    void onDiaPay() { onPay(diaCard_); }
    void onTrePay() { onPay(treCard_); }
    void onPay(const Card& card);
    void onDiaPayResult(const Value& serial) { onPayResult(diaCard_, serial); }
    void onTrePayResult(const Value& serial) { onPayResult(treCard_, serial); }
    void onPayResult(const Card& card, const Value& serial);
    void onRecDia() { onReceive(diaCard_); }
    void onRecTre() { onReceive(treCard_); }
    void onReceive(const Card& card);
    void onRecDiaResult(const Value& result) { onReceived(diaCard_, result); }
    void onRecTreResult(const Value& result) { onReceived(treCard_, result); }
    void onReceived(const Card& card, const Value& result);
    void onNoMonthCard();

    /// The diamond card and the treasure card as the activities last gave them.
    Ref<MonthCardModel> diaMonthCard_;
    Ref<MonthCardModel> treMonthCard_;
    Card diaCard_{.index = 0};
    Card treCard_{.index = 1};
};

/// The stand-alone host of the month cards, which the home screen opens. Its release ends the page's too.
class MonthCardPanel : public ActivePanel {
public:
    MonthCardPanel() : ActivePanel({.pngs = {"roleChoose", "checkInAct"}}) {}

    /// The page goes first, and its subscription with it.
    void onRelease() override;

private:
    void init() override;

    ActPageHost host_{*this};
};

/// The claim summary: "outReceive", "：", and for each reward its name, "x", its count and ";".
std::string rewardSummary(const ItemAmounts& rewards);

}
