#pragma once

#include "display/Touch.h"
#include "ui/primitives/ClippedSprite.h"

namespace veyra {

struct BaseScrollOptions {
    bool isClip = true;
    /// The content may be pulled beyond its ends, and settles back.
    bool springback = true;
    /// After a fling the content settles on a whole page.
    bool paging = false;
};

/// A free scroll area for any content, on both axes. The content follows the finger, a unit for each device pixel, and
/// is flung on at the release. Once the finger has wandered, the rows of a list in it take no tap from that touch.
class BaseScroll : public ClippedSprite, public Animatable {
public:
    /// The content has settled on a page, or after a release without speed.
    static constexpr EventType<> kMoveEnd{"scrollMoveend"};

    explicit BaseScroll(Size viewport, const BaseScrollOptions& options = {});

    QMSprite& container() const { return *container_; }
    template <class T>
    Ref<T> addItem(Ref<T> item) {
        return container_->addChild(std::move(item));
    }
    /// Takes the object out of the content, if it is there, without releasing it.
    template <class T>
    Ref<T> removeItem(Ref<T> item) {
        if (item && item->parent() == container_.get()) item->removeFromParent();
        return item;
    }
    /// Says how large the content is. Only an axis on which it is larger than the viewport scrolls.
    void changeContainerSize(Size size);

    /// Moves the content at once if the time is 0, and in 0.1 s for any other.
    void moveTo(Point position, double time = 0, Callback<> complete = {});

    void advanceTime(double seconds) override;

    /// Called whenever the content has moved.
    Callback<> touchFun;

protected:
    void init() override;

private:
    void onTouch(const TouchEvent& touch);
    void drag(Point travel);
    void letGo();
    void setRowsTouchable(bool touchable);
    void moveBy(Point step);
    void settle(Point position, bool announce);
    Point inRange(Point position) const;

    BaseScrollOptions options_;
    Size viewport_;
    Size content_;
    /// How far the content may move left and up.
    Point range_;
    Ref<QMSprite> container_;
    Point speed_;
    std::vector<Point> lastSpeeds_;
    /// Since the finger came down, in device pixels.
    Point travel_;
    bool touchStart_ = false;
};

}
