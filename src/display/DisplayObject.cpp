/*
 * Holds an object's placement and its link to the tree. Setters only mark the matrix stale, and
 * matrix() rebuilds it when it is next asked for; global matrices and hit tests are built on that.
 * Entering and leaving the stage is judged against announcedStage_, the stage that the object was
 * last told of.
 */
#include "display/DisplayObject.h"

#include "display/Stage.h"
#include "support/Numbers.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

/// Every display object holds a share of the one census, so the number of its owners counts them.
class Census : public Object {};

}

DisplayObject::DisplayObject() : census_(refOf(&singleton<Census>())) {}

long DisplayObject::liveCount() {
    return singleton<Census>().weak_from_this().use_count() - 1;
}

void DisplayObject::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void DisplayObject::setPivot(Point pivot) {
    setPivotX(pivot.x);
    setPivotY(pivot.y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setWidth(double width) {
    // At scale 1 width() reads the unscaled size: content 50 wide at scale 3, set to 100, reads 50
    // and ends at scale 2. A mirrored object loses its mirroring.
    setScaleX(1);
    if (const double unscaled = this->width(); unscaled != 0) setScaleX(width / unscaled);
}

void DisplayObject::setHeight(double height) {
    setScaleY(1);
    if (const double unscaled = this->height(); unscaled != 0) setScaleY(height / unscaled);
}

void DisplayObject::setSize(Size size) {
    setWidth(size.width);
    setHeight(size.height);
}

void DisplayObject::setAlpha(double alpha) {
    // NaN fails the comparison and becomes 0, as negative values do.
    alpha_ = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

Stage* DisplayObject::stage() {
    DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Stage*>(top);
}

void DisplayObject::removeFromParent(bool dispose) {
    // The parent may hold the last reference, and dispose() still has to run after it lets go.
    const auto self = refOf(this);
    if (parent_) parent_->removeChild(this);
    if (dispose) this->dispose();
}

void DisplayObject::dispose() {
    removeEventListeners();
}

void DisplayObject::release() {
    const auto self = refOf(this);
    onRelease();
    endLife();
}

void DisplayObject::endLife() {
    // Listeners are dropped only after the object has left, so they still hear kRemovedFromStage.
    removeFromParent(true);
    cancelCallbacks();
}

const Matrix& DisplayObject::matrix() const {
    if (std::exchange(matrixStale_, false)) {
        matrix_ = Matrix::of(position_, scale_, rotation_, pivot_);
        // The second line keeps the pivot in place: with slope 0.5 and pivot x 10, a point at x 10
        // gains 5 and loses 5, while one at x 14 ends 2 lower.
        matrix_.b += shearY_;
        matrix_.ty -= shearY_ * pivot_.x;
    }
    return matrix_;
}

Matrix DisplayObject::globalMatrix() const {
    return parent_ ? parent_->globalMatrix() * matrix() : matrix();
}

Point DisplayObject::globalToLocal(Point global) const {
    const auto inverse = globalMatrix().inverted();
    return inverse ? inverse->apply(global) : Point{kNaN, kNaN};
}

DisplayObject* DisplayObject::hitTest(Point local, HitMode mode) {
    // Checked before the content, so a hidden or untouchable container shields its whole subtree
    // from touches.
    if (mode == HitMode::Touch && !(visible_ && touchable_)) return nullptr;
    return hitContent(local, mode);
}

DisplayObject* DisplayObject::hitTestInParent(Point point, HitMode mode) {
    const auto inverse = matrix().inverted();
    return inverse ? hitTest(inverse->apply(point), mode) : nullptr;
}

DisplayObject* DisplayObject::hitContent(Point local, HitMode) {
    return localBounds().contains(local) ? this : nullptr;
}

// Listeners rebuild the tree while the news travels down it. Comparing with what each object was last told makes the
// two events alternate strictly, whatever they do.
void DisplayObject::updateStagePresence() {
    // Reads what the parent was told, not the top of the tree, so a child never hears of a stage
    // before its parent.
    Stage* const stage = parent_ ? parent_->announcedStage_ : nullptr;
    if (stage == announcedStage_) return;
    // Stored before the event goes out, so that a nested call from a listener compares with the
    // new value.
    Stage* const former = std::exchange(announcedStage_, stage);
    dispatchEvent(stage ? kAddedToStage : kRemovedFromStage, {.stage = stage ? stage : former});
    updateChildrenStagePresence();
}

}
