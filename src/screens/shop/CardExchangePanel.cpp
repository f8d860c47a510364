/*
 * Shows the goods that cost exchange tokens in a scrolling list, above a bar with the number of
 * tokens the player holds. catalogue() picks the rows, and each row view draws one of them and
 * opens an item popup when tapped. The popup's buy button leads to commitHandler(), which compares
 * tokens with the price before it sends the purchase. The reply only raises a prompt; the count in
 * the bar is redrawn separately by update().
 */
#include "screens/shop/CardExchangePanel.h"

#include "config/GameData.h"
#include "config/Language.h"
#include "model/DataHelper.h"
#include "protocol/ItemId.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/bag/ItemInfoPop.h"
#include "screens/common/RowIcons.h"
#include "ui/assets/QMutils.h"
#include "ui/popup/PromptPop.h"
#include "ui/text/QMBitmapText.h"

namespace veyra {
namespace {

constexpr int kExchangeType = 2;

constexpr double kColumnWidth = 240;
constexpr double kRowHeight = 118;
constexpr double kRowTop = 5;
constexpr double kBackgroundScaleX = 0.94;
constexpr double kBackgroundScaleY = 0.84;
constexpr Point kIcon{52, 54};
constexpr Rect kName{98, 12, 134, 32};
constexpr Point kTokenIcon{116, 74};
constexpr Point kCost{136, 85};
constexpr double kSmallScale = 0.8;

constexpr Point kWindow{15, 150};
constexpr Point kTitleRibbon{320, 165};
constexpr Rect kTitle{200, 140, 240, 40};
constexpr Point kBackButton{54, 174};
constexpr Point kListOrigin{70, 240};
constexpr ListLayout kListLayout{.size = {680, 474}, .item = {100, 100}, .scroll = {.stretch = 0}};
constexpr Point kOwnedBar{200, 728};
constexpr Point kOwnedIcon{236, 752};
constexpr Point kOwned{266, 765};
constexpr Point kBlackBg{-5, 50};

int ownedTokens() {
    return DataHelper::getItemCount(itemId::ExchangeToken);
}

}

Point CardExchangeView::initPos() const {
    return {(index() % 2) * kColumnWidth, (index() / 2) * kRowHeight + kRowTop};
}

void CardExchangeView::init() {
    const auto background = pushImage("listingViewBg");
    background->setScaleX(kBackgroundScaleX);
    background->setScaleY(kBackgroundScaleY);
    const ItemModel item(config["item"].toText(), config["count"].toInt());
    addIcon(*this, item, kIcon);
    pushText(config["name"], kName, {.size = 24, .color = item.rareColor(), .hAlign = HAlign::Left, .stroke = true});
    pushImage("smallIcon_67020", kTokenIcon, {.isRePivot = true, .scale = kSmallScale});
    pushGlyphs(config["cost"].toInt(), kCost, {.type = "font_violet", .size = kSmallScale});
    // The item is captured by value because it is a local of init(), while the tap comes long
    // after init() has returned.
    onRowTap([this, item] {
        make<ItemInfoPop>(item, ItemInfoPop::Buttons{{std::string(ItemInfoPop::BUY), [this] { commitHandler(); }}})
            ->show();
    });
}

void CardExchangeView::commitHandler() {
    // Holding exactly the price is enough. With fewer tokens the player gets the "lack" prompt and
    // no request is sent.
    if (ownedTokens() < config["cost"].toInt()) {
        PromptPop::instance().showPromptPop(GameData::getItemConfig(Value(itemId::ExchangeToken))["name"].toText() +
                                            Language::getTextFromId("lack"));
        return;
    }
    send(VeyraRpcTypes::SR_Type_BuyItem, {{"cid", config["id"]}}, [](const Value& reply) {
        // A falsy reply shows nothing here, and the count in the bar is not touched in either
        // case.
        if (reply.truthy()) showPrompt("purchased");
    });
}

std::vector<Value> CardExchangePanel::catalogue() {
    std::vector<Value> rows;
    for (const auto& row : GameData::getItems("shop")) {
        if (row["type"].toInt() == kExchangeType) rows.push_back(row);
    }
    return rows;
}

void CardExchangePanel::init() {
    addImage("img_storeBg", kWindow);
    addImage("img_storeTitle", kTitleRibbon, {.isRePivot = true});
    addLabel("dhsp", kTitle, {.size = 30, .stroke = true});
    addButton("btn_hero_back", kBackButton, [this] { onBack(); }, {.enlarged = true});
    list_ = addChild(make<ScrollList<CardExchangeView>>(kListLayout, catalogue()), kListOrigin);
    addImage("store_timeBg", kOwnedBar);
    addImage("smallIcon_67020", kOwnedIcon, {.isRePivot = true});
    owned_ = addGlyphs(ownedTokens(), kOwned, {.type = "font_violet"});
}

void CardExchangePanel::update(std::string_view) {
    // owned_ is empty until init() has built the bar. An update before that can be dropped, since
    // init() reads the current count itself.
    if (owned_) owned_->setText(ownedTokens());
}

void CardExchangePanel::showNotify() {
    ActivePanel::showNotify();
    playPanelDownSE();
    if (auto* world = parentWorld()) {
        world->setBg({QMutils::getIMG("buyCardBalckBg"), QMutils::getIMG("buyCardBg")});
        // Only the first child of the background layer is shifted. The emptiness test must come
        // first, because front() on an empty container is undefined.
        if (const auto& layers = world->bgLayer().children(); !layers.empty()) layers.front()->setPosition(kBlackBg);
    }
}

}
