#include "ui/list/ScrollContainer.h"

#include <cmath>

namespace veyra {
namespace {

constexpr double kSensitivity = 16;
constexpr double kSpeedPerPixel = 0.5;
/// Too slow to be seen, but it has the next frame look at where the list stands.
constexpr double kNudge = 0.1;

struct DragSwitch {
    bool on = true;
};

}

ScrollContainer::ScrollContainer(Ref<BaseChooser> chooser, Size viewport, const ScrollOptions& options)
    : ClippedSprite({0, 0, viewport.width, viewport.height}, options.isclipRect),
      chooser_(addChild(std::move(chooser))),
      viewport_(viewport),
      path_(options.path),
      offset_(options.offset),
      motion_(options.path) {
    motion_.setStretch(options.stretch);
    chooser_->setWindow(along(viewport), path_ == ScrollAxis::Vertical);
}

void ScrollContainer::init() {
    chooser_->addEventListener(BaseChooser::kRefreshed, this, &ScrollContainer::checkBorder);
    addEventListener(kTouch, this, &ScrollContainer::onTouch);
    QMGame::juggler().add(this);
}

bool ScrollContainer::canTouch() {
    return singleton<DragSwitch>().on;
}

void ScrollContainer::setCanTouch(bool canTouch) {
    singleton<DragSwitch>().on = canTouch;
}

double ScrollContainer::listPosition() const {
    return along(chooser_->position());
}

void ScrollContainer::setListPosition(double position) {
    if (path_ == ScrollAxis::Vertical) return chooser_->setY(position);
    chooser_->setX(position);
}

void ScrollContainer::scrollTo(double position) {
    chooser_->buildRemainingRows();
    readContentSize();
    motion_.stop();
    blockWhileSpringing();
    setListPosition(std::clamp(position, motion_.lowest(), 0.0));
    announceScroll();
}

void ScrollContainer::onScroll(Owner owner, Action touchFun) {
    touchFun_ = {std::move(owner), std::move(touchFun)};
    announceScroll();
}

void ScrollContainer::onTouch(const TouchEvent& touch) {
    if (touch.ended()) {
        if (canTouch() || !chooser_->itemTouchable()) endTouch();
        return chooser_->setItemTouchable(true);
    }
    if (!canTouch()) return;
    if (touch.began()) {
        chooser_->buildRemainingRows();
        onTouchBegin();
        isEnd_ = false;
        motion_.hold();
        finger_ = along(touch.position);
    } else {
        follow(along(touch.position));
        dispatchEventWith(On_Move_In);
    }
}

void ScrollContainer::follow(double finger) {
    const double travel = finger - finger_;
    if (std::abs(travel) < kSensitivity) return;
    chooser_->setItemTouchable(false);
    readContentSize();
    motion_.setSpeed(travel * kSpeedPerPixel);
    finger_ = finger;
}

void ScrollContainer::endTouch() {
    if (!std::exchange(isEnd_, true)) onTouchEnd();
}

void ScrollContainer::onTouchEnd() {
    readContentSize();
    motion_.release(listPosition());
}

void ScrollContainer::takeOver() {
    isEnd_ = true;
    motion_.stop();
    blockWhileSpringing();
}

void ScrollContainer::checkBorder() {
    motion_.setSpeed(kNudge);
    onTouchEnd();
}

void ScrollContainer::readContentSize() {
    // While rows are still being built, the list reaches as far as those that are; a touch has them all built first.
    motion_.setLowest(std::min(0.0, along(viewport_) - along(chooser_->builtSize()) - offset_));
}

void ScrollContainer::advanceTime(double) {
    if (motion_.speed() == 0) return;
    setListPosition(motion_.step(listPosition()));
    blockWhileSpringing();
    announceScroll();
}

// Only a change is written, because screens switch the scroller's touches too.
void ScrollContainer::blockWhileSpringing() {
    if (blocked_ == motion_.springing()) return;
    blocked_ = motion_.springing();
    setTouchable(!blocked_);
}

void ScrollContainer::release() {
    touchFun_ = {};
    ClippedSprite::release();
}

}
