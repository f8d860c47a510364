/*
 * Drives a pair of doors by one number, the gap. setAnimation() names a mode beforehand; the next
 * show or hide places or moves the doors by it and sets how long the world waits. Completion
 * clears the mode, so one that is not set again leaves the doors open.
 */
#include "screens/hub/ForestagePanel.h"

#include "ui/assets/QMutils.h"

namespace veyra {
namespace {
constexpr double kClosed = 0;
constexpr double kAjar = 20;
constexpr double kOpen = 340;
// 0.5 of waiting and 0.8 of moving make 1.3 seconds. A hide has no wait and spends all of it on
// the move.
constexpr double kWholeSeconds = ForestagePanel::time_delay + ForestagePanel::time_excute;
}

void ForestagePanel::init() {
    setName(std::string(PanelRemark::WORLD_FORESTAGE_PANEL));
    // The curtain keeps its two doors for its whole life, and puts them up at each show.
    left_ = QMutils::getIMG("arenaDoor_Left");
    right_ = QMutils::getIMG("arenaDoor_Right");
    placeDoors(kOpen);
}

void ForestagePanel::registeShowAnimation() {
    addChild(left_);
    addChild(right_);
    if (pAnimation_ == P_Animation_OpenFromClose) {
        placeDoors(kClosed);
        QMGame::gameSound().playSE("se_arena_door_close");
        moveDoors(kOpen, time_excute, time_delay);
        return holdWorldFor(kWholeSeconds);
    }
    // In both hide modes a show only places the doors; nothing moves, so the world is not held.
    if (pAnimation_ == P_Animation_Open_ToClose) return placeDoors(kOpen);
    if (pAnimation_ == P_Animation_Close_ToOpen) return placeDoors(kAjar);
    placeDoors(kOpen);
    holdWorldFor(time_excute);
}

void ForestagePanel::registeHideAnimation() {
    // Without a hide mode the doors stay put, yet the world still waits 0.8 seconds.
    if (pAnimation_ != P_Animation_Open_ToClose && pAnimation_ != P_Animation_Close_ToOpen)
        return holdWorldFor(time_excute);
    moveDoors(pAnimation_ == P_Animation_Open_ToClose ? kClosed : kOpen, kWholeSeconds);
    holdWorldFor(kWholeSeconds);
}

void ForestagePanel::onShowComplete() {
    pAnimation_.clear();
    ActivePanel::onShowComplete();
}

void ForestagePanel::onHideComplete() {
    pAnimation_.clear();
    ActivePanel::onHideComplete();
}

// Running moves are dropped first, or they would carry the doors off again. A gap of 20 puts the
// left door at x -20 and the right one 20 past the centre.
void ForestagePanel::placeDoors(double gap) {
    if (!left_ || !right_) return;
    for (const auto& door : {left_, right_}) QMGame::juggler().removeTweens(door);
    left_->setX(-gap);
    right_->setX(kDesignCenter.x + gap);
}

void ForestagePanel::moveDoors(double gap, double seconds, double delay) {
    if (!left_ || !right_) return;
    tween(left_, seconds).to(prop::x, -gap).transition(Transition::EaseInOut).delay(delay);
    tween(right_, seconds).to(prop::x, kDesignCenter.x + gap).transition(Transition::EaseInOut).delay(delay);
}

void ForestagePanel::holdWorldFor(double seconds) {
    animation_extend_time = seconds;
    addToExtension([] {});
}

}
