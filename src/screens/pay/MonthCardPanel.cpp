#include "screens/pay/MonthCardPanel.h"

#include "config/GameData.h"
#include "model/DataLibrary.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/pay/Orders.h"
#include "support/Numbers.h"
#include "ui/core/QMGameStage.h"
#include "ui/popup/Popup_Expand.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

constexpr Point kPage{0, 160};
constexpr Point kBackButton{54, 198};

constexpr double kDiamondMiddle = 170;
constexpr double kTreasureMiddle = 470;
constexpr double kAwardY = 215;
constexpr Point kAwardList{-105, 190};
constexpr Size kAwardLine{300, 24};
constexpr double kBadgeY = 352;
constexpr double kBuyY = 440;
constexpr double kClaimY = 520;
constexpr Rect kTipBox{-235, -25, 470, 50};
constexpr std::uint32_t kRed = 0xDA1414;

Ref<MonthCardModel> cardAt(int index) {
    const auto& cards = DataLibrary::instance().activities.monthCardList;
    return index < std::ssize(cards) ? cards[index] : nullptr;
}

std::string itemName(const std::string& id) {
    return GameData::getItemConfig(Value(id))["name"].toText();
}

}

std::string rewardSummary(const ItemAmounts& rewards) {
    std::vector<std::pair<std::string, long long>> entries;
    for (const auto& reward : rewards) entries.emplace_back(itemName(reward.id), reward.count);
    return Language::rewardNotice("outReceive", entries);
}

void TreMonthCardView::init() {
    pushText(itemName(config.id) + "x" + std::to_string(config.count), {0, 0, 250, 24},
             {.size = 18, .hAlign = HAlign::Left});
}

void MonthCardSpr::init() {
    followData(DataEvent::On_Activity_Change, [this] { update(DataEvent::On_Activity_Change); });
    takeCards();
    addImage("monthCardBg");
    initDia();
    initTre();
    update();
}

void MonthCardSpr::initDia() {
    initCard(
        diaCard_, kDiamondMiddle, [this] { onDiaPay(); }, [this] { onRecDia(); });
}

void MonthCardSpr::initTre() {
    initCard(
        treCard_, kTreasureMiddle, [this] { onTrePay(); }, [this] { onRecTre(); });
}

void MonthCardSpr::takeCards() {
    diaMonthCard_ = cardAt(0);
    treMonthCard_ = cardAt(1);
}

const MonthCardModel* MonthCardSpr::modelOf(const Card& card) const {
    return (&card == &diaCard_ ? diaMonthCard_ : treMonthCard_).get();
}

void MonthCardSpr::initCard(Card& card, double middle, Action onBuy, Action onClaim) {
    const auto* model = modelOf(card);
    if (card.index == 0) {
        addImage("recDiaCount", {middle, kAwardY}, {.isRePivot = true});
    } else if (model) {
        addChild(make<Chooser<TreMonthCardView>>(kAwardLine, model->awds), Point{middle, 0} + kAwardList);
    }
    card.badge = addImage("monthCardRestDay", {middle, kBadgeY}, {.isRePivot = true});
    card.restDay = addText("", {middle + 8, kBadgeY - 20, 60, 40}, {.size = 25});
    card.buy = addButton("monthCardBuyBtn", {middle, kBuyY}, std::move(onBuy));
    card.price = addText(model ? numberText(model->cost) + Language::getTextFromId("priceUnit") : "",
                         {middle - 80, kBuyY - 20, 160, 40}, {.size = 26});
    card.price->setTouchable(false);
    card.claim = addButton("btn_blue_88_45", {middle, kClaimY}, std::move(onClaim), {.caption = "receive"});
}

void MonthCardSpr::update(std::string_view /*section*/) {
    takeCards();
    showCard(diaCard_);
    showCard(treCard_);
}

void MonthCardSpr::showCard(const Card& card) {
    const auto* model = modelOf(card);
    const bool running = model && model->openState();
    card.badge->setVisible(running);
    card.restDay->setVisible(running);
    card.buy->setVisible(!running);
    card.price->setVisible(!running);
    if (running) card.restDay->setText(model->restDay());
    card.claim->setCaption(Language::getTextFromId(model && model->recState ? "outReceive" : "receive"));
}

void MonthCardSpr::onPay(const Card& card) {
    const auto* model = modelOf(card);
    if (!model || model->openState()) return;
    const bool diamond = &card == &diaCard_;
    requestSerial(this,
                  [this, diamond](const Value& serial) { diamond ? onDiaPayResult(serial) : onTrePayResult(serial); });
}

void MonthCardSpr::onPayResult(const Card& card, const Value& serial) {
    if (const auto* model = modelOf(card)) purchase(serial, model->cost, model->info);
}

void MonthCardSpr::onReceive(const Card& card) {
    const auto* model = modelOf(card);
    if (!model || !model->openState()) return onNoMonthCard();
    if (model->recState) return;
    auto& commands = RpcCommandManager::instance();
    const bool diamond = &card == &diaCard_;
    commands.communicate(
        VeyraRpcTypes::AR_Type_MonthCard, {{"type", card.index}}, this,
        [this, diamond](const Value& result) { diamond ? onRecDiaResult(result) : onRecTreResult(result); });
    commands.commit();
}

void MonthCardSpr::onReceived(const Card& card, const Value& result) {
    if (!result.truthy()) return;
    if (const auto* granted = modelOf(card)) Popup_Expand::inform(rewardSummary(granted->awds));
}

void MonthCardSpr::onNoMonthCard() {
    auto tip = make<QMSprite>();
    tip->addLabel("tf_noMonthCard", kTipBox, {.size = 27, .color = kRed});
    tip->setX(320);
    TipInfoPopup::instanse().showContent(tip);
}

void MonthCardPanel::init() {
    auto page = make<MonthCardSpr>();
    page->setPosition(kPage);
    host_.show(std::move(page));
    addButton("btn_hero_back", kBackButton, [this] { onBack(); }, {.enlarged = true});
}

void MonthCardPanel::onRelease() {
    host_.clear();
    ActivePanel::onRelease();
}

}
