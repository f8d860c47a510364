#include "screens/result/FightWin.h"

#include "screens/common/RayLight.h"
#include "ui/figure/BoneContainer.h"

namespace veyra {
namespace {

constexpr Point kBanner{320, 270};
constexpr Point kLight{320, 240};

}

void FightWin::init() {
    const auto light = addChild(make<RayLight>(), kLight);
    light->setVisible(false);

    const auto banner = addChild(make<BoneContainer>("fightwin"), kBanner);
    banner->addEventListener(kComplete, light, [light = light.get()] {
        light->setVisible(true);
        light->start();
    });
    banner->gotoAndPlay("play");
}

}
