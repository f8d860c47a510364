#include "screens/bag/BagTabs.h"

#include "ui/Controls.h"

namespace veyra {
namespace {

/// The width of a title picture and the gap that the strip leaves after it.
constexpr double kTitlePitch = 190;
constexpr double kMarkAboveArea = 5;
constexpr double kMarkSeconds = 0.05;

constexpr double kRibbonDrop = 18;
constexpr Rect kTitle{200, -4, 240, 40};
constexpr Point kBackButton{54, 32};

}

void BagTabs::build(const std::vector<std::string>& titles, Point firstTitle,
                    const std::vector<Ref<ScrollContainer>>& lists, const Rect& area) {
    firstTitle_ = firstTitle;
    mark_ = addImage("bbag_tabMark", {firstTitle.x, area.y - kMarkAboveArea}, {.isRePivot = true});
    mark_->setTouchable(false);
    initTitle(titles, firstTitle);
    std::vector<Ref<DisplayObject>> contents;
    for (const auto& list : lists) {
        // The strip places its contents in its own coordinates.
        list->setPosition(area.origin());
        contents.push_back(list);
    }
    initCon(std::move(contents), area);
    // The strip says nothing when it changes, by a tap or by a swipe; the mark follows it.
    repeatCall(kMarkSeconds, 0, [this] { markTab(); });
}

void BagTabs::markTab() {
    mark_->setX(firstTitle_.x + kTitlePitch * currentIndex());
}

void addBagHeading(QMSprite& content, double top, QMSprite::Action onBack, HeadingOrder order) {
    const auto addBack = [&] {
        content.addButton("btn_hero_back", {kBackButton.x, top + kBackButton.y}, std::move(onBack), {.enlarged = true});
    };
    if (order == HeadingOrder::BackFirst) addBack();
    content.addImage("img_storeTitle", {kDesignCenter.x, top + kRibbonDrop}, {.isRePivot = true});
    content.addLabel("beibao", {kTitle.x, top + kTitle.y, kTitle.width, kTitle.height}, {.size = 30, .stroke = true});
    if (order == HeadingOrder::TitleFirst) addBack();
}

}
