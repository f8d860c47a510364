/*
 * Gives a list row its place, its layered elements and its touch handling. Elements are placed
 * from a cached origin and become children of the row as well as entries in a layer, so hit tests
 * on the row reach them while the chooser draws by layer. Touches arrive in the chooser's device
 * pixels, are converted to the row's own coordinates, and go to a phase hook only if they hit an
 * object. Clicks and redraw requests travel the other way, as events on the chooser.
 */
#include "ui/list/BaseView.h"

#include "support/Numbers.h"
#include "ui/Controls.h"
#include "ui/list/BaseChooser.h"

namespace veyra {

BaseView::BaseView(const RowSlot& slot) : slot_(slot) {
    setName("row" + std::to_string(slot.index));
}

Point BaseView::pos() const {
    // The origin is kept after the first call, so later changes to what initPos() reads don't move
    // the row.
    if (!placed_) {
        const Point exact = initPos();
        posX_ = toInt32(exact.x);
        posY_ = toInt32(exact.y);
        placed_ = true;
    }
    return {static_cast<double>(posX_), static_cast<double>(posY_)};
}

Point BaseView::gridPos(int columns, Point origin, Size pitch) const {
    if (pitch == Size{}) pitch = slot_.itemSize;
    const int line = index() / columns;
    return origin + Point{index() % columns * pitch.width, line * pitch.height};
}

Rect BaseView::fromPos(const Rect& box) const {
    const Point origin = pos() + box.origin();
    return {origin.x, origin.y, box.width, box.height};
}

void BaseView::addElement(const Ref<DisplayObject>& object) {
    if (!object) return;
    // A null object is dropped before this, though pushToLayer() has already opened its layer,
    // which keeps the numbering in step.
    if (layers_.empty()) pushEmptyLayers();
    layers_.back().push_back(addChild(object));
}

Ref<QMImage> BaseView::pushImage(std::string_view name, Point offset, const ImageOptions& options) {
    return pushToLayer(QMutils::getIMG(name, options), offset);
}

Ref<QMQuadText> BaseView::pushText(const Value& text, const Rect& box, const TextStyle& style) {
    return pushToLayer(addText(text, fromPos(box), style));
}

Ref<QMQuadText> BaseView::pushLabel(std::string_view textId, const Rect& box, const TextStyle& style) {
    return pushToLayer(addLabel(textId, fromPos(box), style));
}

Ref<QMBitmapText> BaseView::pushGlyphs(const Value& text, Point startPoint, const GlyphStyle& style) {
    return pushToLayer(addGlyphs(text, pos() + startPoint, style));
}

Matrix BaseView::globalMatrix() const {
    const auto chooser = parentChooser();
    return chooser && !parent() ? chooser->globalMatrix() : QMSprite::globalMatrix();
}

Point BaseView::toDesignArea(Point inRow) const {
    return DesignSpace::current().fromStage(localToGlobal(toPixels(inRow)));
}

std::optional<Point> BaseView::fromChooser(Point inChooser) const {
    // The elements of a layered row are drawn without the row's own transformation.
    const auto toRow = parent() ? matrix().inverted() : Matrix{};
    // A matrix without an inverse, such as a scale of 0, leaves the row unhittable.
    if (!toRow) return std::nullopt;
    return toRow->apply(inChooser);
}

DisplayObject* BaseView::hitInChooser(Point inChooser) {
    const auto local = fromChooser(inChooser);
    return local ? hitTest(*local, HitMode::Everything) : nullptr;
}

bool BaseView::checkhitTest(TouchPhase phase, Point inChooser) {
    const auto inRow = fromChooser(inChooser);
    if (!inRow) return false;
    const Point local = *inRow;
    auto* hit = hitTest(local, HitMode::Everything);
    if (!hit) {
        // A miss lets the row react, yet still returns false.
        doSomethings();
        return false;
    }

    const RowTouch touch{toUnits(local), hit, hitTest(local, HitMode::Touch)};
    if (phase == TouchPhase::Began) return beginEffect(touch);
    return phase == TouchPhase::Moved ? moveEffect(touch) : endEffect(touch);
}

void BaseView::dispatchClickEvent(int type) {
    if (const auto chooser = parentChooser()) {
        chooser->dispatchEvent(ChooserEvent::CHOOSER_EVENT, {.index = index(), .eventType = type});
    }
}

void BaseView::dispatchRefreshEvent(int layer) {
    if (const auto chooser = parentChooser()) {
        chooser->dispatchEvent(ChooserEvent::REFRESH_EVENT, {.index = index(), .eventType = layer});
    }
}

}
