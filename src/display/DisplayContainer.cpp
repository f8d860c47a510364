/*
 * Keeps an ordered list of shared children, each with a raw pointer back to its container.
 * Insertion and removal change the list and that pointer first and only then call
 * updateStagePresence(), so listeners see a finished tree. Because those listeners may change the
 * tree again, loops that can reach them walk a copy of the list. Bounds, hit tests and drawing
 * recurse through the same list, drawing from the first child up and hit testing from the last one
 * down.
 */
#include "display/DisplayContainer.h"

#include <algorithm>

#include "display/Painter.h"
#include "support/Log.h"

namespace veyra {

// A child that somebody else holds outlives the container, so its pointers to parent and stage are
// cleared here. No event is sent.
DisplayContainer::~DisplayContainer() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        if (child->announcedStage_) child->forgetStage();
    }
}

// The copy of the child keeps it alive while it leaves its old parent.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void DisplayContainer::insertChild(Ref<DisplayObject> child, int index) {
    if (!child) return;
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == child.get()) return logWarning("The display object \"{}\" cannot hold itself", child->name());
    }

    // Listeners that hear the child leave or arrive may drop the last other reference to this
    // container.
    const auto self = refOf(this);
    if (child->parent_ != this) child->removeFromParent();
    // True for a child that was here already, and for one that a listener put here while it left
    // its old parent.
    if (child->parent_ == this) return setChildIndex(child.get(), index);
    // A listener that heard the child leave has put it somewhere else, and that later word holds.
    if (child->parent_) return;

    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    child->updateStagePresence();
}

void DisplayContainer::removeChild(const DisplayObject* child, bool dispose) {
    // For an object that is not a child the index is -1, which removeChildAt() turns into a null
    // result.
    removeChildAt(getChildIndex(child), dispose);
}

Ref<DisplayObject> DisplayContainer::removeChildAt(int index, bool dispose) {
    auto child = getChildAt(index);
    if (!child) return nullptr;
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    child->updateStagePresence();
    if (dispose) child->dispose();
    return child;
}

void DisplayContainer::removeChildren(int first, int last, bool dispose) {
    const auto self = refOf(this);
    // `end` is exclusive: with five children, first 1 and last 2 give end 3, so the children at 1
    // and 2 leave.
    const int end = last < 0 || last >= numChildren() ? numChildren() : last + 1;
    const std::vector leaving(children_.begin() + std::clamp(first, 0, end), children_.begin() + end);
    for (const auto& child : leaving) removeChild(child.get(), dispose);
}

void DisplayContainer::releaseChild() {
    const auto self = refOf(this);
    for (const auto& child : std::vector(children_)) {
        // A listener of an earlier child may have taken this one away already.
        if (child->parent_ != this) continue;
        removeChild(child.get());
        if (!child->livesOn()) child->release();
    }
}

Ref<DisplayObject> DisplayContainer::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index] : nullptr;
}

Ref<DisplayObject> DisplayContainer::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &DisplayObject::name);
    return found == children_.end() ? nullptr : *found;
}

int DisplayContainer::getChildIndex(const DisplayObject* child) const {
    const auto found = std::ranges::find_if(children_, [child](const auto& each) { return each.get() == child; });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void DisplayContainer::setChildIndex(const DisplayObject* child, int index) {
    const int current = getChildIndex(child);
    if (current < 0) return;
    auto moved = std::move(children_[current]);
    children_.erase(children_.begin() + current);
    // The index counts without the moved child: moving A to 2 in A, B, C leaves B, C, and
    // inserting at 2 gives B, C, A.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
}

// Climbs from the object to its ancestors, so the cost is its depth and not the size of this
// subtree.
bool DisplayContainer::contains(const DisplayObject* object) const {
    while (object && object != this) object = object->parent_;
    return object != nullptr;
}

// An insertion sort: it is stable, allocates nothing, and the children are nearly in order from the frame before.
void DisplayContainer::sortChildrenByY() {
    for (std::size_t next = 1; next < children_.size(); ++next) {
        for (auto i = next; i > 0 && children_[i]->y() < children_[i - 1]->y(); --i) {
            children_[i].swap(children_[i - 1]);
        }
    }
}

void DisplayContainer::dispose() {
    for (const auto& child : std::vector(children_)) child->dispose();
    DisplayObject::dispose();
}

void DisplayContainer::endLife() {
    // Leaving first lets the descendants hear of it while they are still attached; releaseChild()
    // then takes them out without a second event.
    removeFromParent();
    releaseChild();
    DisplayObject::endLife();
}

Rect DisplayContainer::boundsThrough(const Matrix& matrix) const {
    Rect bounds = matrix.apply(Rect{});
    // The child's own matrix applies first, then the one passed in.
    for (const auto& child : children_) bounds = enclose(bounds, child->boundsThrough(matrix * child->matrix()));
    return clipRect_ ? bounds.intersection(matrix.apply(*clipRect_)) : bounds;
}

DisplayObject* DisplayContainer::hitContent(Point local, HitMode mode) {
    if (clipRect_ && !clipRect_->contains(local)) return nullptr;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (auto* hit = (*child)->hitTestInParent(local, mode)) {
            // The group answers only where a descendant was hit, not in the gaps between them. Of
            // nested groups the outermost wins, as each replaces the result on the way up.
            return mode == HitMode::Touch && touchGroup_ ? this : hit;
        }
    }
    return nullptr;
}

void DisplayContainer::draw(Painter& painter, const Matrix& matrix, double alpha) const {
    if (!clipRect_) return drawChildren(painter, matrix, alpha);
    const Rect outer = painter.clip();
    // Intersecting means that a nested clip can only narrow the outer one, which is put back
    // afterwards for the siblings drawn next.
    painter.setClip(outer.intersection(matrix.apply(*clipRect_)));
    if (!painter.clip().empty()) drawChildren(painter, matrix, alpha);
    painter.setClip(outer);
}

void DisplayContainer::drawChildren(Painter& painter, const Matrix& matrix, double alpha) const {
    for (const auto& child : children_) {
        if (child->visible_ && child->alpha_ > 0) child->draw(painter, matrix * child->matrix(), alpha * child->alpha_);
    }
}

void DisplayContainer::forgetStage() {
    DisplayObject::forgetStage();
    for (const auto& child : children_) child->forgetStage();
}

void DisplayContainer::updateChildrenStagePresence() {
    // A child that a listener has moved meanwhile was told at that moment, so this call finds
    // nothing new for it.
    for (const auto& child : std::vector(children_)) child->updateStagePresence();
}

}
