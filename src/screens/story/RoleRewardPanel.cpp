/*
 * Shows the first reward of each achieved chapter in a grid of five columns, which scrolls once
 * there are more than twenty.
 */
#include "screens/story/RoleRewardPanel.h"

#include "screens/story/BuffView.h"
#include "ui/Lists.h"

namespace veyra {
namespace {

constexpr Point kCloseButton{582, 206};
constexpr Point kGridOrigin{73, 287};
constexpr ListLayout kGrid{.size = {640, 458.85}, .item = {101, 115}};
constexpr BuffView::Look kCell{.name = "RoleRewardView", .columns = 5, .noInfoText = "yjhd", .tipSide = TipSide::Right};
// Four rows of five, at 115 a row, take 460, about the list's height of 458.85.
constexpr std::size_t kMostUnscrolled = 20;

}

void RoleRewardPanel::init() {
    addImage("roleRewardBg", kDesignCenter, {.isRePivot = true});
    addGameButton("close", kCloseButton, [this] { onBack(); }, {.needProvit = true});

    std::vector<std::string> upgrades;
    // A chapter without awards adds an empty id, so later rewards keep their chapter's place in
    // the grid.
    for (const auto& chapter : story_.achieved)
        upgrades.push_back(chapter.awardConf.empty() ? "" : chapter.awardConf.front().id);
    if (upgrades.size() <= kMostUnscrolled) {
        addChild(make<Chooser<RoleRewardView>>(kGrid.item, upgrades, kCell), kGridOrigin);
    } else {
        addChild(make<ScrollList<RoleRewardView>>(kGrid, upgrades, kCell), kGridOrigin);
    }
}

}
