#include "screens/battle/stage/ComboSprite.h"

#include <algorithm>

#include "model/hero/HeroModel.h"
#include "screens/common/Icons.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

// Along x, everything counts from the side's edge of the screen towards the middle.
constexpr double kTop = 80;
constexpr double kMiddleY = 42;
constexpr double kWordX = 50;
constexpr double kIconStartX = -42;
constexpr double kFirstIconX = 140;
constexpr double kIconSpacing = 70;
constexpr double kTail = 90;
constexpr double kClipY = -20;

constexpr double kIconScale = 0.8;
constexpr double kSlideStep = 0.12;
constexpr double kLongestSlide = 0.5;
constexpr double kLifeSeconds = 1.5;

}

void ComboSprite::init() {
    QMSprite::init();
    const double inward = facing(side_);
    const auto count = static_cast<double>(heroes_.size());
    setPosition({inward > 0 ? 0 : kDesignArea.width, kTop});

    const auto band = addImage("fightui_combo");
    band->setWidth(kFirstIconX + kIconSpacing * (count - 1) + kTail);
    band->setScaleX(inward * band->scaleX());
    addImage("fightui_comboZi", {inward * kWordX, kMiddleY}, {.isRePivot = true});

    const double step = std::min(kSlideStep, kLongestSlide / count);
    for (double index = 0; const HeroModel* hero : heroes_) {
        const double x = inward * (kFirstIconX + kIconSpacing * index);
        // The first actor's icon stands in its place from the first frame; a tween of no time would wait for the next.
        const auto icon = addChild(heroIcon(*hero), {index == 0 ? x : inward * kIconStartX, kMiddleY});
        icon->setScale(kIconScale);
        if (index > 0) tween(icon, index * step).to(prop::x, x);
        icons_.push_back(icon);
        ++index;
    }

    clip_ = addClip("one_two_effect", {0, kClipY});
    clip_->setScaleX(inward);
    clip_->stop();
}

void ComboSprite::show() {
    clip_->setCurFrame(0);
    clip_->play();
    delayCall(kLifeSeconds, [this] { release(); });
}

}
