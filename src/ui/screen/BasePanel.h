#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The slide animation of a panel. Before each show and each hide the panel registers its pieces, which then slide in
/// from the edges of the design area or out to them. With nothing registered the animation ends inside the call.
class BasePanel : public QMSprite {
public:
    virtual void showNotify();
    /// The panel takes no touches until the animation has ended.
    virtual void hideNotify();

protected:
    /// Registers the pieces that come and go in the same way, for either direction.
    virtual void registeAnimation() {}
    virtual void registeShowAnimation() { registeAnimation(); }
    virtual void registeHideAnimation() { registeAnimation(); }
    virtual void onShowComplete() {}
    virtual void onHideComplete() {}

    void addToRight(const Ref<DisplayObject>& piece, Transition transition = Transition::EaseOut);
    void addToLeft(const Ref<DisplayObject>& piece, Transition transition = Transition::EaseOut);
    void addToTop(const Ref<DisplayObject>& piece, Transition transition = Transition::EaseInOutBack);
    void addToButtom(const Ref<DisplayObject>& piece, Transition transition = Transition::EaseInOutBack);
    /// Grows out of the bottom right corner. The piece is at scale 0 from this call on.
    void smallToBig(const Ref<DisplayObject>& piece, Transition transition = Transition::EaseOut);
    /// The panel's own animation. It is called when the slides start, and counts as done `animation_extend_time`
    /// later, which it may set. A function that is registered already is ignored: the same function pointer, or a
    /// closure of the same lambda, whatever it captures.
    void addToExtension(std::function<void()> function);

    /// In seconds.
    double animation_excute_time = 0.3;
    double animation_extend_time = 0;
    double animation_x_offset = kDesignSize.width;
    double animation_y_offset = kDesignSize.height;

private:
    enum class Direction { In, Out };
    /// In the order in which the slides start.
    enum class Slide { Bottom, Top, Right, Left, Small };

    struct Piece {
        WeakRef<DisplayObject> object;
        Slide slide;
        Transition transition;
    };

    struct Run;

    void addPiece(const Ref<DisplayObject>& object, Slide slide, Transition transition);
    void animate(Direction direction);
    void slide(DisplayObject& object, const Piece& piece, Direction direction);
    Point offstagePosition(Point place, Slide slide) const;
    void countDown(Run& run);

    std::vector<Piece> pieces_;
    std::vector<std::function<void()>> extensions_;
    std::vector<JobHandle> slides_;
    int latestRun_ = 0;
};

}
