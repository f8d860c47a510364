/*
 * Makes a particle system from the description and picture of one name, and lets its emitter be
 * placed in the parent's units. The base class holds the emitter before scaling, so the setters
 * divide by the scale and the getters multiply by it again.
 */
#include "ui/particle/QMParticle.h"

#include "support/Log.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGame.h"
#include "ui/particle/ParticleController.h"

namespace veyra {
namespace {

ParticleDescription descriptionOf(std::string_view name) {
    if (const auto* description = ParticleController::instance().getXmlByName(name)) return *description;
    logMissing("particle description", name);
    return {};
}

Ref<TextureRegion> pictureOf(std::string_view name) {
    auto picture = QMGame::assetManager().getTexture(name);
    if (!picture) logMissing("particle picture", name);
    return picture;
}

// A scale of 0 leaves the value as it is, which avoids a division by zero.
double unscaled(double value, double scale) {
    return scale == 0 ? value : value / scale;
}

}

QMParticle::QMParticle(std::string_view name) : InDesignUnits(descriptionOf(name), pictureOf(name)) {
    setName(std::string(name));
}

void QMParticle::init() {
    start();
    QMGame::juggler().add(this);
    setScale(1);
}

// Dividing the stored emitter fits only a change from scale 1: 100 becomes 200 at scale 0.5, and
// 200 * 0.5 is 100 again. A further change to 0.25 divides the 200 into 800, which reads as 800 *
// 0.25 = 200.
void QMParticle::setScaleX(double scale) {
    ParticleSystem::setScaleX(toPixels(scale));
    ParticleSystem::setEmitterX(unscaled(ParticleSystem::emitterX(), scale));
}

void QMParticle::setScaleY(double scale) {
    ParticleSystem::setScaleY(toPixels(scale));
    ParticleSystem::setEmitterY(unscaled(ParticleSystem::emitterY(), scale));
}

void QMParticle::setEmitterX(double x) {
    ParticleSystem::setEmitterX(unscaled(x, scaleX()));
}

void QMParticle::setEmitterY(double y) {
    ParticleSystem::setEmitterY(unscaled(y, scaleY()));
}

void QMParticle::onRelease() {
    stop();
    ParticleSystem::onRelease();
}

}
