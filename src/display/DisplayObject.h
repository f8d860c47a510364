#pragma once

#include <string>

#include "display/Matrix.h"
#include "platform/Tween.h"
#include "support/EventDispatcher.h"

namespace veyra {

class DisplayContainer;
class Painter;
class Stage;

/// Tells an object, and then each of its descendants, that it has just entered or left the stage.
struct StageEvent : Event {
    Stage* stage = nullptr;
};

inline constexpr EventType<StageEvent> kAddedToStage{"addedToStage"};
inline constexpr EventType<StageEvent> kRemovedFromStage{"removedFromStage"};

enum class HitMode {
    Everything,  ///< Hidden and untouchable objects count too.
    Touch,       ///< As a finger finds it: only what is visible and touchable, and a touch group as one object.
};

/// Anything in the display list. It is kept in device pixels; a subclass may override the accessors to speak another
/// unit, which matrices, bounds, hit tests and point conversions know nothing of.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();

    /// How many display objects exist, for finding leaks.
    static long liveCount();

    virtual double x() const { return position_.x; }
    virtual double y() const { return position_.y; }
    virtual void setX(double x) { change(position_.x, x); }
    virtual void setY(double y) { change(position_.y, y); }
    Point position() const { return {x(), y()}; }
    void setPosition(Point position);

    /// The point of the object that lies at its position, and about which it scales and turns.
    virtual double pivotX() const { return pivot_.x; }
    virtual double pivotY() const { return pivot_.y; }
    virtual void setPivotX(double x) { change(pivot_.x, x); }
    virtual void setPivotY(double y) { change(pivot_.y, y); }
    void setPivot(Point pivot);

    /// A negative scale mirrors.
    virtual double scaleX() const { return scale_.x; }
    virtual double scaleY() const { return scale_.y; }
    virtual void setScaleX(double scale) { change(scale_.x, scale); }
    virtual void setScaleY(double scale) { change(scale_.y, scale); }
    void setScale(double scale);

    /// In radians, clockwise.
    virtual double rotation() const { return rotation_; }
    virtual void setRotation(double rotation) { change(rotation_, rotation); }

    /// Slants the object about its pivot: a point moves down by this much for each unit that it lies to the right.
    void setShearY(double slope) { change(shearY_, slope); }

    /// The size of the bounds in the parent.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    Size size() const { return {width(), height()}; }
    /// Scales the object so that width() reads this value, in whatever unit that is. What has no width keeps scale 1.
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(Size size);

    /// From 0 to 1, multiplied down the tree. An object at alpha 0 still takes touches.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool touchable() const { return touchable_; }
    virtual void setTouchable(bool touchable) { touchable_ = touchable; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    DisplayContainer* parent() const { return parent_; }
    /// Null while the object is not on a stage.
    Stage* stage();
    /// This destroys an object that nobody else holds, so it is the last thing that one of its methods does.
    void removeFromParent(bool dispose = false);

    /// Drops every listener of this object and of its descendants. It can still be shown afterwards.
    virtual void dispose();
    /// Ends the object's life on the screen: onRelease() lets go of what the object holds of its own, then it leaves
    /// its parent, its own tweens, timers and callbacks end, it is disposed, and a container releases its children.
    /// No override can skip that part. It may come twice.
    void release();
    /// Whether the object is shared by screens and outlives them: a container that is released only takes it out.
    virtual bool livesOn() const { return false; }

    /// From this object's coordinates to its parent's.
    const Matrix& matrix() const;
    /// From this object's coordinates to those of the stage, or of the top of its tree.
    virtual Matrix globalMatrix() const;
    Point localToGlobal(Point local) const { return globalMatrix().apply(local); }
    /// An object at scale 0 has no points: the result is then NaN, which hits nothing.
    Point globalToLocal(Point global) const;

    /// The rectangle around the object in its parent. Hidden children count; a clip rectangle cuts it.
    Rect bounds() const { return boundsThrough(matrix()); }
    Rect localBounds() const { return boundsThrough({}); }
    Rect globalBounds() const { return boundsThrough(globalMatrix()); }
    /// The rectangle around the object's content once it is transformed by the matrix.
    virtual Rect boundsThrough(const Matrix& matrix) const = 0;

    /// The topmost object at a point of this object's own coordinates, or null. It works off the stage too.
    DisplayObject* hitTest(Point local, HitMode mode = HitMode::Everything);
    /// The same for a point of the parent's coordinates.
    DisplayObject* hitTestInParent(Point point, HitMode mode = HitMode::Everything);

    /// Draws the content; `matrix` and `alpha` already include this object's own. It must not change the tree.
    virtual void draw(Painter& painter, const Matrix& matrix, double alpha) const = 0;

protected:
    /// What hitTest() finds once this object itself qualifies: by default this object, anywhere in its bounds.
    virtual DisplayObject* hitContent(Point local, HitMode mode);

    /// The first step of release(), for what the object holds beyond its children. An override calls its base's.
    virtual void onRelease() {}
    /// The work of release() that each kind of display object needs; a kind that adds to it calls its base's.
    virtual void endLife();

private:
    friend class DisplayContainer;
    friend class Stage;

    void change(double& field, double value) {
        field = value;
        matrixStale_ = true;
    }

    /// Announces it if the object has entered or left the stage since it was last told.
    void updateStagePresence();
    virtual void updateChildrenStagePresence() {}
    /// For what outlives its stage: there is nobody left to name in an event.
    virtual void forgetStage() { announcedStage_ = nullptr; }

    Point position_;
    Point pivot_;
    Point scale_{1, 1};
    double rotation_ = 0;
    double shearY_ = 0;
    double alpha_ = 1;
    mutable Matrix matrix_;
    mutable bool matrixStale_ = false;
    bool visible_ = true;
    bool touchable_ = true;
    Stage* announcedStage_ = nullptr;
    DisplayContainer* parent_ = nullptr;
    std::string name_;
    Ref<const Object> census_;
};

/// What a tween can move: `clock.tween(box, 0.3).to(prop::y, 200).to(prop::alpha, 0)`.
namespace prop {
inline constexpr Property x{&DisplayObject::x, &DisplayObject::setX};
inline constexpr Property y{&DisplayObject::y, &DisplayObject::setY};
inline constexpr Property scaleX{&DisplayObject::scaleX, &DisplayObject::setScaleX};
inline constexpr Property scaleY{&DisplayObject::scaleY, &DisplayObject::setScaleY};
/// Both scales at once, starting from the horizontal one.
inline constexpr Property scale{&DisplayObject::scaleX, &DisplayObject::setScale};
inline constexpr Property rotation{&DisplayObject::rotation, &DisplayObject::setRotation};
inline constexpr Property alpha{&DisplayObject::alpha, &DisplayObject::setAlpha};
}

}
