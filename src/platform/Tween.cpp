/*
 * Runs a tween through its delay, kept as negative time, and then through its passes, writing
 * interpolated values at each step.
 */
#include "platform/Tween.h"

#include <cmath>

namespace veyra {

void Tween::advance(double seconds) {
    time_ += seconds;
    if (time_ < 0) return;
    if (!std::exchange(started_, true)) {
        for (auto& track : tracks_) track.start = track.get();
    }

    const bool passEnded = !(time_ + kTolerance < seconds_);
    if (!passEnded) return show(time_ / seconds_);
    if (passesLeft_ != 1) {
        if (passesLeft_ > 1) --passesLeft_;
        // Time beyond the end carries over: 1.25 s into a pass of 1 s starts the next at about
        // 0.25.
        time_ = seconds_ > 0 ? std::fmod(time_ + kTolerance, seconds_) : 0;
        return show(seconds_ > 0 ? time_ / seconds_ : 1);
    }

    show(1);
    // A setter or onUpdate_ may have ended the tween during show().
    if (!active()) return;
    finish();
    onComplete_();
}

void Tween::show(double ratio) {
    const double progress = ease(transition_, ratio);
    for (const auto& track : tracks_) track.set(std::lerp(track.start, track.end, progress));
    onUpdate_();
}

}
