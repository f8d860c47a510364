#pragma once

#include "ui/list/BaseChooser.h"
#include "ui/list/ScrollMotion.h"
#include "ui/primitives/ClippedSprite.h"

namespace veyra {

struct ScrollOptions {
    /// Where the window stands in its parent, cut to whole units. A screen may as well place it as it adds it.
    Point position;
    ScrollAxis path = ScrollAxis::SCROLL_Y;
    /// How much further than its far end the list may go.
    double offset = 0;
    /// The length of the rubber band beyond the ends; 0 makes them hard.
    double stretch = ScrollMotion::kDefaultStretch;
    bool isclipRect = true;
};

/// A window in which a chooser scrolls along one axis. The list does not track the finger: each move of at least 16
/// device pixels sets its speed, and keeps that touch from being a tap on a row.
class ScrollContainer : public ClippedSprite, public Animatable {
public:
    /// The finger has moved, however little.
    static constexpr EventType<> On_Move_In{"On_Move_In"};
    /// Kept beside On_Move_In for listeners that name it; a scroller never sends it.
    static constexpr EventType<> On_Move_End{"On_Move_End"};
    /// The speed at which a list that has run out of speed beyond an end creeps back.
    static constexpr double D_SPEED = ScrollMotion::D_SPEED;

    ScrollContainer(Ref<BaseChooser> chooser, Size viewport, const ScrollOptions& options = {});

    /// One switch for dragging in all scrollers. Rows take taps either way.
    static bool canTouch();
    static void setCanTouch(bool canTouch);

    BaseChooser& chooser() const { return *chooser_; }
    Size viewport() const { return {scrollWidth_, scrollHeigh_}; }
    double scrollWidth() const { return scrollWidth_; }
    double scrollHeigh() const { return scrollHeigh_; }
    ScrollAxis path() const { return path_; }
    /// The speed on each axis, in design units a frame; the one that the list does not scroll along is 0.
    double speedX() const { return path_ == ScrollAxis::SCROLL_X ? motion_.speed() : 0; }
    double speedY() const { return path_ == ScrollAxis::SCROLL_Y ? motion_.speed() : 0; }
    /// Half the finger's travel at its last counted move, which became the speed.
    double moveDis() const { return moveDis_; }
    /// The finger travel, in device pixels, that makes a move count.
    static constexpr double sensitivity = 16;
    /// The length of the rubber band beyond the ends; 0 where they are hard.
    double stretch() const { return motion_.stretch(); }
    /// How much further than its far end the list may go.
    double offset() const { return offset_; }
    /// The list's size, as read at the last counted move or end of a touch.
    double maxWidth() const { return maxWidth_; }
    double maxHeight() const { return maxHeight_; }
    /// Where the finger was at the last counted move, in device pixels.
    double curX() const { return curX_; }
    double curY() const { return curY_; }
    /// Whether the end of the present touch has been dealt with, and whether the finger has let go since it began.
    bool isEnd() const { return isEnd_; }
    bool testEnd() const { return motion_.testEnd(); }

    /// The list's position on its axis: 0 at the start, falling towards the far end.
    double listPosition() const;
    /// Stops the list and puts it at that position, or at the nearer end if that is out of range.
    void scrollTo(double position);

    /// While the list has no entries, the text of that id stands in the middle of the window: what would be listed
    /// here and how to come by it.
    void setEmptyNote(std::string_view textId);

    /// Calls the function now, and after every step that moves the list.
    void onScroll(Owner owner, Action touchFun);

    void advanceTime(double seconds) override;
    void onRelease() override;

protected:
    void init() override;
    virtual void onTouchBegin() {}
    /// A move of the finger, to that position in device pixels along the list's axis.
    virtual void moveOnX(double fingerX);
    virtual void moveOnY(double fingerY);
    /// What the list does when it is let go, by its axis.
    virtual void endOnX() { letGo(); }
    virtual void endOnY() { letGo(); }
    /// What it does when its rows have been rebuilt.
    virtual void checkBorder();

    double along(Point point) const { return path_ == ScrollAxis::SCROLL_Y ? point.y : point.x; }
    double along(Size size) const { return along(Point{size.width, size.height}); }
    void setListPosition(double position);
    void announceScroll() const { touchFun_(); }
    /// Gives the list a speed too small to be seen, so that its next frame looks at where it stands.
    void nudge();
    /// Measures the list, which sets how far it may go.
    void readContentSize();
    /// The position of the list at its far end, as last measured.
    double lowestPosition() const { return motion_.lowest(); }
    /// Stops the list, and leaves nothing for the end of the present touch to do.
    void takeOver();
    /// Runs endOnX() or endOnY(), unless that has been done for the latest touch.
    void endTouch();
    void endOnPath();

private:
    void onTouch(const TouchEvent& touch);
    /// Counts a move that has gone far enough from the last counted one, `cur`.
    void countMove(double& cur, double finger);
    void letGo();
    void blockWhileSpringing();
    void showEmptyNote();

    Ref<BaseChooser> chooser_;
    /// The window, which clips the list and in which it scrolls.
    double scrollWidth_;
    double scrollHeigh_;
    /// The list's size, read at every counted move and at the end of a touch.
    double maxWidth_ = 0;
    double maxHeight_ = 0;
    ScrollAxis path_;
    double offset_;
    ScrollMotion motion_;
    /// Where the options place the window, until init() puts it there.
    Point position_;
    Callback<> touchFun_;
    /// Where the finger was at its last counted move, in device pixels.
    double curX_ = 0;
    double curY_ = 0;
    double moveDis_ = 0;
    bool isEnd_ = false;
    bool blocked_ = false;
    Ref<DisplayObject> emptyNote_;
};

}
