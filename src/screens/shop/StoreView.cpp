/*
 * Draws one market offer as a list cell and carries its purchase through. The constructor takes
 * item, price and sold state from the record, setSide builds the pictures once, and showSold only
 * switches their visibility afterwards. A tap on an unsold cell opens the item's details, whose
 * buy button leads to goPay. The server's answer goes to the parent list as ON_PAY or
 * ON_PAY_REFUSED, with the cell's index.
 */
#include "screens/shop/StoreView.h"

#include "model/DataCheck.h"
#include "model/DataLibrary.h"
#include "protocol/ItemId.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/bag/ItemInfoPop.h"
#include "screens/common/RowIcons.h"
#include "ui/Controls.h"
#include "ui/GameSound.h"
#include "ui/core/QMGame.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/list/BaseChooser.h"
#include "ui/text/QMBitmapText.h"

namespace veyra {
namespace {

constexpr double kColumnWidth = 245;
constexpr double kColumnLeft = 73;
constexpr double kRowHeight = 116;

constexpr Point kBackground{0, 0};
constexpr double kBackgroundScaleX = 0.94;
constexpr double kBackgroundScaleY = 0.84;
constexpr Point kIcon{52, 54};
/// Two lines, so that a long name wraps instead of shrinking.
constexpr Rect kName{100, 4, 128, 50};
constexpr Point kCountBox{108, 56};
constexpr Point kCurrency{124, 73};
constexpr Point kPrice{144, 84};
constexpr Point kSold{164, 58};
// Along the top of the icon, inside its frame: the count fills its foot and the price the space beside it.
constexpr Point kFragmentSign{52, 26};
constexpr double kSmallScale = 0.8;
constexpr int kFragmentTable = 38;

bool forSale(const Value& record) {
    return record["item"].truthy();
}

}

// The item is built from "sid" and "ct", not from "item", so a sold offer, whose "item" is null,
// still has an icon and a name to show.
StoreView::StoreView(const RowSlot& slot, Value record)
    : ListRow(slot, std::move(record)), item_(config["sid"].toText(), config["ct"].toInt()) {
    const auto currency = config["ck"].toText();
    price_ = currency == itemId::Diamonds || currency == itemId::Gold ? config["cost"].toInt() : 0;
    isBuy = config["item"].isNull();
}

std::string StoreView::currency() const {
    return std::string(config["ck"].toText() == itemId::Diamonds ? itemId::Diamonds : itemId::Gold);
}

// Two columns, filled left to right and then down: index 3 gives column 1 and row 1, so x = 245 +
// 73 = 318 and y = 116.
Point StoreView::initPos() const {
    return {(index() % 2) * kColumnWidth + kColumnLeft, (index() / 2) * kRowHeight};
}

void StoreView::init() {
    setSide();
    showState();
    // The handler reads isBuy at the tap, so a cell sold after init no longer opens the details.
    onRowTap([this] {
        if (isBuy) return;
        make<ItemInfoPop>(item_, ItemInfoPop::Buttons{{std::string(ItemInfoPop::BUY), [this] { goPay(); }}})->show();
        NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
    });
}

void StoreView::setSide() {
    const auto background = pushImage("listingViewBg", kBackground);
    background->setScaleX(kBackgroundScaleX);
    background->setScaleY(kBackgroundScaleY);
    countBox_ = pushImage("num_box", kCountBox);
    currencyIcon_ = pushImage("smallIcon_" + currency(), kCurrency, {.isRePivot = true, .scale = kSmallScale});
    priceText_ = pushGlyphs(price_, kPrice, {.type = "font_white", .size = kSmallScale});
    addIcon(*this, item_, kIcon);
    pushText(item_.name, kName, {.size = 25, .color = item_.rareColor(), .hAlign = HAlign::Left, .stroke = true});
    img_isBuy = pushImage("img_sold", kSold, {.isRePivot = true});
    // Integer division drops the last four digits of the id: 380012 gives 38 and shows the sign,
    // 390012 gives 39 and hides it.
    pushImage("hero_debris_sign_text", kFragmentSign, {.isRePivot = true, .scale = kSmallScale})
        ->setVisible(config["sid"].toInt() / 10000 == kFragmentTable);
}

void StoreView::showState() {
    // A record whose item is there but empty is neither: it shows both, and may still be bought.
    showSold(isBuy || !forSale(config));
}

void StoreView::showSold(bool soldMark) {
    img_isBuy->setVisible(soldMark);
    currencyIcon_->setVisible(!isBuy);
    priceText_->setVisible(!isBuy);
    countBox_->setVisible(!isBuy);
}

void StoreView::goPay() {
    // The check is of the currency that the server charges, which is not always the one whose icon stands in for it.
    if (!DataLibrary::instance().checkItemEnough(config["ck"].toText(), price_, DataCheck())) return;
    // The request names the offer only by its index, so the cells must keep the order in which the
    // offers came.
    send(VeyraRpcTypes::SR_Type_BuyRefreshItem, {{"idx", index()}}, [this](const Value& reply) {
        if (reply.truthy()) return onBuyProp();
        if (const auto list = parentChooser()) list->dispatchEvent(ON_PAY_REFUSED, {.index = index()});
    });
}

void StoreView::onBuyProp() {
    QMGame::gameSound().playSE("se_recMission");
    // The dispatch must come before showSold: isBuy is set during it, not here, and showSold reads
    // the flag. The other way round, the cell would go on showing its price.
    if (const auto list = parentChooser()) list->dispatchEvent(ON_PAY, {.index = index()});
    showSold(isBuy);
    dispatchRefreshEvent();
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}

}
