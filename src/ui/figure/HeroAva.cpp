/*
 * Turns an action name into a change of the mount, a follow-up listener where the action has two
 * parts, and one animation on the figure. The mount is a second BoneContainer inside the hero's
 * own layer, with its own loading and its own place on the clock.
 */
#include "ui/figure/HeroAva.h"

#include <algorithm>

namespace veyra {
namespace {

// A scale of 0 or -2 becomes 1, and a delay of -1 becomes 0.
double positiveOr(const Value& value, double fallback) {
    const double number = value.toNumber();
    return number > 0 ? number : fallback;
}

}

HeroAva::HeroAva(const Value& config)
    : BoneContainer(config["ava"].toText(), /*needSign=*/true, positiveOr(config["scale"], 1)),
      config_(config),
      atkDelay_(positiveOr(config["atkDelay"], 0)),
      skillDelay_(positiveOr(config["skillDelay"], 0)),
      pets_(config["pets"]) {
    setTouchGroup(true);
}

bool HeroAva::isAction(std::string_view name) {
    constexpr std::string_view kActions[] = {"stand",  "walk",   "move",   "run",  "horseStand", "attack", "skill",
                                             "skill1", "skill2", "skill3", "hurt", "dead",       "summon"};
    return std::ranges::count(kActions, name) > 0;
}

void HeroAva::act(std::string_view action, std::optional<double> duration) {
    if (action == "horseStand" && !horse_) action = "stand";

    if (action == "run") {
        showHorse();
    } else if (action == "horseStand") {
        showHorse("runStand");
    } else if (action != "skill1") {
        // A mount stays as it was, shown or hidden, during skill1.
        hidHorse();
    }

    // A duration stretches only the skill2 part, since afterSkill2() starts skill3 with default
    // playback.
    if (action == "skill3") {
        addEventListener(kComplete, this, &HeroAva::afterSkill2);
        action = "skill2";
    } else if (action == "summon") {
        addEventListener(kComplete, this, &HeroAva::afterSummon);
    }

    Playback playback{.duration = duration};
    const bool lasting =
        action == "stand" || action == "walk" || action == "move" || action == "run" || action == "horseStand";
    // Playing once is what brings the kComplete that afterSkill2() and afterSummon() wait for.
    if (!lasting) playback.loops = 1;
    gotoAndPlay(action, playback);
}

void HeroAva::afterSkill2() {
    removeEventListeners(kComplete);
    gotoAndPlay("skill3");
}

void HeroAva::afterSummon() {
    // If it stayed, the end of every later attack or skill would send the hero back to standing.
    removeEventListener(kComplete, this, &HeroAva::afterSummon);
    gotoAndPlay("stand");
}

void HeroAva::addHorse(std::string name) {
    if (horse_) return;
    horse_ = make<BoneContainer>(std::move(name), /*needSign=*/true);
    horse_->stop();
    boneSprite().addChildAt(horse_, 0);
}

void HeroAva::showHorse(std::string_view state) {
    if (!horse_) return;
    // On a mount still loading this does nothing, but the gotoAndPlay() below replaces the stop
    // parked by addHorse() or hidHorse().
    horse_->start();
    horse_->gotoAndPlay(state);
    horse_->setVisible(true);
}

void HeroAva::hidHorse() {
    if (!horse_) return;
    horse_->stop();
    horse_->setVisible(false);
}

void HeroAva::onRelease() {
    if (horse_) horse_->release();
    BoneContainer::onRelease();
}

}
