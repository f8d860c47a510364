/*
 * Puts a touch and a removal listener on each target and remembers one held target at a time. A
 * touch that begins makes its target the held one and starts listening for STAGE_ENDED; the lift,
 * forget() and the target's removal from the stage then all end in letGo().
 */
#include "ui/popup/HoldWatcher.h"

#include "display/Stage.h"
#include "display/Touch.h"
#include "ui/core/QMGameStage.h"

namespace veyra {

void HoldWatcher::watch(DisplayObject& target, std::function<void()> onHold) {
    // Drops the old listeners first, so that a target watched twice doesn't run two actions for
    // one touch. If the target is held, that hold ends here.
    forget(target);
    targets_.push_back(refOf(&target));
    target.addEventListener(kTouch, this, [this, &target, onHold = std::move(onHold)](const TouchEvent& touch) {
        if (!touch.began()) return;
        held_ = refOf(&target);
        QMGame::stage().addEventListener(QMGameStage::STAGE_ENDED, this, [this] { letGo(true); });
        onHold();
    });
    target.addEventListener(kRemovedFromStage, this, [this, &target] {
        if (held_.lock().get() == &target) letGo();
    });
}

bool HoldWatcher::watches(const DisplayObject& target) const {
    return std::ranges::any_of(targets_, [&](const auto& each) { return each.lock().get() == &target; });
}

void HoldWatcher::forget(DisplayObject& target) {
    std::erase_if(targets_, [&](const auto& each) { return each.expired() || each.lock().get() == &target; });
    target.removeEventListener(kTouch, this);
    target.removeEventListener(kRemovedFromStage, this);
    if (held_.lock().get() == &target) letGo();
}

void HoldWatcher::letGo(bool lifted) {
    // The hold is cleared before the callback runs, so a callback that calls forget() doesn't end
    // the same hold twice.
    held_.reset();
    QMGame::stage().removeEventListener(QMGameStage::STAGE_ENDED, this);
    lifted&& onLift_ ? onLift_() : onLetGo_();
}

}
