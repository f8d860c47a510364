/*
 * Turns a summoner's key into a portrait and builds it. Each portrait runs the base init(), adds
 * its picture and then, where it has particles, a layer for them. That layer is kept in
 * particles_, through which the shared onRelease() finds it whichever portrait it is.
 */
#include "screens/common/LeaderManager.h"

#include "support/Log.h"
#include "ui/particle/QMParticle.h"

namespace veyra {
namespace {

void addPortrait(SummonerAva& portrait, std::string_view picture) {
    portrait.setName("portrait");
    portrait.addImage(picture, {}, {.isRePivot = true});
}

/// The layer of particles, above the picture.
Ref<QMSprite> addParticleLayer(SummonerAva& portrait) {
    auto layer = portrait.addSprite();
    layer->setName("particles");
    return layer;
}

/// Each runs on the game clock from now until the portrait is released.
void addParticle(QMSprite& layer, std::string_view particle, Point position, double scale) {
    layer.addChild(make<QMParticle>(particle), position)->setScale(scale);
}

}

void SummonerAva::onRelease() {
    // Emptying the member before the release means that a repeated call finds null; portraits
    // without particles skip this.
    if (const auto particles = std::exchange(particles_, nullptr)) particles->release();
    QMSprite::onRelease();
}

void SummonerSeryn::init() {
    SummonerAva::init();
    addPortrait(*this, "summoner_seryn");
    // Made after the picture, which puts the layer above it.
    particles_ = addParticleLayer(*this);
    const auto& particles = particles_;
    // Two particles share each point, four in all, with the double-sized one added first and so
    // underneath.
    for (const Point at : {Point{35, -40}, Point{-100, 40}}) {
        addParticle(*particles, "particle_seryn2", at, 2);
        addParticle(*particles, "particle_seryn1", at, 1);
    }
}

void SummonerMaldren::init() {
    SummonerAva::init();
    addPortrait(*this, "summoner_maldren");
}

void SummonerKorrag::init() {
    SummonerAva::init();
    addPortrait(*this, "summoner_korrag");
    particles_ = addParticleLayer(*this);
    addParticle(*particles_, "particle_korrag", {-30, 50}, 0.7);
}

void SummonerVesper::init() {
    SummonerAva::init();
    addPortrait(*this, "summoner_vesper");
}

void SummonerAldous::init() {
    SummonerAva::init();
    addPortrait(*this, "summoner_aldous");
}

// The key must match exactly and need not resemble the class: "maerdelun" gives SummonerMaldren.
// Callers have to be ready for null.
Ref<SummonerAva> LeaderManager::createRole(std::string_view longgu) {
    if (longgu == "seryn") return make<SummonerSeryn>();
    if (longgu == "maerdelun") return make<SummonerMaldren>();
    if (longgu == "korrag") return make<SummonerKorrag>();
    if (longgu == "vesper") return make<SummonerVesper>();
    if (longgu == "aldous") return make<SummonerAldous>();
    logMissing("summoner portrait", longgu);
    return nullptr;
}

}
