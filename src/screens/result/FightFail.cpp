#include "screens/result/FightFail.h"

#include "ui/figure/BoneContainer.h"

namespace veyra {
namespace {

constexpr Point kBanner{330, 270};
constexpr Point kCloud{320, 270};
constexpr double kLingerSeconds = 2;

}

void FightFail::init() {
    addEventListener(kAddedToStage, this, [this] {
        play("fightfail", kBanner);
        play("fightfail_cloud", kCloud);
    });
    addEventListener(kRemovedFromStage, this, &FightFail::release);
}

void FightFail::play(std::string skeleton, Point position) {
    ++playing_;
    const auto figure = addChild(make<BoneContainer>(std::move(skeleton)), position);
    figure->addEventListener(kComplete, this, [this] {
        if (--playing_ == 0) delayCall(kLingerSeconds, onComplete_);
    });
    figure->gotoAndPlay("play");
}

}
