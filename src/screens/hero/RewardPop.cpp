/*
 * Rebuilds a board with a close button, a caption and a scrolling list of the data library's
 * heroes each time it is updated. Closing only hides the popup, so the shared instance can be
 * filled again.
 */
#include "screens/hero/RewardPop.h"

#include "model/DataLibrary.h"
#include "screens/hero/HeroCheckView.h"
#include "ui/Controls.h"

namespace veyra {
namespace {
constexpr Point kBoardAt{320, 500};
constexpr Point kCloseAt{560, 262};
constexpr Rect kLine{60, 250, 520, 40};
constexpr Point kListAt{40, 300};
constexpr ListLayout kHeroList{.size = {560, 450}, .item = {560, 110}};
}

RewardPop& RewardPop::instance() {
    return singleton<RewardPop>();
}

void RewardPop::updata(const Value&) {
    // Null before the first update; later the old board goes first, so boards do not pile up.
    if (content_) content_->release();
    content_ = addSprite();
    content_->addImage("panelInfo_woodbg", kBoardAt, {.isRePivot = true});
    content_->addBackBtn(kCloseAt, [this] { remove(); });
    content_->addLabel("加入你的英雄", kLine, {.size = 26, .color = 0xFFE2A0, .stroke = true});
    heroList_ =
        content_->addChild(make<ScrollList<HeroCheckView>>(kHeroList, DataLibrary::instance().heroList()), kListAt);
    heroList_->setName("rewardHeroes");
}

}
