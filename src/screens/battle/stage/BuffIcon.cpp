#include "screens/battle/stage/BuffIcon.h"

#include <algorithm>

#include "ui/Controls.h"
#include "ui/assets/QMutils.h"

namespace veyra {
namespace {

constexpr double kFadeSeconds = 0.5;
constexpr double kGapSeconds = 0.5;
constexpr double kHoldSeconds = 1;

}

void BuffIcon::init() {
    QMSprite::init();
    setPivot({kSide / 2, kSide / 2});
}

void BuffIcon::addBuffIcon(const std::string& name) {
    if (name.empty()) return;
    // The unit that has just been touched by a buff shows its icons above those of its neighbours.
    if (auto* layer = parent()) layer_ = refOf(layer);
    if (const auto layer = layer_.lock()) layer->addChild(refOf(this));
    if (holders_[name]++ > 0) return;
    names_.push_back(name);
    // A slot that was emptied keeps its place in the turns.
    if (!picture_) {
        picture_ = addImage(name);
        picture_->setAlpha(kNearlyOpaque);
        shown_ = name;
        textures_.push_back(picture_->texture());
    } else {
        textures_.push_back(QMutils::getTexture(name));
    }
    if (!cycling_) cycle();
}

void BuffIcon::removeBuffIcon(const std::string& name) {
    const auto held = holders_.find(name);
    if (held == holders_.end() || --held->second > 0) return;
    holders_.erase(held);
    if (const auto at = std::ranges::find(names_, name); at != names_.end()) {
        textures_.erase(textures_.begin() + (at - names_.begin()));
        names_.erase(at);
    }
    if (names_.empty()) {
        std::exchange(picture_, nullptr)->release();
        shown_.clear();
        cycling_ = false;
        if (auto* layer = parent()) layer_ = refOf(layer);
        removeFromParent();
    } else if (name == shown_) {
        showAt(position_);
    }
}

// Every wait is a tween of the picture, so the cycle ends with it.
void BuffIcon::cycle() {
    cycling_ = names_.size() > 1;
    if (!cycling_) return;
    tween(picture_, kFadeSeconds).to(prop::alpha, 0).onComplete(this, [this] { showAt(position_ + 1); });
    tween(picture_, kFadeSeconds).to(prop::alpha, kNearlyOpaque).delay(kFadeSeconds + kGapSeconds);
    tween(picture_, 2 * kFadeSeconds + kGapSeconds + kHoldSeconds).onComplete(this, [this] { cycle(); });
}

void BuffIcon::showAt(std::size_t position) {
    position_ = position < names_.size() ? position : 0;
    shown_ = names_[position_];
    picture_->setTexture(textures_[position_]);
    picture_->setName(shown_);
}

}
