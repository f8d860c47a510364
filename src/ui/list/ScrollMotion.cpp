#include "ui/list/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace veyra {
namespace {
constexpr double kFriction = 0.2;
constexpr double kLeastSpeed = 1;
constexpr double kSpringRate = 0.2;
constexpr double kSnapDistance = 1;
}

void ScrollMotion::release(double position) {
    testEnd_ = true;
    // A list that fits its window is left to the rubber band, as long as that still has a speed to turn round.
    const bool turnsByItself = lowest_ == 0 && speed_ != 0;
    // An upright list with hard ends keeps its speed, which its next step stops at the end; one that has no speed
    // left, because its length changed under it, is still given the step that puts it back.
    const bool hardEndStops = stretch_ == 0 && axis_ == ScrollAxis::SCROLL_Y && speed_ != 0;
    if (hardEndStops) return;
    if (position > 0) {
        speed_ = -kLeastSpeed;
    } else if (position < lowest_ && !turnsByItself) {
        speed_ = kLeastSpeed;
    }
}

void ScrollMotion::stop() {
    speed_ = 0;
    springing_ = false;
}

double ScrollMotion::step(double position) {
    if (position > 0) {
        position = stepBeyond(0, position, 1);
    } else if (position < lowest_) {
        position = stepBeyond(lowest_, position, -1);
    } else {
        springing_ = false;
        speed_ -= std::copysign(kFriction, speed_);
        if (std::abs(speed_) < kLeastSpeed) speed_ = 0;
    }
    position += speed_;
    return stretch_ == 0 ? stopAtHardEnds(position) : position;
}

double ScrollMotion::stepBeyond(double end, double position, double outward) {
    const double overshoot = (position - end) * outward;
    // Only the top of a vertical list springs back from under the finger.
    const bool maySpring = testEnd_ || (axis_ == ScrollAxis::SCROLL_Y && outward > 0);
    if (speed_ * outward > 0 && stretch_ != 0) {
        speed_ = speed_ * (stretch_ - overshoot) / stretch_;
        if (testEnd_ && speed_ * outward <= D_SPEED) speed_ = -outward * D_SPEED;
    } else if (speed_ * outward < 0 && maySpring) {
        springing_ = true;
        speed_ = -outward * overshoot * kSpringRate;
    }
    if (overshoot >= kSnapDistance) return position;
    stop();
    return end;
}

double ScrollMotion::stopAtHardEnds(double position) {
    if (position > lowest_ && position < 0) return position;
    springing_ = false;
    if (axis_ == ScrollAxis::SCROLL_Y) speed_ = 0;
    return std::clamp(position, lowest_, 0.0);
}

}
