#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "display/DisplayObject.h"

namespace veyra {

/// Owns display objects and draws them, the first at the bottom. Null children and wrong indices are harmless.
class DisplayContainer : public DisplayObject {
public:
    ~DisplayContainer() override;

    /// Puts the child on top, taking it from any other parent, and gives it back.
    template <class T>
    Ref<T> addChild(Ref<T> child) {
        insertChild(child, numChildren());
        return child;
    }

    /// The same, at a position in the child's own unit.
    template <class T>
    Ref<T> addChild(Ref<T> child, Point position) {
        if (child) child->setPosition(position);
        return addChild(std::move(child));
    }

    template <class T>
    Ref<T> addChildAt(Ref<T> child, int index) {
        insertChild(child, index);
        return child;
    }

    /// Does nothing if the object is not a child.
    void removeChild(const DisplayObject* child, bool dispose = false);
    void removeChild(const Ref<const DisplayObject>& child, bool dispose = false) { removeChild(child.get(), dispose); }
    Ref<DisplayObject> removeChildAt(int index, bool dispose = false);
    /// Removes the children from `first` to `last`, both included; a negative `last` is the top one.
    void removeChildren(int first = 0, int last = -1, bool dispose = false);
    /// Removes every child, from the bottom up, and releases it; one that lives on is only taken out.
    void releaseChild();

    /// Walk a copy if the loop may add or remove children.
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    Ref<DisplayObject> getChildAt(int index) const;
    Ref<DisplayObject> getChildByName(std::string_view name) const;
    /// -1 if the object is not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    /// Whether the object is this container or any descendant.
    bool contains(const DisplayObject* object) const;
    bool contains(const Ref<const DisplayObject>& object) const { return contains(object.get()); }
    /// Orders the children so that the lower on the screen covers the higher; equal ones keep their order.
    void sortChildrenByY();

    /// Limits drawing, hit tests and bounds to a rectangle of the container's own coordinates, in device pixels.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> rect) { clipRect_ = rect; }

    /// A touch on any descendant of a touch group has the group as its target.
    bool touchGroup() const { return touchGroup_; }
    void setTouchGroup(bool group) { touchGroup_ = group; }

    void dispose() override;
    Rect boundsThrough(const Matrix& matrix) const override;
    void draw(Painter& painter, const Matrix& matrix, double alpha) const override;

protected:
    /// Every way of adding a child ends here. One that is a child already only moves, and hears of nothing.
    virtual void insertChild(Ref<DisplayObject> child, int index);
    DisplayObject* hitContent(Point local, HitMode mode) override;
    void endLife() override;

private:
    void updateChildrenStagePresence() override;
    void forgetStage() override;
    void drawChildren(Painter& painter, const Matrix& matrix, double alpha) const;

    std::vector<Ref<DisplayObject>> children_;
    std::optional<Rect> clipRect_;
    bool touchGroup_ = false;
};

}
