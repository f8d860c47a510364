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
        play("fightfail", kBanner, failDone_);
        play("fightfail_cloud", kCloud, cloudDone_);
    });
    addEventListener(kRemovedFromStage, this, &FightFail::stopPlaying);
}

// Leaving the stage ends both figures and the wait; the banner itself stays, and plays again if it comes back.
void FightFail::stopPlaying() {
    pending_.cancel();
    releaseChild();
}

void FightFail::play(std::string skeleton, Point position, bool& done) {
    const auto figure = addChild(make<BoneContainer>(std::move(skeleton)), position);
    figure->addEventListener(kComplete, this, [this, &done] { oneDone(done); });
    figure->gotoAndPlay("play");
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
