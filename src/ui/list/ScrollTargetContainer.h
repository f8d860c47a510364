#pragma once

#include "ui/list/ScrollContainer.h"

namespace veyra {

/// A scroller that snaps to a whole item when it is let go, and takes no touches while it does. It announces
/// MoveStart_Event as a horizontal snap begins and CHOOSER_EVENT when any has ended.
class ScrollTargetContainer : public ScrollContainer {
public:
    using ScrollContainer::ScrollContainer;

    /// Brings the item, or the nearest that exists, to the start of the window: gliding, or at once.
    void moveTo(int index, bool needMove = true);
    /// The item that it rests on or is moving to.
    int endIndex() const { return endIndex_; }
    void setAnimationExcuteTime(double seconds) { snapSeconds_ = seconds; }

protected:
    void onTouchBegin() override;
    void onTouchEnd() override;
    void checkBorder() override;

private:
    void arrive();

    int endIndex_ = 0;
    double snapSeconds_ = 0.8;
};

}
