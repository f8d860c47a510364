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

    /// The damping of drag steps beyond the ends, and the brake of a fling that has reached them.
    static constexpr double springbackRate = 0.2;
    double scroll_width() const { return scroll_width_; }
    double scroll_height() const { return scroll_height_; }
    double container_width() const { return container_width_; }
    double container_height() const { return container_height_; }
    /// How far the content may move left and up.
    double max_width() const { return max_width_; }
    double max_height() const { return max_height_; }
    /// Whether the content may go beyond its ends and settle back, and whether it settles on whole pages.
    bool springback() const { return options_.springback; }
    bool paging() const { return options_.paging; }
    double speedX() const { return speedX_; }
    double speedY() const { return speedY_; }
    /// The speeds of the last five moves, the latest last.
    const std::vector<double>& speedXArr() const { return speedXArr_; }
    const std::vector<double>& speedYArr() const { return speedYArr_; }
    /// Whether a finger is down, and where it last was.
    bool touchStart() const { return touchStart_; }
    Point touchPos() const { return touchPos_; }

protected:
    void init() override;

private:
    void onTouch(const TouchEvent& touch);
    void drag(Point travel);
    Point speed() const { return {speedX_, speedY_}; }
    void setSpeed(Point speed);
    void letGo();
    void setRowsTouchable(bool touchable);
    void moveBy(Point step);
    void settle(Point position, bool announce);
    Point inRange(Point position) const;

    BaseScrollOptions options_;
    double scroll_width_;
    double scroll_height_;
    double container_width_;
    double container_height_;
    /// How far the content may move left and up.
    double max_width_ = 0;
    double max_height_ = 0;
    Ref<QMSprite> container_;
    double speedX_ = 0;
    double speedY_ = 0;
    /// The speeds at the last five moves, for the fling.
    std::vector<double> speedXArr_;
    std::vector<double> speedYArr_;
    /// Since the finger came down, in device pixels.
    Point travel_;
    bool touchStart_ = false;
    /// Where the finger was at the last touch event, in device pixels.
    Point touchPos_;
};

}
