/*
 * The juggler drives advanceTime(), which gathers time until a frame is due, announces the frame
 * being left and then shows the next. The range, the loop flag and the pause flag steer that step,
 * and listeners may change them while it runs. Frames are found in init(), so the constructors
 * only store what they are given.
 */
#include "ui/primitives/QMMovieClip.h"

#include "support/Log.h"
#include "support/StringMap.h"
#include "ui/assets/QMutils.h"
#include "ui/core/QMGame.h"

namespace veyra {
namespace {

constexpr double kClipAlpha = 0.99999;
/// Ticks add up with rounding errors: three sixtieths of a second must still count as a twentieth.
constexpr double kTolerance = 1e-9;

}

QMMovieClip::QMMovieClip(std::string_view frameName, int fps) : QMMovieClip(Frames{}, fps) {
    frameName_ = frameName;
    setName(frameName_);
}

// A rate of zero or less counts as one frame a second.
QMMovieClip::QMMovieClip(Frames frames, int fps)
    : QMImage(nullptr), totalFrames_(std::move(frames)), fps_(fps), interval_(1.0 / std::max(fps, 1)) {}

void QMMovieClip::getToTalFrames(std::string_view frameName) {
    if (frameName.empty()) return;
    totalFrames_ = QMutils::getTextures(frameName);
    if (totalFrames_.empty()) logDebug("Error:{}notFound", frameName);
}

void QMMovieClip::init() {
    getToTalFrames(frameName_);
    // One empty frame keeps frameLength() at 1 or more, which the clamp and the index in
    // setCurFrame() rely on.
    if (totalFrames_.empty()) totalFrames_.emplace_back();
    setCurFrame(0);
    refresh();
    setAlpha(kClipAlpha);
}

void QMMovieClip::play() {
    QMGame::juggler().add(this);
    // Only the number changes here; the picture follows at the next step.
    curFrame_ = startFrame_;
    pause = false;
    loop = true;
    gathered_ = 0;
}

void QMMovieClip::stop() {
    QMGame::juggler().remove(this);
    curFrame_ = 0;
    pause = true;
}

void QMMovieClip::refresh() {
    startFrame_ = 0;
    endFrame_ = frameLength() - 1;
    play();
}

// Does not join the juggler, so a clip that has been stopped stays still.
void QMMovieClip::playRange(int start, int end, bool looping) {
    loop = looping;
    startFrame_ = start >= 0 && start < frameLength() ? start : 0;
    endFrame_ = end >= 0 && end < frameLength() ? end : frameLength() - 1;
    curFrame_ = startFrame_;
    pause = false;
}

void QMMovieClip::setCurFrame(int frame) {
    curFrame_ = std::clamp(frame, 0, frameLength() - 1);
    setTexture(totalFrames_[curFrame_]);
}

void QMMovieClip::onFrame(int frame, Owner owner, std::function<void()> action) {
    addEventListener(EventType<>{std::to_string(frame)}, std::move(owner), std::move(action));
}

void QMMovieClip::playOnce(Callback<> onComplete) {
    loop = false;
    addEventListener(kComplete, this, [this, onComplete = std::move(onComplete)] {
        release();
        onComplete();
    });
}

void QMMovieClip::advanceTime(double seconds) {
    if (pause) return;
    gathered_ += seconds;
    // At 24 frames a second the interval is about 0.0417: two ticks of a sixtieth give 0.033 and
    // wait, the third gives 0.05 and steps.
    if (gathered_ + kTolerance < interval_) return;
    gathered_ = 0;

    // A listener may change the range, so the fields are read afresh after each announcement.
    announceFrame();
    if (++curFrame_ > endFrame_) {
        curFrame_ = loop ? startFrame_ : endFrame_;
        // Set before kComplete is sent, so that a listener can start the clip again without being
        // overruled.
        if (!loop) pause = true;
        dispatchEventWith(kComplete);
    }
    setCurFrame(curFrame_);
}

void QMMovieClip::announceFrame() {
    if (const auto* event = findIn(frameEvent, curFrame_)) dispatchEventWith(EventType<>{std::string(*event)});
    dispatchEventWith(EventType<>{std::to_string(curFrame_)});
}

}
