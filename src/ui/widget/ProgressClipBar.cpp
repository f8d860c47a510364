#include "ui/widget/ProgressClipBar.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "ui/assets/QMutils.h"
#include "ui/primitives/ClippedSprite.h"
#include "ui/primitives/CroppedImage.h"

namespace veyra {
namespace {
constexpr double kFull = 100;
constexpr double kRollInterval = 0.01;
}

ProgressClipBar::ProgressClipBar(Size size, std::string_view picture, const BarOptions& options)
    : progressWidth_(size.width), progressHeight_(size.height) {
    setName(std::string(picture));
    DisplayObject::setRotation(options.rotation);
    const Point frameOrigin = options.offset * -1;
    if (!options.bg.empty()) addImage(options.bg, frameOrigin);
    if (options.cropped) {
        crop_ = addChild(make<CroppedImage>(QMutils::getTexture(picture)));
    } else {
        clip_ = addChild(make<ClippedSprite>(Rect{0, 0, progressWidth_, progressHeight_}));
        clip_->addImage(picture);
    }
    if (!options.border.empty()) addImage(options.border, frameOrigin);
}

void ProgressClipBar::setIndex(double percent) {
    // A share of nothing, 0 / 0, shows as empty.
    index_ = percent > 0 ? std::min(percent, kFull) : 0;
    if (crop_) {
        crop_->setShown(index_ / kFull, 1);
    } else {
        clip_->changeClipSize({progressWidth_ * index_ / kFull, progressHeight_});
    }
    onUpdate();
}

double ProgressClipBar::shownWidth() const {
    return crop_ ? crop_->width() : clip_->clipWidth();
}

void LevelUpBar::setStart(double percent) {
    if (!std::isfinite(percent)) return;
    index_ = std::clamp(percent, 0.0, kFull);
    // The start takes the place of whatever was still to roll. The aim is where the start leads, a full bar reading
    // 100 rather than an empty one, so that a hero whose experience stands full has nothing to roll at once.
    heroUpNum_ = percent;
    heroUpNowIndex_ = heroUpPreIndex_ + percent;
    heroUpPreIndex_ += heroUpNum_;
    heroUpNum_ = 0;
    show(std::fmod(heroUpPreIndex_, kFull));
    heroUpPreIndex_ = std::fmod(heroUpPreIndex_, kFull);
}

void LevelUpBar::show(double percent) {
    if (!clip_) return;
    clip_->changeClipSize({progressWidth_ * std::clamp(percent, 0.0, kFull) / kFull, progressHeight_});
}

void LevelUpBar::addGain(double points) {
    if (!std::isfinite(points)) return;
    index_ = std::clamp(points, 0.0, kFull);
    heroUpNum_ += points;
    heroUpNowIndex_ = std::fmod(heroUpPreIndex_ + heroUpNum_, kFull);
    // The runtime's clock, so that the speed of a battle has no say.
    if (!isRolling()) roll_ = runtimeClock().repeatCall(this, kRollInterval, 0, [this] { rollStep(); });
}

void LevelUpBar::rollStep() {
    if (heroUpNum_ <= 0) {
        heroUpNum_ = 0;
        heroUpPreIndex_ = std::fmod(heroUpPreIndex_, kFull);
        heroUpNowIndex_ = heroUpPreIndex_;
        return roll_.cancel();
    }
    --heroUpNum_;
    ++heroUpPreIndex_;
    show(std::fmod(heroUpPreIndex_, kFull));
}

}
