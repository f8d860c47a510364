/*
 * Plays three effects that run beside the battle without holding its step: a swarm of lights, a
 * dragon that brings a storm of the same lights, and a rain of arrows. Each is a chain of tweens
 * and delayed calls that begins in show() and leads to release(). The lights wander without end,
 * so it is their parent that has to be released.
 */
#include "screens/battle/effects/SpecialEffects.h"

#include <cmath>

#include "battle/ActionController.h"
#include "config/GameData.h"
#include "platform/Time.h"
#include "support/Numbers.h"
#include "ui/Controls.h"
#include "ui/GameSound.h"

namespace veyra {
namespace {

constexpr int kFewestLights = 20;
constexpr double kLightScale = 3;
constexpr double kLightsLength = 2;

namespace dragon {
constexpr std::string_view kFigureId = "129060";
constexpr Point kPerch{490, 600};
constexpr double kDescent = 0.3;
constexpr double kFade = 1;
constexpr std::uint32_t kLightColor = 0x238BFF;
constexpr double kStormLength = 3.5;
}

namespace arrows {
constexpr int kCount = 20;
constexpr Point kStart{320, -100};
constexpr double kStartSpread = 100;
constexpr double kLandingSpread = 300;
constexpr double kStartScale = 0.6;
constexpr double kLongestWait = 0.5;
constexpr double kFlight = 0.5;
}

double spread(double width) {
    // Centred on zero: a width of 300 gives offsets from -150 to 150.
    return width * (randomUnit() - 0.5);
}

Point anywhere() {
    return {kDesignArea.width * randomUnit(), kDesignArea.height * randomUnit()};
}

/// A light either flits, flickering and at a new pace each time, or drifts at one pace.
void wander(QMMovieClip* light, std::optional<double> pace) {
    const Point goal = anywhere();
    auto leg = QMSprite::tween(light, pace.value_or(2 * randomUnit()));
    // Between one and six full turns on each leg, added to the rotation reached so far.
    leg.to(prop::x, goal.x).to(prop::y, goal.y).to(prop::rotation, light->rotation() + (2 + 10 * randomUnit()) * kPi);
    if (!pace) leg.to(prop::alpha, randomUnit());
    leg.onComplete(light, [light, pace] { wander(light, pace); });
}

void addLights(QMSprite& parent, int count, std::uint32_t color, std::optional<double> pace = {}) {
    for (int index = 0; index < count; ++index) {
        const auto light = parent.addClip("lights_", anywhere(), {.isRePivot = true});
        light->setScale(kLightScale);
        light->setColor(color);
        light->setRotation(2 * kPi * randomUnit());
        wander(light.get(), pace);
    }
}

void showDragonStorm(QMSprite& layer) {
    using namespace dragon;
    QMGame::gameSound().playSE("se_jifeng");
    QMSprite* storm = layer.addSprite().get();
    // The pace equals the length of the storm's fade, so each light drifts along one straight leg
    // while the storm vanishes.
    addLights(*storm, kFewestLights + randomIndex(20), kLightColor, kStormLength);
    QMSprite::tween(storm, kStormLength)
        .to(prop::alpha, 0)
        .transition(Transition::EaseInOut)
        .onComplete(storm, [storm] { storm->release(); });
}

}

void LightningEffect::show() {
    addLights(*this, kFewestLights + randomIndex(10), row()["color"].truthy() ? row()["color"].toInt() : kNoTint);
    releaseAfter(kLightsLength);
}

// It takes a number of the battle as the effects that wait do, though nothing waits for the dragon.
void DragonSkill::init() {
    PassingEffect::init();
    static_cast<void>(ActionController::getFightId("effect"));
}

void DragonSkill::show() {
    using namespace dragon;
    setX(sideX(request_.targetTeam, kPerch.x));
    setScaleX(facing(request_.targetTeam));
    dragon_ = addChild(make<HeroAva>(GameData::getItemConfig(kFigureId)));
    dragon_->gotoAndPlay("fly");
    // Only x was set above, so the dragon comes down from the height it already has.
    tween(this, kDescent).to(prop::y, kPerch.y).onComplete(this, [this] { roar(); });
}

void DragonSkill::roar() {
    QMGame::gameSound().playSE("se_anyingjian2");
    // Listens before the skill starts, so that an animation that completes at once still leads to
    // leave().
    dragon_->addEventListener(kComplete, this, &DragonSkill::leave);
    dragon_->skill();
    fightStage().strike();
    // The storm outlasts the dragon, so it belongs to the layer.
    layer().delayCall(dragon_->skillDelay(), [&layer = layer()] { showDragonStorm(layer); });
}

void DragonSkill::leave() {
    // Dropped first, so that a later completion can't start the leaving again.
    dragon_->removeEventListeners(kComplete);
    dragon_->stand();
    tween(this, dragon::kFade).to(prop::alpha, 0);
    releaseAfter(dragon::kFade);
}

void ArrowRain::show() {
    using namespace arrows;
    for (int count = 0; count < kCount; ++count) {
        // All the arrows become children here, before the first is shot, so the child count can't
        // reach zero while some still wait. With up to 0.5 seconds of waiting and 0.5 of flight,
        // the last lands within about a second.
        const auto arrow = addPiece(row()["effectName"].toText(), kStart + Point{spread(kStartSpread), 0}, kStartScale);
        delayCall(kLongestWait * randomUnit(), [this, arrow] { shoot(arrow); });
    }
}

void ArrowRain::shoot(const Ref<QMMovieClip>& arrow) {
    using namespace arrows;
    const Point landing = request_.targetPos + Point{spread(kLandingSpread), spread(kLandingSpread)};
    const Point path = landing - arrow->position();
    // Turns the clip by half the angle between its path and straight down: a path of {300, 300} is
    // 45 degrees off and gives -22.5.
    arrow->setRotation(-std::atan2(path.x, path.y) / 2);
    tween(arrow, kFlight)
        .to(prop::x, landing.x)
        .to(prop::y, landing.y)
        .to(prop::scale, 1)
        .onComplete(this, [this, landed = arrow.get()] {
            landed->release();
            // The arrow that lands last ends the whole effect.
            if (numChildren() == 0) release();
        });
}

}
