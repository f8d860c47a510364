#include "ui/widget/ActiveBox.h"

#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr Point kChains[] = {{80, 0}, {560, 0}};
constexpr double kMiddle = 320;
constexpr double kBodyY = 150;
constexpr double kHollowY = 180;
constexpr Rect kTitleBox{170, 170, 300, 50};
constexpr TextStyle kTitleStyle{.size = 30, .stroke = true};
/// The front frames of the hollow kinds 1 to 4.
constexpr std::string_view kFronts[] = {"hollow_box_1", "hollow_box_2", "hollow_box_3", "hollow_box_4"};

bool isHollow(int type) {
    return type >= 1 && type <= 4;
}

std::string_view bodyOf(int type) {
    if (type >= 0 && type <= 4) return "general_box";
    if (type == 5) return "raid_list_box";
    if (type == 6) return "mining_big_box";
    if (type == 7) return "mining_small_box";
    return {};
}

}

void ActiveBox::init() {
    setName("box");
    if (hasChain_) {
        for (const Point chain : kChains) addImage("box_chain", chain, {.isRePivot = true});
    }
    // The back lies over the body of kinds 1 and 4, and under that of kinds 2 and 3.
    const bool backFirst = type_ == 2 || type_ == 3;
    if (backFirst) addMirrored("hollow_box_bg", kHollowY);
    if (const auto body = bodyOf(type_); !body.empty()) addMirrored(body, kBodyY);
    if (isHollow(type_) && !backFirst) addMirrored("hollow_box_bg", kHollowY);
    content_ = addSprite();
    if (isHollow(type_)) addMirrored(kFronts[type_ - 1], kHollowY, false);
    addText(title_, kTitleBox, kTitleStyle);
}

void ActiveBox::addMirrored(std::string_view picture, double y, bool touchable) {
    for (const double side : {1.0, -1.0}) {
        const auto half = addImage(picture, {kMiddle, y});
        // The last column of pixels is shared, so that no seam shows between the halves.
        half->setPivotX(half->width() - 1);
        half->setScaleX(side);
        half->setTouchable(touchable);
    }
}

void ActiveBox::removeContent(const Ref<DisplayObject>& content) {
    if (content && content->parent() == content_.get()) content->removeFromParent();
}

}
