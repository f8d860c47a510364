#include "ui/list/BaseChooser.h"

#include "ui/assets/QMAssetManager.h"
#include "ui/primitives/QMQuadBatch.h"

namespace veyra {

void BaseChooser::init() {
    setTouchGroup(true);
    buildRows();
    addEventListener(kTouch, this, &BaseChooser::onTouch);
    addEventListener(ChooserEvent::REFRESH_EVENT, this, [this](const ChooserEvent& event) {
        event.eventType < 0 ? setPage() : setPageAt(event.eventType);
    });
    // The layers hold copies of the rows' texts, which don't follow a text that sets glyphs of a page come late.
    QMGame::assetManager().textsSetAgain.connect(this, [this] {
        if (!batches_.empty()) setPage();
    });
}

void BaseChooser::setBackground(const Ref<DisplayObject>& background) {
    background_ = background;
    addChildAt(background, 0);
    measuredSize_ = size();
}

void BaseChooser::refresh() {
    releaseRows();
    const auto background = background_.lock();
    for (const auto& child : std::vector(children())) {
        if (child != background) removeChild(child.get());
    }
    buildRows();
    dispatchEventWith(kRefreshed);
}

const std::vector<Ref<BaseView>>& BaseChooser::views() const {
    buildRemainingRows();
    return views_;
}

void BaseChooser::setWindow(double length, bool vertical) {
    window_ = std::max(length, 0.0);
    vertical_ = vertical;
}

void BaseChooser::buildRows() {
    rowsToBuild_ = entryCount();
    // The rows of a later page lie where those of the first do, so a list with pages has them all at once.
    const bool all = window_ == 0 || pageCount_ > 0;
    while (building() && (all || views_.empty() || !reachesPastWindow(*views_.back()))) addRow();
    const int layers = views_.empty() ? 0 : views_.front()->layerCount();
    for (int layer = 0; layer < layers; ++layer) batches_.push_back(addChild(make<QMQuadBatch>()));
    setPage();
    if (!building()) return;
    rowsPerFrame_ = views_.size();
    building_ = QMGame::juggler().everyTick(this, [this](double) { buildMore(rowsPerFrame_); });
}

void BaseChooser::addRow() {
    const auto entry = static_cast<int>(views_.size());
    views_.push_back(makeRow(entry, {pageCount_ > 0 ? entry % pageCount_ : entry, itemSize_, refOf(this)}));
}

void BaseChooser::setPageCount(int pageCount) {
    pageCount_ = std::max(pageCount, 0);
    const int entries = static_cast<int>(entryCount());
    totalPage_ = pageCount_ > 0 ? (entries + pageCount_ - 1) / pageCount_ : 1;
    releaseRows();
    buildRows();
}

std::span<const Ref<BaseView>> BaseChooser::pageRows() const {
    const std::span<const Ref<BaseView>> all = views_;
    if (pageCount_ <= 0) return all;
    const auto first = std::min(static_cast<std::size_t>(std::max(curPage_, 0)) * pageCount_, all.size());
    return all.subspan(first, std::min<std::size_t>(pageCount_, all.size() - first));
}

bool BaseChooser::reachesPastWindow(const BaseView& row) const {
    const Point start = row.pos() + (vertical_ ? Point{0, y()} : Point{x(), 0});
    return (vertical_ ? start.y : start.x) >= window_;
}

void BaseChooser::buildMore(std::size_t count) {
    const std::size_t first = views_.size();
    while (building() && views_.size() - first < count) addRow();
    for (std::size_t index = first; index < views_.size(); ++index) {
        const auto& row = views_[index];
        if (batches_.empty()) addChild(row);
        for (int layer = 0; layer < layerCount() && layer < row->layerCount(); ++layer) {
            for (const auto& element : row->layers()[layer]) batches_[layer]->addObject(element.get());
        }
    }
    measuredSize_ = size();
    if (!building()) building_.cancel();
}

void BaseChooser::buildRemainingRows() const {
    // Building what is asked for changes nothing that the caller could have seen.
    if (building()) const_cast<BaseChooser*>(this)->buildMore(rowsToBuild_);
}

void BaseChooser::releaseRows() {
    building_.cancel();
    rowsToBuild_ = 0;
    for (const auto& batch : std::exchange(batches_, {})) batch->release();
    for (const auto& row : std::exchange(views_, {})) row->release();
}

void BaseChooser::setPage() {
    for (int layer = 0; layer < layerCount(); ++layer) setPageAt(layer);
    // Rows that draw themselves come back on top, in their order, over anything added to the list since.
    if (batches_.empty()) {
        for (const auto& row : std::vector(views_)) addChild(row);
    }
    measuredSize_ = size();
}

void BaseChooser::setPageAt(int layer) {
    if (layer < 0 || layer >= layerCount()) return;
    auto& batch = *batches_[layer];
    batch.reset();
    // Hidden while no row has anything in the layer.
    batch.setVisible(false);
    for (const auto& row : pageRows()) {
        if (layer >= row->layerCount()) continue;
        for (const auto& element : row->layers()[layer]) {
            if (!element) continue;
            batch.addObject(element.get());
            batch.setVisible(true);
        }
    }
    dispatchEventWith(init_complete_event);
}

double BaseChooser::chooserWidth() const {
    buildRemainingRows();
    return builtSize().width;
}

double BaseChooser::chooserHeight() const {
    buildRemainingRows();
    return builtSize().height;
}

Size BaseChooser::builtSize() const {
    return {fixedSize_.width != 0 ? fixedSize_.width : measuredSize_.width,
            fixedSize_.height != 0 ? fixedSize_.height : measuredSize_.height};
}

void BaseChooser::setItemTouchable(bool touchable) {
    if (!std::exchange(itemTouchable_, touchable) || touchable) return;
    for (const auto& row : views_) row->allBtnUp();
    setPage();
}

void BaseChooser::onTouch(const TouchEvent& touch) {
    buildRemainingRows();
    if (itemTouchable_) {
        const Point point = touch.positionIn(*this);
        // A row's action may rebuild the list; the copy keeps that row alive until it returns. The rows of other
        // pages lie under those on show, unseen, so they are not offered the touch.
        const auto rows = pageRows();
        for (const auto& row : std::vector(rows.begin(), rows.end())) {
            if (row->checkhitTest(touch.phase, point)) break;
        }
    }
    if (touch.ended()) onChooserTouchEnd(touch);
}

void BaseChooser::onRelease() {
    releaseRows();
    // The background is its giver's: it only leaves the list.
    if (const auto background = background_.lock(); background && background->parent() == this) {
        removeChild(background.get());
    }
    QMSprite::onRelease();
}

}
