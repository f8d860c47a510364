#include "screens/result/FightWin.h"

#include <utility>

#include "screens/common/RayLight.h"
#include "ui/figure/BoneContainer.h"

namespace veyra {
namespace {

constexpr Point kBanner{320, 270};
constexpr Point kLight{320, 240};

}

void FightWin::init() {
    light_ = addChild(make<RayLight>(), kLight);
    light_->setVisible(false);

    banner_ = addChild(make<BoneContainer>("fightwin"), kBanner);
    banner_->addEventListener(kComplete, light_, [light = light_.get()] {
        light->setVisible(true);
        light->start();
    });
    banner_->gotoAndPlay("play");
}

// The banner's end no longer lights anything; then the banner goes, and the light with its turn and its pulse.
void FightWin::onRelease() {
    if (banner_) banner_->removeEventListeners(kComplete);
    removeChildren();
    if (const auto banner = std::exchange(banner_, nullptr)) banner->release();
    if (const auto light = std::exchange(light_, nullptr)) light->release();
    QMSprite::onRelease();
}

}
