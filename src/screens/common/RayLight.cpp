/*
 * Builds a still glow, a pulsing glow and a ring of rays, which start() sets moving with tweens on
 * the game's juggler and stop() leaves as they are at that moment.
 */
#include "screens/common/RayLight.h"

#include "support/Numbers.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr int kRayCount = 8;
constexpr double kSecondsPerTurn = 5;
constexpr double kSecondsPerFade = 1;

}

void RayLight::init() {
    glows_ = addSprite();
    const auto stillGlow = glows_->addImage("effect_win_light", {}, {.isRePivot = true});
    stillGlow->setScaleX(1.5);
    // This glow keeps its alpha, so some light remains when the pulsing one has faded to 0.
    stillGlow->setAlpha(0.7);
    pulsingGlow_ = glows_->addImage("effect_win_light", {}, {.isRePivot = true});
    pulsingGlow_->setScaleX(1.1);

    rays_ = addSprite();
    for (int index = 0; index < kRayCount; ++index) {
        const auto ray = rays_->addImage("effect_win_lightline");
        // The pivot at the foot of the ray makes it point outwards from the centre; eight rays
        // stand 45 degrees apart.
        ray->setPivot({ray->width() / 2, ray->height()});
        ray->setScaleX(0.6);
        ray->setScaleY(1.2);
        ray->setRotation(2 * kPi * index / kRayCount);
    }
}

void RayLight::start() {
    tween(rays_, kSecondsPerTurn).to(prop::rotation, 2 * kPi).repeatCount(0);
    pulseTo(0);
}

void RayLight::stop() {
    auto& juggler = QMGame::juggler();
    if (rays_) juggler.removeTweens(rays_.get());
    if (pulsingGlow_) juggler.removeTweens(pulsingGlow_.get());
}

// Each half of the pulse takes over from whatever still moves the glow.
void RayLight::pulseTo(double alpha) {
    QMGame::juggler().removeTweens(pulsingGlow_);
    // Going to 0 is followed by going to 1 and back, two seconds a pulse, until stop() removes the
    // tween.
    tween(pulsingGlow_, kSecondsPerFade).to(prop::alpha, alpha).onComplete(this, [=, this] { pulseTo(1 - alpha); });
}

}
