#pragma once

#include "ui/list/ScrollContainer.h"

namespace veyra {

/// A scroller that snaps to a whole item when it is let go, and takes no touches while it does. It announces
/// MoveStart_Event as a horizontal snap begins and CHOOSER_EVENT when any has ended.
class ScrollTargetContainer : public ScrollContainer {
public:
    using ScrollContainer::ScrollContainer;

    /// Brings the item, or the nearest that exists, to the start of the window: gliding, or at once. Only the
    /// horizontal glide is announced as it starts.
    void moveToX(int index, bool needMove = true) { snap(ScrollAxis::SCROLL_X, index, needMove); }
    void moveToY(int index, bool needMove = true) { snap(ScrollAxis::SCROLL_Y, index, needMove); }
    /// The item that it rests on or is moving to.
    int endIndex() const { return endIndex_; }
    void setAnimationExcuteTime(double seconds) { snapSeconds_ = seconds; }

protected:
    void onTouchBegin() override;
    void endOnX() override { snapToNearest(); }
    void endOnY() override { snapToNearest(); }
    void checkBorder() override;

private:
    void snap(ScrollAxis axis, int index, bool needMove);
    void moveAlongPath(int index) { snap(path(), index, true); }
    void snapToNearest();
    void arrive();

    int endIndex_ = 0;
    double snapSeconds_ = 0.8;
    /// Counts the snaps asked for, so that one asked for while another is announced takes its place.
    int snaps_ = 0;
};

}
