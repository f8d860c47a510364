#include "screens/hub/ForestagePanel.h"

namespace veyra {
namespace {
constexpr double kClosed = 0;
constexpr double kAjar = 20;
constexpr double kOpen = 340;
constexpr double kPauseSeconds = 0.5;
constexpr double kMoveSeconds = 0.8;
constexpr double kWholeSeconds = kPauseSeconds + kMoveSeconds;
}

void ForestagePanel::init() {
    setName(std::string(PanelRemark::WORLD_FORESTAGE_PANEL));
    left_ = addImage("arenaDoor_Left");
    right_ = addImage("arenaDoor_Right");
    placeDoors(kOpen);
}

void ForestagePanel::registeShowAnimation() {
    switch (animation_) {
        case Animation::OpenFromClose:
            placeDoors(kClosed);
            QMGame::gameSound().playSE("se_arena_door_close");
            moveDoors(kOpen, kMoveSeconds, kPauseSeconds);
            return holdWorldFor(kWholeSeconds);
        case Animation::OpenToClose: return placeDoors(kOpen);
        case Animation::CloseToOpen: return placeDoors(kAjar);
        case Animation::None: placeDoors(kOpen); return holdWorldFor(kMoveSeconds);
    }
}

void ForestagePanel::registeHideAnimation() {
    if (animation_ != Animation::OpenToClose && animation_ != Animation::CloseToOpen) return holdWorldFor(kMoveSeconds);
    moveDoors(animation_ == Animation::OpenToClose ? kClosed : kOpen, kWholeSeconds);
    holdWorldFor(kWholeSeconds);
}

void ForestagePanel::onShowComplete() {
    animation_ = Animation::None;
    ActivePanel::onShowComplete();
}

void ForestagePanel::onHideComplete() {
    animation_ = Animation::None;
    ActivePanel::onHideComplete();
}

void ForestagePanel::placeDoors(double gap) {
    for (const auto& door : {left_, right_}) QMGame::juggler().removeTweens(door);
    left_->setX(-gap);
    right_->setX(kDesignCenter.x + gap);
}

void ForestagePanel::moveDoors(double gap, double seconds, double delay) {
    tween(left_, seconds).to(prop::x, -gap).transition(Transition::EaseInOut).delay(delay);
    tween(right_, seconds).to(prop::x, kDesignCenter.x + gap).transition(Transition::EaseInOut).delay(delay);
}

void ForestagePanel::holdWorldFor(double seconds) {
    animation_extend_time = seconds;
    addToExtension([] {});
}

}
