#include "ui/list/BaseChooser.h"

#include "ui/primitives/QMQuadBatch.h"

namespace veyra {

void BaseChooser::init() {
    setTouchGroup(true);
    buildRows();
    addEventListener(kTouch, this, &BaseChooser::onTouch);
}

void BaseChooser::setBackground(const Ref<DisplayObject>& background) {
    addChildAt(background, 0);
    measuredSize_ = size();
}

void BaseChooser::refresh() {
    releaseRows();
    buildRows();
    dispatchEventWith(kRefreshed);
}

void BaseChooser::buildRows() {
    for (std::size_t index = 0; index < entryCount(); ++index) {
        views_.push_back(makeRow({static_cast<int>(index), itemSize_, refOf(this)}));
    }
    const int layers = views_.empty() ? 0 : views_.front()->layerCount();
    for (int layer = 0; layer < layers; ++layer) batches_.push_back(addChild(make<QMQuadBatch>()));
    if (layers == 0) {
        for (const auto& row : views_) addChild(row);
    }
    setPage();
}

void BaseChooser::releaseRows() {
    for (const auto& batch : std::exchange(batches_, {})) batch->release();
    for (const auto& row : std::exchange(views_, {})) row->release();
}

void BaseChooser::setPage() {
    for (int layer = 0; layer < layerCount(); ++layer) setPageAt(layer);
    measuredSize_ = size();
}

void BaseChooser::setPageAt(int layer) {
    if (layer < 0 || layer >= layerCount()) return;
    auto& batch = *batches_[layer];
    batch.reset();
    for (const auto& row : views_) {
        if (layer >= row->layerCount()) continue;
        for (const auto& element : row->layers()[layer]) batch.addObject(element.get());
    }
    dispatchEventWith(init_complete_event);
}

Size BaseChooser::chooserSize() const {
    return {fixedSize_.width != 0 ? fixedSize_.width : measuredSize_.width,
            fixedSize_.height != 0 ? fixedSize_.height : measuredSize_.height};
}

void BaseChooser::setItemTouchable(bool touchable) {
    if (!std::exchange(itemTouchable_, touchable) || touchable) return;
    for (const auto& row : views_) row->allBtnUp();
    setPage();
}

void BaseChooser::onTouch(const TouchEvent& touch) {
    if (itemTouchable_) {
        const Point point = touch.positionIn(*this);
        // A row's action may rebuild the list; the copy keeps that row alive until it returns.
        for (const auto& row : std::vector(views_)) {
            if (row->checkhitTest(touch.phase, point)) break;
        }
    }
    if (touch.ended()) onChooserTouchEnd(touch);
}

void BaseChooser::release() {
    releaseRows();
    QMSprite::release();
}

}
