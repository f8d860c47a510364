#include "screens/battle/effects/SimpleEffects.h"

#include <cmath>

#include "battle/FightItem.h"
#include "ui/Controls.h"
#include "ui/particle/QMParticle.h"

namespace veyra {
namespace {

// Where an effect on the whole of the attackers' side stands.
constexpr Point kParticleArea{120, 450};
constexpr Point kClipArea{120, 500};
constexpr Point kBoneArea{170, 500};

constexpr int kDefaultFps = 24;

bool coversSide(const EffectRequest& request) {
    return request.row["area"].toText() == "all";
}

/// An offset's x counts away from the middle of the field.
Point behind(Point feet, Team team, Point offset, double scale) {
    return {feet.x - facing(team) * offset.x * scale, feet.y + offset.y * scale};
}

void aimAtSide(EffectRequest& request, Point place) {
    request.targetPos = place;
    request.targetScale = 1;
}

}

// The particles flow from the request on, so a delayed effect appears in full swing.
void ParticleEffect::init() {
    IEffect::init();
    const Team team = request_.targetTeam;
    if (coversSide(request_)) aimAtSide(request_, {sideX(team, kParticleArea.x), kParticleArea.y});
    setPosition(behind(request_.targetPos, team, {number("x"), number("y")}, request_.targetScale));
    setScale(number("scale", 1) * request_.targetScale);
    setAlpha(number("alpha", 1));
    addChild(make<QMParticle>(row()["effectName"].toText()));
}

void MCEffect::show() {
    const Team team = request_.targetTeam;
    if (coversSide(request_)) aimAtSide(request_, {sideX(team, kClipArea.x), kClipArea.y});
    const Point offset{std::trunc(number("x")), std::trunc(number("y"))};
    setPosition(behind(request_.targetPos, team, offset, request_.targetScale));
    setScale(number("scale", 1) * request_.targetScale);
    faceAsUser();

    const int fps = row()["fps"].toInt();
    clip_ = addClip(row()["effectName"].toText(), {}, {.fps = fps > 0 ? fps : kDefaultFps, .isRePivot = true});
    const Point distance{number("distanceX"), number("distanceY")};
    if (distance == Point{}) return clip_->addEventListener(kComplete, this, [this] { onComplete(); });
    tween(this, number("moveTime"))
        .to(prop::x, x() - scaleX() * distance.x)
        .to(prop::y, y() + distance.y)
        .onComplete(this, [this] { onComplete(); });
}

void BoneEffect::show() {
    const Team team = request_.targetTeam;
    setPosition(coversSide(request_) ? Point{sideX(team, kBoneArea.x), kBoneArea.y}
                                     : behind(request_.targetPos, team, {number("x"), number("y")}, 1));
    setScale(number("scale", 1));
    faceAsUser();

    const auto skeleton = addChild(make<BoneContainer>(row()["effectName"].toText()));
    releaseOnComplete(*skeleton);
    skeleton->gotoAndPlay("play", kPlayOnce);
}

void EsinNorth::onComplete() {
    releaseStep();
    if (clip_) clip_->removeEventListeners(kComplete);
}

void Whosyourdaddy::show() {
    request_.targetPos = fightStage().avaPos(target_);
    request_.targetScale = target_.figure().scale;
    clipHold_ = fightStage().holdStep("effect");
    MCEffect::show();
    clip_->addEventListener(kComplete, this, [this] { releaseStep(); });
}

// A travel that ends before the clip's first pass takes the clip with it, and so the strike's wait too: no pass would
// ever come to end it.
void Whosyourdaddy::onRelease() {
    clipHold_.reset();
    MCEffect::onRelease();
}

}
