#include "ui/widget/ActiveTab.h"

#include <cmath>

#include "support/Numbers.h"
#include "ui/Controls.h"
#include "ui/primitives/ClippedSprite.h"

namespace veyra {
namespace {
constexpr double kTitleGap = 20;
constexpr int kSwipePixels = 200;
/// How far a finger travels before the touch counts as a swipe and the cover goes up.
constexpr double kBlockPixels = 8;
}

void ActiveTab::initTitle(const std::vector<std::string>& titles, Point position,
                          const std::vector<std::string>& pictures) {
    titles_ = titles;
    const auto titleRow = addSprite({std::trunc(position.x), std::trunc(position.y)});
    for (int index = 0; index < std::ssize(titles); ++index) {
        const auto& picture = index < std::ssize(pictures) ? pictures[index] : titles[index];
        const auto button = titleRow->addButton(picture, {}, {});
        button->setName(titles[index]);
        button->setX(index * (button->width() + kTitleGap));
        onTap(button, [this, index] {
            select(index);
            NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
        });
    }
    // Before the contents come, this only keeps the index.
    select(currentIndex_);
}

void ActiveTab::initCon(std::vector<Ref<DisplayObject>> contents, const Rect& area, bool isclipRect) {
    contents_ = std::move(contents);
    const auto catcher = addQuad(area, 0x000000, 0);
    contentArea_ = addChild(make<ClippedSprite>(area, isclipRect));
    blocker_ = addQuad(area, 0x000000, 0);
    blocker_->setName("blocker");
    blocker_->setTouchable(false);
    // The swipe's own end lowers the cover; this is for a touch that took the cover's place before that end came.
    blocker_->addEventListener(kTouch, this, [this](const TouchEvent& touch) {
        if (touch.ended()) blocker_->setTouchable(false);
    });
    select(0);
    catcher->addEventListener(kTouch, this, &ActiveTab::onSwipe);
    contentArea_->addEventListener(kTouch, this, &ActiveTab::onSwipe);
}

void ActiveTab::setIndexByTitle(std::string_view title) {
    // An unknown title selects nothing new: the current content is put back in its area.
    const auto found = std::ranges::find(titles_, title);
    select(found != titles_.end() ? static_cast<int>(found - titles_.begin()) : currentIndex_);
}

void ActiveTab::select(int index) {
    currentIndex_ = index;
    if (!contentArea_) return;
    contentArea_->removeChildren();
    if (index < std::ssize(contents_)) contentArea_->addChild(contents_[index]);
}

void ActiveTab::onSwipe(const TouchEvent& touch) {
    if (touch.began()) swipeStart_ = touch.position.x;
    if (touch.moved() && std::abs(touch.position.x - swipeStart_) >= kBlockPixels) blocker_->setTouchable(true);
    if (!touch.ended()) return;
    blocker_->setTouchable(false);
    if (titles_.empty()) return;
    const int count = static_cast<int>(titles_.size());
    const int distance = toInt32(touch.position.x - swipeStart_);
    if (distance < -kSwipePixels) select((currentIndex_ + 1) % count);
    if (distance > kSwipePixels) select((currentIndex_ + count - 1) % count);
}

void ActiveTab::onRelease() {
    // The contents belong to the screen that made them, which releases them itself: they only leave the area.
    if (contentArea_) contentArea_->removeChildren();
    contents_.clear();
    QMSprite::onRelease();
}

}
