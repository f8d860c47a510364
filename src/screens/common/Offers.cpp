/*
 * Leads the player through a purchase in two questions: start() asks whether to buy at all, then
 * nameTerms() checks the allowance and the diamonds and asks again with the price, and only that
 * second yes sends the command. Stamina and training points take the same path and differ only in
 * their Offer. Shortages reported by the models enter through offerForShortage(), which picks an
 * offer or a plain prompt.
 */
#include "screens/common/Offers.h"

#include "config/Language.h"
#include "model/DataCheck.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/ModelHooks.h"
#include "protocol/VeyraRpcTypes.h"
#include "ui/popup/Popup_Expand.h"
#include "ui/popup/PromptPop.h"
#include "ui/popup/TipInfoPopup.h"
#include "ui/screen/Navigation.h"
#include "ui/screen/PanelRemark.h"

namespace veyra {
namespace {

constexpr int kTrainPointGoods = 59002;

/// Something that a VIP level may buy with diamonds so many times a day.
struct Offer {
    std::string_view questionId;
    std::string_view soldOutId;
    // Pointers to members, so that an offer says which allowance and which counter to use while
    // the values are read from the VIP model when needed.
    VipAllowance VipModel::*allowance;
    int VipModel::*purchases;
    // Plain function pointers: the lambdas that fill them capture nothing, which lets the offers
    // be constexpr.
    std::string (*terms)(int cost, int amount);
    void (*buy)();
};

constexpr Offer kStamina{
    .questionId = "goBuyPower",
    .soldOutId = "noBuyVitalityTimes",
    .allowance = &VipModel::buyVitality,
    .purchases = &VipModel::buy_vit,
    .terms =
        [](int cost, int amount) {
            return Language::fillText("buyPower", {{"count", amount}}) + "\n" + Language::getTextFromId("need") +
                   Language::getTextFromId("diamond") + std::to_string(cost);
        },
    .buy = [] { sendCommand(VeyraRpcTypes::RR_Type_BuyStrength); },
};

constexpr Offer kTrainPoints{
    .questionId = "goBuyTrainPoint",
    .soldOutId = "noBuyTraTimes",
    .allowance = &VipModel::buyTrain,
    .purchases = &VipModel::buy_tra,
    .terms =
        [](int cost, int amount) {
            return Language::fillText("buyTrainPoint", {{"cost", cost}, {"count", amount}});
        },
    .buy =
        [] {
            sendCommand(VeyraRpcTypes::RR_Type_BuyTrainPoint, {{"cid", kTrainPointGoods}});
        },
};

/// An offer outlasts the screen that led to it.
void ask(std::string message, std::function<void()> onConfirm) {
    Popup_Expand::ask(std::move(message), singleton<Lifetime>(), std::move(onConfirm));
}

void openPayPanel() {
    openPanel(PanelRemark::PAY_PANEL);
}

void nameTerms(const Offer& offer) {
    // Read after the first yes, so a purchase or a new VIP level that came while the question was
    // open counts.
    const VipModel& vip = GameConfig::instance().vip;
    const VipAllowance& allowance = vip.*offer.allowance;
    const int purchases = vip.*offer.purchases;
    // With the day's purchases used up no price is named; a yes leads to the pay panel instead.
    if (!allowance.allows(purchases)) return ask(Language::getTextFromId(offer.soldOutId), openPayPanel);

    // Cost and amount both depend on how many purchases were made before this one.
    const int cost = allowance.cost(purchases);
    if (DataLibrary::instance().checkItemEnough(itemId::Diamonds, cost, DataCheck()))
        ask(offer.terms(cost, allowance.amount(purchases)), offer.buy);
}

void start(const Offer& offer) {
    // The reference is used when the player answers, long after this call returns. It holds
    // because the offers are constants that last for the whole run; a local Offer would not do.
    ask(Language::getTextFromId(offer.questionId), [&offer] { nameTerms(offer); });
}

}

void buyPower() {
    start(kStamina);
}

void buyTrainPoint() {
    start(kTrainPoints);
}

void connectOffers(const Owner& owner) {
    auto& tips = TipInfoPopup::instanse();
    tips.powerOfferAsked.connect(owner, &buyPower);
    tips.trainPointOfferAsked.connect(owner, &buyTrainPoint);
}

void offerForShortage(const Shortage& shortage, std::function<void()> openBuyGold) {
    switch (shortage.kind) {
        case Shortage::Kind::Diamonds: return ask(shortage.text, openPayPanel);
        // The callback runs only if the player agrees, and the other kinds leave it unused.
        case Shortage::Kind::Gold: return ask(shortage.text, std::move(openBuyGold));
        // This and stamina go through the popup's signals, so they reach the offers above only
        // once connectOffers() has run.
        case Shortage::Kind::TrainPoints: return TipInfoPopup::buyTrainPoint();
        case Shortage::Kind::Stamina: return TipInfoPopup::buyPower();
        case Shortage::Kind::Other: return PromptPop::instance().showPromptPop(shortage.text);
    }
}

}
