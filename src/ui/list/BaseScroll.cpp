#include "ui/list/BaseScroll.h"

#include <cmath>
#include <numeric>

#include "support/Numbers.h"
#include "ui/list/BaseChooser.h"

namespace veyra {
namespace {

constexpr double kSpringbackRate = 0.2;
constexpr double kFlingDecay = 0.9;
constexpr double kLeastFlingSpeed = 10;
constexpr double kSettleSeconds = 0.1;
constexpr std::size_t kFlingMoves = 5;
/// How far, in device pixels, the finger may wander before its release is no longer a tap on a row.
constexpr double kTapSlop = 16;

double dragStep(double travel, double position, double range, bool scrolls) {
    if (!scrolls) return 0;
    return position > 0 || position < -range ? travel * kSpringbackRate : travel;
}

bool atAnEnd(double position, double range) {
    return position >= 0 || position <= -range;
}

double nearestPage(double position, double page) {
    return page > 0 ? roundHalfUp(position / page) * page : position;
}

}

BaseScroll::BaseScroll(Size viewport, const BaseScrollOptions& options)
    : ClippedSprite({0, 0, viewport.width, viewport.height}, options.isClip),
      options_(options),
      viewport_(viewport),
      content_(viewport) {
    addQuad({0, 0, viewport.width, viewport.height}, 0x000000, 0);
    container_ = addSprite();
}

void BaseScroll::init() {
    addEventListener(kTouch, this, &BaseScroll::onTouch);
}

void BaseScroll::changeContainerSize(Size size) {
    content_ = size;
    if (size.width > viewport_.width) range_.x = size.width - viewport_.width;
    if (size.height > viewport_.height) range_.y = size.height - viewport_.height;
    container_->setPosition({std::max(container_->x(), -range_.x), std::max(container_->y(), -range_.y)});
}

void BaseScroll::moveTo(Point position, double time, Callback<> complete) {
    if (time == 0) {
        container_->setPosition(position);
        return touchFun();
    }
    tween(container_, kSettleSeconds)
        .to(prop::x, position.x)
        .to(prop::y, position.y)
        .onUpdate(this, [this] { touchFun(); })
        .onComplete(this, std::move(complete));
}

void BaseScroll::onTouch(const TouchEvent& touch) {
    if (touch.began()) {
        touchStart_ = true;
        travel_ = {};
        lastSpeeds_.clear();
        QMGame::juggler().removeTweens(container_);
        QMGame::juggler().remove(this);
    } else if (touch.ended()) {
        touchStart_ = false;
        letGo();
        // The rows have heard this release already, or not at all.
        setRowsTouchable(true);
    } else if (touchStart_) {
        travel_ = travel_ + touch.movement;
        if (std::hypot(travel_.x, travel_.y) >= kTapSlop) setRowsTouchable(false);
        drag(touch.movement);
    }
}

void BaseScroll::setRowsTouchable(bool touchable) {
    for (const auto& child : std::vector(container_->children())) {
        if (auto* rows = dynamic_cast<BaseChooser*>(child.get())) rows->setItemTouchable(touchable);
    }
}

void BaseScroll::drag(Point travel) {
    const Point step{dragStep(travel.x, container_->x(), range_.x, content_.width > viewport_.width),
                     dragStep(travel.y, container_->y(), range_.y, content_.height > viewport_.height)};
    if (step.x != 0) speed_.x = step.x;
    if (step.y != 0) speed_.y = step.y;
    if (lastSpeeds_.size() == kFlingMoves) lastSpeeds_.erase(lastSpeeds_.begin());
    lastSpeeds_.push_back(speed_);
    moveBy(step);
}

void BaseScroll::letGo() {
    if (speed_ == Point{}) return settle(container_->position(), true);
    speed_ = std::accumulate(lastSpeeds_.begin(), lastSpeeds_.end(), Point{});
    QMGame::juggler().add(this);
}

void BaseScroll::advanceTime(double) {
    const Point at = container_->position();
    if (speed_ != Point{}) {
        speed_ = speed_ * (atAnEnd(at.x, range_.x) && atAnEnd(at.y, range_.y) ? kSpringbackRate : kFlingDecay);
        if (std::hypot(speed_.x, speed_.y) < kLeastFlingSpeed) speed_ = {};
        return moveBy(speed_);
    }
    QMGame::juggler().remove(this);
    QMGame::juggler().removeTweens(container_);
    if (!options_.paging) return settle(at, false);
    settle({nearestPage(at.x, viewport_.width), nearestPage(at.y, viewport_.height)}, true);
}

void BaseScroll::moveBy(Point step) {
    const Point target = container_->position() + step;
    moveTo(options_.springback ? target : inRange(target));
}

void BaseScroll::settle(Point position, bool announce) {
    moveTo(inRange(position), kSettleSeconds, {this, [this, announce] {
                                                   if (announce) dispatchEventWith(kMoveEnd);
                                               }});
}

Point BaseScroll::inRange(Point position) const {
    return {std::clamp(position.x, -range_.x, 0.0), std::clamp(position.y, -range_.y, 0.0)};
}

}
