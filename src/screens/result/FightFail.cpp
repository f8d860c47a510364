#include "screens/result/FightFail.h"

#include <utility>

#include "ui/figure/BoneContainer.h"

namespace veyra {
namespace {

constexpr Point kBanner{330, 270};
constexpr Point kCloud{320, 270};
constexpr double kLingerSeconds = 2;

}

void FightFail::init() {
    addEventListener(kAddedToStage, this, [this] {
        fail_ = play("fightfail", kBanner, failDone_);
        cloud_ = play("fightfail_cloud", kCloud, cloudDone_);
    });
    addEventListener(kRemovedFromStage, this, &FightFail::stopPlaying);
}

// Leaving the stage stops both figures and lets them go, which takes them off, then ends the wait. The banner itself
// stays, and plays again if it comes back.
void FightFail::stopPlaying() {
    for (auto* figure : {&fail_, &cloud_}) {
        if (const auto bone = std::exchange(*figure, nullptr)) {
            bone->stop();
            bone->release();
        }
    }
    pending_.cancel();
}

// Each figure starts playing, then comes in over what is there.
Ref<BoneContainer> FightFail::play(std::string skeleton, Point position, bool& done) {
    auto figure = make<BoneContainer>(std::move(skeleton));
    figure->addEventListener(kComplete, this, [this, &done] { oneDone(done); });
    figure->gotoAndPlay("play");
    return addChild(std::move(figure), position);
}

void FightFail::oneDone(bool& done) {
    done = true;
    if (!failDone_ || !cloudDone_ || !onComplete_) return;
    pending_ = delayCall(kLingerSeconds, [this] {
        failDone_ = cloudDone_ = false;
        if (const auto callback = std::exchange(onComplete_, {})) callback();
    });
}

}
