/*
 * Builds the page of the chapter under way, with the needed items around a seal and the rewards in
 * a row below. init places the items, then lights or dims the seal by whether every need is met. A
 * tap on an item emits its id through itemPopupAsked, and a tap on the lit seal runs onCommit_.
 * Counts are taken when the page is built, so a change in what the player holds shows only on a
 * page built anew.
 */
#include "screens/story/IconHexagonChooser.h"

#include <fmt/core.h>

#include <array>

#include "model/ColorData.h"
#include "model/item/ItemData.h"
#include "screens/common/PopupHooks.h"
#include "screens/story/BuffView.h"
#include "ui/Lists.h"

namespace veyra {
namespace {

constexpr Point kNameCenter{320, 184};
constexpr Point kHexagonCenter{320, 424};
constexpr Point kAwardCaption{320, 662};
constexpr double kRewardsTop = 696;
constexpr double kRewardsWidth = 504;
constexpr Size kRewardCell{91, 90};
constexpr std::size_t kMostUnscrolled = 5;
constexpr std::uint32_t kLackingTint = 0x606060;

/// From the hexagon's centre: upper, middle and lower, each left and then right.
constexpr std::array<Point, 6> kSlots{{{-100, -132}, {100, -132}, {-180, 0}, {180, 0}, {-100, 132}, {100, 132}}};

/// How far out from the seal an item's arrow stands, as a part of the way to the item.
constexpr double kArrowReach = 0.53;

// Holding more than needed also counts, as 5 of 3 does. The seal and the item views share this
// test, so their states agree.
bool isMet(const StoryLineModel::Need& need) {
    return need.ct >= need.total;
}

}

void IconHexagonChooser::init() {
    addImage("icon_row", kNameCenter, {.isRePivot = true});
    // In the gold of the "Rewards" heading below it.
    addText(chapter_.name, {kNameCenter.x - 170, kNameCenter.y - 25, 340, 44},
            {.size = 30, .color = ColorData::YELLOWISH});
    addImage("icon_row", kAwardCaption, {.isRePivot = true});
    addImage("txt_award", kAwardCaption, {.isRePivot = true});
    addImage("icon_hexagonItems", kHexagonCenter, {.isRePivot = true});

    const auto& needs = chapter_.needConf;
    // The bound keeps the slot index inside kSlots; with fewer than six needs the later slots stay
    // bare.
    for (std::size_t slot = 0; slot < std::min(needs.size(), kSlots.size()); ++slot) addNeed(needs[slot], slot);

    seal_ = addImage("btn2_commit", kHexagonCenter, {.isRePivot = true});
    seal_->setTouchable(false);
    // The seal is only a picture: an invisible area of its size over it takes the taps, while it is lit.
    const Rect sealArea{kHexagonCenter.x - seal_->width() / 2, kHexagonCenter.y - seal_->height() / 2, seal_->width(),
                        seal_->height()};
    commitArea_ = addHitArea("commit", sealArea, [this] {
        seal_->setPicture("btn1_commit");
        onCommit_();
    });
    // Both branches use seal_ and commitArea_, so this must follow their creation. A chapter with
    // no needs lights the seal, as all_of is true for an empty range.
    std::ranges::all_of(needs, isMet) ? onBtnCommit() : offBtnCommit();
    addRewards();
}

void IconHexagonChooser::onBtnCommit() {
    seal_->setPicture("btn1_commit");
    commitArea_->setTouchable(true);
}

void IconHexagonChooser::offBtnCommit() {
    seal_->setPicture("btn2_commit");
    commitArea_->setTouchable(false);
}

void IconHexagonChooser::addNeed(const StoryLineModel::Need& need, std::size_t slot) {
    // An empty id leaves its own slot bare, and the needs after it keep theirs.
    if (need.id.empty()) return;
    const auto offset = kSlots[slot];
    onTap(addChild(make<RHChooserView>(need, offset), kHexagonCenter + offset),
          [id = need.id] { itemPopupAsked().emit(id); });
}

void RHChooserView::init() {
    const ItemData item(need_.id);
    setName(need_.id);
    const auto tint = isMet(need_) ? kNoTint : kLackingTint;
    addImage(item.icon, {}, {.isRePivot = true, .defaultImg = "itemBg"})->setColor(tint);
    addImage(fmt::format("itemIconBox_{}", item.rare), {}, {.isRePivot = true})->setColor(tint);
    // The count stands above the icon in the upper slots and below it in the middle and lower
    // ones.
    addText(fmt::format("{}/{}", need_.ct, need_.total), {-44, offset_.y < 0 ? -76.0 : 44.0, 88, 30},
            {.size = 25, .color = isMet(need_) ? ColorData::RARE_1 : ColorData::RED});
    if (!isMet(need_)) return;

    // The arrow points from the item toward the seal: the middle slots straight across, the corners aslant.
    const auto arrow = addImage(std::string("icon_arrows_") + (offset_.y == 0 ? "360" : "45"),
                                offset_ * (kArrowReach - 1), {.isRePivot = true, .isFlip = offset_.x > 0});
    arrow->setTouchable(false);
    // One slanted picture serves all four corners: the flip covers the right side and this
    // negative scale the lower one.
    if (offset_.y > 0) arrow->setScaleY(-1);
}

void IconHexagonChooser::addRewards() {
    std::vector<std::string> rewards;
    for (const auto& award : chapter_.awardConf) rewards.push_back(award.id);
    // As many columns as rewards keep the cells in a single row; max holds the number at 1 when
    // there are none.
    const BuffView::Look look{
        .name = "RHScrollView", .columns = std::max<int>(1, rewards.size()), .noInfoText = "noopen"};
    // Five cells take 455 of the 504 available, six would take 546, so from six on the row scrolls
    // sideways. A shorter row is centred: three cells are 273 wide and start 136.5 left of the
    // centre.
    if (rewards.size() <= kMostUnscrolled) {
        const Point origin{kDesignCenter.x - look.columns * kRewardCell.width / 2, kRewardsTop};
        addChild(make<Chooser<RHScrollView>>(kRewardCell, rewards, look), origin);
    } else {
        const ListLayout layout{{kRewardsWidth, kRewardCell.height}, kRewardCell, {.path = ScrollAxis::SCROLL_X}};
        addChild(make<ScrollList<RHScrollView>>(layout, rewards, look),
                 {kDesignCenter.x - kRewardsWidth / 2, kRewardsTop});
    }
}

}
