#include "ui/list/ScrollTargetContainer.h"

#include "support/Numbers.h"

namespace veyra {

void ScrollTargetContainer::onTouchBegin() {
    QMGame::juggler().removeTweens(&chooser());
}

void ScrollTargetContainer::snapToNearest() {
    moveAlongPath(toInt32(roundHalfUp(-listPosition() / along(chooser().itemSize()))));
}

void ScrollTargetContainer::checkBorder() {
    // Out of range, with a window wider than an item, the still step would only creep: the snap owns the release.
    readContentSize();
    const double position = listPosition();
    if (position <= 0 && position >= lowestPosition()) nudge();
    endTouch();
    if (endIndex_ > std::max(0, chooser().rowCount() - 1)) moveAlongPath(endIndex_);
}

void ScrollTargetContainer::snap(ScrollAxis axis, int index, bool needMove) {
    ++snaps_;
    takeOver();
    setTouchable(false);
    QMGame::juggler().removeTweens(&chooser());
    endIndex_ = std::clamp(index, 0, std::max(0, chooser().rowCount() - 1));
    const bool horizontal = axis == ScrollAxis::SCROLL_X;
    const double target = toInt32(-(horizontal ? chooser().itemSize().width : chooser().itemSize().height) * endIndex_);
    if (!needMove) {
        if (horizontal) {
            chooser().setX(target);
        } else {
            chooser().setY(target);
        }
        arrive();
        return announceScroll();
    }

    // Told before the glide starts. A listener that asks for another item meanwhile has its own glide, which this
    // one must not overtake.
    const int snap = snaps_;
    if (horizontal) dispatchEvent(ChooserEvent::MoveStart_Event, {.index = endIndex_});
    if (snap != snaps_) return;
    tween(&chooser(), snapSeconds_)
        .to(horizontal ? prop::x : prop::y, target)
        .onUpdate(this, [this] { announceScroll(); })
        .onComplete(this, [this] { arrive(); });
}

void ScrollTargetContainer::arrive() {
    setTouchable(true);
    QMGame::juggler().removeTweens(&chooser());
    dispatchEvent(ChooserEvent::CHOOSER_EVENT, {.index = endIndex_});
}

}
