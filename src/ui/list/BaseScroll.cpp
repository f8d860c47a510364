/*
 * Scrolls a container inside a viewport by drag, fling and settling. Its position runs from 0 at
 * the start down to minus the range at the far end. Moves of the finger go through drag(), which
 * records recent steps; the release makes them a speed, and the juggler then calls advanceTime()
 * until that speed has died out and settle() brings the container into range. A new touch stops
 * both the fling and the settling.
 */
#include "ui/list/BaseScroll.h"

#include <cmath>
#include <numeric>

#include "support/Numbers.h"
#include "ui/list/BaseChooser.h"

namespace veyra {
namespace {

// Applied once a tick, whatever time has passed. A fling at 50 falls to 45, then 40.5, and on the
// 16th tick drops below the least speed and stops.
constexpr double kFlingDecay = 0.9;
constexpr double kLeastFlingSpeed = 10;
constexpr double kSettleSeconds = 0.1;
constexpr std::size_t kFlingMoves = 5;
/// How far, in device pixels, the finger may wander before its release is no longer a tap on a row.
constexpr double kTapSlop = 16;

// Past either end the container follows the finger at the springback rate. The position before the
// step decides, so the step that crosses the end still counts in full.
double dragStep(double travel, double position, double range, bool scrolls) {
    if (!scrolls) return 0;
    return position > 0 || position < -range ? travel * BaseScroll::springbackRate : travel;
}

// The ends count as well, so a side with range 0 is at an end wherever it stands. A list that
// scrolls only downwards thus isn't kept from the springback rate by its x.
bool atAnEnd(double position, double range) {
    return position >= 0 || position <= -range;
}

// With pages of 300, a position of -400 is -1.33 pages, which rounds to -1 and gives -300.
double nearestPage(double position, double page) {
    return page > 0 ? roundHalfUp(position / page) * page : position;
}

}

BaseScroll::BaseScroll(Size viewport, const BaseScrollOptions& options)
    : ClippedSprite({0, 0, viewport.width, viewport.height}, options.isClip),
      options_(options),
      scroll_width_(viewport.width),
      scroll_height_(viewport.height),
      container_width_(viewport.width),
      container_height_(viewport.height) {
    addQuad({0, 0, viewport.width, viewport.height}, 0x000000, 0);
    container_ = addSprite();
}

void BaseScroll::init() {
    addEventListener(kTouch, this, &BaseScroll::onTouch);
}

void BaseScroll::changeContainerSize(Size size) {
    container_width_ = size.width;
    container_height_ = size.height;
    if (size.width > scroll_width_) max_width_ = size.width - scroll_width_;
    if (size.height > scroll_height_) max_height_ = size.height - scroll_height_;
    // Content that shrinks must not leave the view beyond its new end: with a viewport of 300,
    // going from 1000 to 800 cuts the range from 700 to 500, and a container at -700 moves to
    // -500.
    container_->setPosition({std::max(container_->x(), -max_width_), std::max(container_->y(), -max_height_)});
}

void BaseScroll::moveTo(Point position, double time, Callback<> complete) {
    // An immediate move doesn't call `complete`.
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
        touchPos_ = touch.position;
        travel_ = {};
        speedXArr_.clear();
        speedYArr_.clear();
        QMGame::juggler().removeTweens(container_);
        QMGame::juggler().remove(this);
    } else if (touch.ended()) {
        touchStart_ = false;
        letGo();
        // The rows have heard this release already, or not at all.
        setRowsTouchable(true);
    } else if (touchStart_) {
        const Point movement = touch.position - touchPos_;
        touchPos_ = touch.position;
        travel_ = travel_ + movement;
        // Measures the distance from where the touch began, not the path: 10 across and 13 down
        // make 16.4, enough to end the tap. Switching the rows off also lets go of a pressed
        // button, and they stay off until the release.
        if (std::hypot(travel_.x, travel_.y) >= kTapSlop) setRowsTouchable(false);
        drag(movement);
    }
}

void BaseScroll::setRowsTouchable(bool touchable) {
    // Switching rows off batches them again and sends events, so the loop runs over a copy in case
    // a listener changes the children.
    for (const auto& child : std::vector(container_->children())) {
        if (auto* rows = dynamic_cast<BaseChooser*>(child.get())) rows->setItemTouchable(touchable);
    }
}

void BaseScroll::drag(Point travel) {
    const Point step{dragStep(travel.x, container_->x(), max_width_, container_width_ > scroll_width_),
                     dragStep(travel.y, container_->y(), max_height_, container_height_ > scroll_height_)};
    // A move without a step on one side keeps that side's last speed, which is recorded again
    // below.
    if (step.x != 0) speedX_ = step.x;
    if (step.y != 0) speedY_ = step.y;
    for (auto* history : {&speedXArr_, &speedYArr_}) {
        if (history->size() == kFlingMoves) history->erase(history->begin());
    }
    speedXArr_.push_back(speedX_);
    speedYArr_.push_back(speedY_);
    moveBy(step);
}

void BaseScroll::setSpeed(Point speed) {
    speedX_ = speed.x;
    speedY_ = speed.y;
}

void BaseScroll::letGo() {
    // Nothing was dragged and no fling was cut short, so it settles at once. A touch that only
    // stopped a fling still has a speed here, but its empty histories sum to 0 and the next tick
    // settles it.
    if (speed() == Point{}) return settle(container_->position(), true);
    // The fling starts from the sum, not the mean: steps of 4, 6, 8, 10 and 12 give 40.
    setSpeed({std::accumulate(speedXArr_.begin(), speedXArr_.end(), 0.0),
              std::accumulate(speedYArr_.begin(), speedYArr_.end(), 0.0)});
    QMGame::juggler().add(this);
}

void BaseScroll::advanceTime(double) {
    const Point at = container_->position();
    if (speed() != Point{}) {
        setSpeed(speed() *
                 (atAnEnd(at.x, max_width_) && atAnEnd(at.y, max_height_) ? BaseScroll::springbackRate : kFlingDecay));
        if (std::hypot(speedX_, speedY_) < kLeastFlingSpeed) setSpeed({});
        return moveBy(speed());
    }
    // Reached on the tick after the speed became 0. Leaving the juggler first keeps later ticks
    // from starting the settling again.
    QMGame::juggler().remove(this);
    QMGame::juggler().removeTweens(container_);
    if (!options_.paging) return settle(at, false);
    settle({nearestPage(at.x, scroll_width_), nearestPage(at.y, scroll_height_)}, true);
}

void BaseScroll::moveBy(Point step) {
    const Point target = container_->position() + step;
    // Without springback the container can't leave its range even for a moment; with it, settle()
    // brings it back afterwards.
    moveTo(options_.springback ? target : inRange(target));
}

void BaseScroll::settle(Point position, bool announce) {
    moveTo(inRange(position), kSettleSeconds, {this, [this, announce] {
                                                   if (announce) dispatchEventWith(kMoveEnd);
                                               }});
}

Point BaseScroll::inRange(Point position) const {
    return {std::clamp(position.x, -max_width_, 0.0), std::clamp(position.y, -max_height_, 0.0)};
}

}
