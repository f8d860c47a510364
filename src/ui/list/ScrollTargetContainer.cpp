#include "ui/list/ScrollTargetContainer.h"

#include "support/Numbers.h"

namespace veyra {

void ScrollTargetContainer::onTouchBegin() {
    QMGame::juggler().removeTweens(&chooser());
}

void ScrollTargetContainer::onTouchEnd() {
    moveTo(toInt32(roundHalfUp(-listPosition() / along(chooser().itemSize()))));
}

void ScrollTargetContainer::checkBorder() {
    endTouch();
    if (endIndex_ > std::max(0, chooser().rowCount() - 1)) moveTo(endIndex_);
}

void ScrollTargetContainer::moveTo(int index, bool needMove) {
    takeOver();
    setTouchable(false);
    QMGame::juggler().removeTweens(&chooser());
    endIndex_ = std::clamp(index, 0, std::max(0, chooser().rowCount() - 1));
    const double target = toInt32(-along(chooser().itemSize()) * endIndex_);
    if (!needMove) {
        setListPosition(target);
        arrive();
        return announceScroll();
    }

    // The glide starts before anyone is told, so that a listener which asks for another item replaces it.
    const bool horizontal = path() == ScrollAxis::Horizontal;
    tween(&chooser(), snapSeconds_)
        .to(horizontal ? prop::x : prop::y, target)
        .onUpdate(this, [this] { announceScroll(); })
        .onComplete(this, [this] { arrive(); });
    if (horizontal) dispatchEvent(ChooserEvent::MoveStart_Event, {.index = endIndex_});
}

void ScrollTargetContainer::arrive() {
    setTouchable(true);
    dispatchEvent(ChooserEvent::CHOOSER_EVENT, {.index = endIndex_});
}

}
