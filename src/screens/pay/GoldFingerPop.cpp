/*
 * Sells gold for diamonds, a limited number of times, in a popup that also lists the purchases
 * made while it is open. The prices come from the VIP allowance, and the number of uses already
 * made picks the price and the bonus of the next one. A purchase is checked against the diamonds,
 * recorded in buyInfo_ and then sent; the reply either refreshes the offer and the history or
 * takes the record back. When no use is left, the offer gives way to a hint that leads to the
 * recharge panel.
 */
#include "screens/pay/GoldFingerPop.h"

#include <cmath>

#include "model/DataCheck.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/item/ItemModel.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/Icons.h"
#include "support/Numbers.h"
#include "ui/Controls.h"
#include "ui/popup/Popup_Expand.h"
#include "ui/screen/Navigation.h"
#include "ui/screen/PanelRemark.h"

namespace veyra {
namespace {

// The number of uses that the second button buys with one request.
constexpr int kMany = 5;

constexpr Point kWindow{40, 196};
constexpr double kWindowSqueeze = 0.7;
constexpr Point kCloseButton{574, 222};
constexpr Point kGoldIcon{110, 272};
constexpr Rect kTitle{165, 222, 380, 40};
constexpr Rect kDescription{165, 262, 390, 52};
constexpr Point kBand{320, 410};
constexpr Rect kAllowance{60, 326, 520, 32};

// The places down to kUseTimesButton belong to offer_, the next three to soldOut_. They may
// overlap, because initData shows only one of the two sprites at a time.
constexpr Point kCostIcon{210, 392};
constexpr Rect kCost{232, 374, 80, 36};
constexpr Point kArrow{320, 392};
constexpr Point kAcquireIcon{370, 392};
constexpr Rect kAcquire{392, 374, 120, 36};
constexpr Rect kPresent{60, 414, 520, 30};
constexpr Point kUseButton{220, 520};
constexpr Point kUseTimesButton{420, 520};
constexpr Point kVipButton{320, 520};
constexpr Rect kSoldOut0{60, 372, 520, 34};
constexpr Rect kSoldOut1{60, 408, 520, 34};

constexpr Point kHistoryWindow{40, 598};
constexpr double kHistorySqueeze = 0.3;
constexpr Point kHistoryOrigin{50, 612};
// Three rows of 45 fill the height of 135; older purchases are reached by scrolling.
constexpr ListLayout kHistoryLayout{.size = {540, 135}, .item = {540, 45}};

constexpr std::uint32_t kGoldColor = 0xFFE2A0;

std::string inBrackets(const std::string& text) {
    return "(" + text + ")";
}

}

// The count of uses made is also the zero-based number of the next one, so the first use is priced
// at 0 and has no bonus. With 10 percent a use, 3 uses made and an amount of 1000, the offer is 30
// percent, 300 extra and 1300 in all. The percentage is made whole first, so that the bonus agrees
// with the percentage shown.
GoldOffer nextGoldOffer(const VipAllowance& allowance, int used) {
    const int gold = allowance.amount(used);
    const int present = toInt32(allowance.bonusPercent * used);
    const int presentCount = static_cast<int>(std::floor(gold * static_cast<double>(present) / 100));
    return {allowance.cost(used), gold + presentCount, present, presentCount};
}

// Adds up each use at its own price and bonus, and stops at the limit: with 8 of 10 used, a count
// of 5 covers only the uses numbered 8 and 9. At 10 percent and 1000 gold each, their bonuses are
// 800 and 900, so gold is 3700, which already contains the bonus of 1700.
GoldPurchase goldPurchases(const VipAllowance& allowance, int used, int count) {
    GoldPurchase sum;
    for (int n = used; n < used + count && n < allowance.limit; ++n) {
        const int gold = allowance.amount(n);
        const int bonus = static_cast<int>(std::floor(gold * allowance.bonusPercent * n / 100));
        sum.diamonds += allowance.cost(n);
        sum.gold += gold + bonus;
        sum.bonus += bonus;
    }
    return sum;
}

void BuyGoldSucView::init() {
    // Each text starts a little after the drawn end of the one before.
    constexpr double kGap = 8;
    // One line, so that a long bonus takes a smaller size of the scale rather than a second line.
    constexpr double kBonusHeight = 28;
    // The bonus keeps clear of the window's rim on the right.
    constexpr double kRimMargin = 16;
    constexpr Size kBox{240, 45};
    constexpr std::string_view kIconGap = "     ";
    // Small enough to stand clear of the words in the gap.
    constexpr double kIconScale = 0.7;
    // Shared by the drawn texts and the measured ones; with different styles the measured widths
    // would not fit the drawing.
    const TextStyle style{.size = 24, .hAlign = HAlign::Left};
    // Builds a text only to measure it; it is never added to the row.
    const auto drawnWidth = [&](const std::string& text) {
        return make<QMQuadText>(text, Rect{0, 0, kBox.width, kBox.height}, style)->width();
    };
    double x = 10;
    // A label, five spaces and the amount, with the currency's small icon over the spaces.
    const auto put = [&](std::string_view labelId, int amount, std::string_view picture) {
        const auto label = Language::getTextFromId(labelId);
        const auto figure = std::to_string(amount);
        const auto piece = pushText(label + std::string(kIconGap) + figure, {x, 0, kBox.width, kBox.height}, style);
        const double labelWidth = drawnWidth(label);
        // The spaces' width is what remains of the whole text. With a piece of 120, a label of 50
        // and a figure of 40 it is 30, so the icon's centre lies 65 after x, and the next text
        // starts 128 after it.
        const double spaces = piece->width() - labelWidth - drawnWidth(figure);
        pushImage(picture, {x + labelWidth + spaces / 2, kBox.height / 2}, {.isRePivot = true, .scale = kIconScale});
        x += piece->width() + kGap;
    };
    put("tf_use", config.diamonds, "smallIcon_69002");
    put("tf_acquire", config.gold, "smallIcon_69001");
    // Takes the room that is left in the row: with x at 300 the box is 540 - 16 - 300 = 224 wide,
    // and at (45 - 28) / 2 = 8.5 it stands in the middle of the height.
    pushText(inBrackets(Language::getTextFromId("present") + std::to_string(config.bonus) +
                        Language::getTextFromId("icons")),
             {x, (kBox.height - kBonusHeight) / 2, kHistoryLayout.item.width - kRimMargin - x, kBonusHeight},
             {.size = 21, .hAlign = HAlign::Left});
}

void GoldFingerPop::init() {
    // Takes the touches beside the window, which does not close.
    addQuad({0, 0, 640, 960}, 0x000000, 0);
    addImage("tip_bg", kWindow)->setScaleY(kWindowSqueeze);
    addButton("btn1_tipClose", kCloseButton, [this] { remove(); });
    addChild(itemIcon(ItemModel(itemId::Gold)), kGoldIcon);
    addLabel("goldFinger", kTitle, {.size = 30, .color = kGoldColor, .hAlign = HAlign::Left});
    addLabel("goldFingerDec", kDescription, {.size = 20, .hAlign = HAlign::Left, .vAlign = VAlign::Top});
    addImage("tipYellowBig", kBand, {.isRePivot = true});
    allowance_ = addText("", kAllowance, {.size = 22, .color = kGoldColor});

    offer_ = addSprite();
    offer_->addImage("smallIcon_69002", kCostIcon, {.isRePivot = true});
    cost_ = offer_->addText("", kCost, {.size = 28, .hAlign = HAlign::Left});
    offer_->addImage("arrow", kArrow, {.isRePivot = true});
    offer_->addImage("smallIcon_69001", kAcquireIcon, {.isRePivot = true});
    acquire_ = offer_->addText("", kAcquire, {.size = 28, .color = kGoldColor, .hAlign = HAlign::Left});
    present_ = offer_->addText("", kPresent, {.size = 22});
    offer_->addButton("btn_blue_111_45", kUseButton, [this] { onUse(); },
                      {.border = "btn_border_133_62", .caption = "use"});
    useTimes_ = offer_->addButton("btn_blue_111_45", kUseTimesButton, [this] { onUseTimes(); },
                                  {.border = "btn_border_133_62", .caption = "useTimes"});

    soldOut_ = addSprite();
    soldOut_->addLabel("goldFingerTimes_0", kSoldOut0, {.size = 24});
    soldOut_->addLabel("goldFingerTimes_1", kSoldOut1, {.size = 24});
    soldOut_->addButton("btn_blue_111_45", kVipButton, [this] { onLookVip(); },
                        {.border = "btn_border_133_62", .caption = "vip"});

    // Comes after both sprites and all their texts exist, since it fills the texts and chooses
    // which sprite is visible.
    initData();
    addImage("tip_bg", kHistoryWindow)->setScaleY(kHistorySqueeze);
    initBuyGoldSucChooser();
}

// Added after its window, so that the rows lie on top of it. The list gets its first entries from
// onCallBack.
void GoldFingerPop::initBuyGoldSucChooser() {
    history_ = addChild(make<ScrollList<BuyGoldSucView>>(kHistoryLayout), kHistoryOrigin);
}

int GoldFingerPop::allowed() const {
    return GameConfig::instance().vip.buyGold.limit;
}

// Read afresh from the shared configuration each time; the popup keeps no count of its own.
int GoldFingerPop::used() const {
    return GameConfig::instance().vip.buy_gold;
}

GoldOffer GoldFingerPop::initBuyGold() const {
    return nextGoldOffer(GameConfig::instance().vip.buyGold, used());
}

void GoldFingerPop::initData() {
    const auto offer = initBuyGold();
    const int left = allowed() - used();
    // With a limit of 10 and 3 uses made, the figures read 7/10.
    allowance_->setText(inBrackets(Language::getTextFromId("todayCanUse") + "：" + std::to_string(left) + "/" +
                                   std::to_string(allowed())));
    offer_->setVisible(left > 0);
    soldOut_->setVisible(left <= 0);
    // The texts below belong to the hidden offer, so they are left as they were.
    if (left <= 0) return;

    cost_->setText(offer.buyCost);
    acquire_->setText(offer.buyAcquire);
    present_->setText(inBrackets(Language::getTextFromId("present") + std::to_string(offer.present) + "%"));
}

// Returns false when the diamonds don't suffice, and then records nothing.
bool GoldFingerPop::setBuyGold(int count) {
    const auto purchase = goldPurchases(GameConfig::instance().vip.buyGold, used(), count);
    if (!DataLibrary::instance().checkItemEnough(itemId::Diamonds, purchase.diamonds, DataCheck())) return false;
    // One entry per request, so five uses bought together make a single row with their sums. The
    // newest stands first, which is the order of the history and the place where onCallBack looks
    // for a refused purchase.
    buyInfo_.insert(buyInfo_.begin(), purchase);
    return true;
}

void GoldFingerPop::buy(int count) {
    // The shortage dialog is open by then, and leads to the recharge panel.
    if (!setBuyGold(count)) return remove();
    send(VeyraRpcTypes::RR_Type_BuyGold, {{"ct", count}}, [this](const Value& result) { onCallBack(result); });
}

void GoldFingerPop::onUseTimes() {
    // With 1 to 4 uses left nothing is bought: instead of a smaller purchase, the player is asked
    // whether to look at the recharge panel.
    if (allowed() - used() >= kMany) return buy(kMany);
    Popup_Expand::ask(
        Language::getTextFromId("goldFingerTimes_0") + "\n" + Language::getTextFromId("goldFingerTimes_1"), this,
        [this] { onLookVip(); });
}

void GoldFingerPop::onLookVip() {
    openPanel(PanelRemark::PAY_PANEL);
    remove();
}

void GoldFingerPop::onCallBack(const Value& result) {
    // The purchase was recorded before it was sent; one that was refused never happened. Touch stays locked until the
    // reply, so it is still the newest entry.
    if (!result.truthy()) {
        if (!buyInfo_.empty()) buyInfo_.erase(buyInfo_.begin());
        return;
    }
    // Draws the next offer from the configuration's current count, while the history below comes
    // from the popup's own records.
    initData();
    history_->setConfigs(buyInfo_);
    history_->scrollTo(0);
}

}
