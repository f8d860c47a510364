// The area effects that run over the ground or break out of it.

#include "screens/battle/effects/AreaEffects.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

namespace stampede {
// Builds the stampede, the earthquake, the volcano and the ice spikes. The first two are laid out
// over the whole field and flipped about its middle for the other side; the last two stand at one
// place and turn with their user. The stampede and the earthquake end after a set time, while the
// volcano and the spikes end with a clip, so that clip has to complete.
constexpr double kTop = 30;
constexpr Point kBeasts[] = {{658, 232}, {873, 226},  {723, 318}, {966, 308},
                             {788, 398}, {1034, 406}, {681, 492}, {886, 518}};
constexpr double kBeastScale = 2;
constexpr double kStartX = -300;
constexpr double kSpeed = 600;
constexpr double kFadeIn = 0.5;
constexpr double kLength = 1.5;
}

namespace volcano {
constexpr Point kPlace{220, 480};
constexpr Point kCrater{-100, -100};
constexpr double kScale = 1.8;
}

namespace ice {
constexpr Point kPlace{520, 480};
constexpr Point kFarSpike{0, -120};
constexpr Point kNearSpike{0, 180};
constexpr Point kLastSpike{-40, 30};
constexpr double kSpikeScale = 2;
constexpr double kGrowth = 0.2;
constexpr double kFrostLength = 1;
}

/// For an effect that is laid out over the whole field against the attackers.
void mirrorAgainstDefenders(DisplayObject& effect, Team targetTeam) {
    // With pivot and position both at the middle, a flip keeps the field in place: a point 100
    // right of the middle lands 100 left of it.
    effect.setPivotX(kDesignCenter.x);
    effect.setX(kDesignCenter.x);
    effect.setScaleX(facing(targetTeam));
}

}

void Wanshou::show() {
    using namespace stampede;
    mirrorAgainstDefenders(*this, request_.targetTeam);
    setY(kTop);

    const auto herd = addSprite({kStartX, 0});
    // The beasts stand by their corners, not by their middles.
    for (const Point place : kBeasts) herd->addClip("wanshoubenteng_", place)->setScale(kBeastScale);
    herd->setAlpha(0);
    tween(herd, kFadeIn).to(prop::alpha, 1);
    // The herd runs from -300 to -300 - 600 * 1.5 = -1200, fading in during the first half second
    // of the run.
    tween(herd, kLength).to(prop::x, kStartX - kSpeed * kLength);
    releaseAfter(kLength);
}

void DiZhen::show() {
    mirrorAgainstDefenders(*this, request_.targetTeam);
    // Each entry is an x and y pair in unmirrored field coordinates. An empty list shows nothing,
    // yet the effect still lasts its time.
    for (const Value& place : row()["param"].items()) {
        addPiece(row()["effectName"].toText(), {place[0].toNumber(), place[1].toNumber()}, number("scale", 1));
    }
    releaseAfter(number("time"));
}

void HuoShan::show() {
    using namespace volcano;
    setPosition({sideX(request_.targetTeam, kPlace.x), kPlace.y});
    faceAsUser();
    releaseOnComplete(*addPiece("huoshanbaofa", kCrater, kScale));
}

void Shuangzhiaishang::show() {
    using namespace ice;
    // The side is worked out from the user's team here, not from the target's.
    setPosition({sideX(request_.userTeam, kPlace.x), kPlace.y});
    faceAsUser();

    const auto frost = addMark(*this, "shuangzhiaishangdi", {}, 0.4);
    tween(frost, kGrowth).to(prop::alpha, 1).to(prop::scale, 1);
    delayCall(kFrostLength, [frost] { frost->release(); });

    // The depths sort the spikes from back to front. Far goes to 0 and near to 1, then the last
    // one also to 1, pushing near to 2: the heights run -120, 30, 180, with the frost above them.
    addSpike(kFarSpike, 0);
    addSpike(kNearSpike, 1);
    // The last spike starts 0.2 seconds after the others, so the effect's release hangs on it.
    delayCall(kGrowth, [this] { releaseOnComplete(*addSpike(kLastSpike, 1)); });
}

Ref<QMMovieClip> Shuangzhiaishang::addSpike(Point place, int depth) {
    auto spike = addChildAt(addPiece("shuangzhiaishangbing_", place, ice::kSpikeScale), depth);
    spike->loop = false;
    return spike;
}

}
