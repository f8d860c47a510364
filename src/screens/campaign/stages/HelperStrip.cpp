/*
 * Lays out a stage's helpers for hire and keeps track of the one chosen. A tap goes through
 * onCellTap(), which may turn it down, and is then announced on the list; the strip hears its own
 * event in helperHandler() and toggles the choice. With a free helper, judgeFree() chooses it
 * directly and never adds that listener, so later taps can't change it. The choice is held as a
 * pointer into helperList_, and the marks and the clip follow from it.
 */
#include "screens/campaign/stages/HelperStrip.h"

#include <algorithm>
#include <utility>

#include "model/DataCheck.h"
#include "model/DataLibrary.h"
#include "screens/common/RowIcons.h"
#include "ui/Lists.h"

namespace veyra {
namespace {

constexpr double kCellHeight = 130;
constexpr double kIconY = 48;
// From the centre of the icon.
constexpr Point kMarkOffset{30, -30};
constexpr Point kCurrencyOffset{-28, 63};
constexpr Rect kPriceBox{-10, 48, 58, 30};
constexpr Rect kFreeBox{-45, 48, 90, 30};
constexpr double kCurrencyScale = 0.75;

// No price at all and a price of zero or less both count as free.
bool isFree(const Ref<HeroModel>& hero) {
    return !hero->hireCost || hero->hireCost->count <= 0;
}

}

void PveHelperView::select(bool selected) {
    mark_->setVisible(selected);
}

Point PveHelperView::initPos() const {
    // Centres the icon in its cell: at a pitch of 100, the cell with index 2 has its origin at x =
    // 250.
    return {(index() + 0.5) * itemWidth(), kIconY};
}

void PveHelperView::init() {
    addIcon(*this, *config, {}, {.tfVisible = false});
    if (isFree(config)) {
        pushEmptyLayers();
        pushLabel("free", kFreeBox, {.size = 22, .color = 0x8CF06A, .stroke = true});
    } else {
        pushImage("smallIcon_" + config->hireCost->id, kCurrencyOffset, {.isRePivot = true, .scale = kCurrencyScale});
        pushText(config->hireCost->count, kPriceBox, {.size = 22, .hAlign = HAlign::Left, .stroke = true});
    }
    mark_ = pushImage("chooseHelper", kMarkOffset, {.isRePivot = true});
    select(false);
    onRowTap([this] { dispatchClickEvent(); });
}

HelperStrip::HelperStrip(const std::vector<std::string>& heroIds, double pitch, Hiring hiring,
                         EventType<HelperPick> selectHelper, std::string_view cellsName, MakeCell makeCell)
    : heroIds_(heroIds),
      pitch_(pitch),
      hiring_(hiring),
      selectHelper_(selectHelper),
      cellsName_(cellsName),
      makeCell_(std::move(makeCell)) {
    for (const auto& id : heroIds_) helperList_.push_back(make<HeroModel>(id));
}

void HelperStrip::reloadModels() {
    // The choice is compared by pointer, so its place is noted before the models are replaced; the
    // old pointer would match none of the new ones.
    const auto chosen = std::ranges::find(helperList_, curHelper_);
    const auto place = curHelper_ && chosen != helperList_.end() ? chosen - helperList_.begin() : -1;
    helperList_.clear();
    for (const auto& id : heroIds_) helperList_.push_back(make<HeroModel>(id));
    curHelper_ = place >= 0 ? helperList_[place] : nullptr;
}

void HelperStrip::setClipLayer(const Ref<QMSprite>& layer) {
    clipLayer_ = layer;
    if (!halo_ || !layer) return;
    // The clip moves from the strip's coordinates to those of the strip's parent, which the layer
    // shares, so adding the strip's position keeps it where it was on screen.
    halo_->setPosition(halo_->position() + position());
    layer->addChild(halo_);
}

std::string HelperStrip::chosenId() const {
    return curHelper_ ? curHelper_->hid : "";
}

void HelperStrip::init() {
    // The row is centred on the strip's origin: three heroes at a pitch of 120 make 360, so the
    // cells start at x = -180.
    const double width = pitch_ * static_cast<double>(helperList_.size());
    const Size cell{pitch_, kCellHeight};
    cells_ = addChild(
        makeCell_ ? make<Chooser<PveHelperView>>(cell, helperList_, Chooser<PveHelperView>::MakeRowWith{makeCell_})
                  : make<Chooser<PveHelperView>>(cell, helperList_),
        {-width / 2, 0});
    cells_->setName(cellsName_);
    // Only the index is used, because the list may still hold models from before reloadModels().
    cells_->onClick(this, [this](const Ref<HeroModel>&, const ChooserEvent& event) { onCellTap(event.index); });
    judgeFree();
}

void HelperStrip::onRelease() {
    if (cells_) cells_->removeEventListener(selectHelper_, this);
    if (const auto halo = std::exchange(halo_, nullptr)) {
        halo->stop();
        halo->release();
    }
    QMSprite::onRelease();
}

void HelperStrip::judgeFree() {
    const auto free = std::ranges::find_if(helperList_, isFree);
    fixed_ = free != helperList_.end();
    // A free helper stays chosen: the list doesn't hear choices then.
    if (fixed_) return toggle(static_cast<int>(free - helperList_.begin()));
    cells_->addEventListener(selectHelper_, this, &HelperStrip::helperHandler);
}

void HelperStrip::onCellTap(int index) {
    const auto& hero = helperList_[index];
    const bool checked = hiring_ == Hiring::Checked;
    // The free test comes first, since a free hero may have no hireCost to read.
    if (checked && (isFree(hero) ||
                    !DataLibrary::instance().checkItemEnough(hero->hireCost->id, hero->hireCost->count, DataCheck())))
        return;
    cells_->dispatchEvent(selectHelper_, {.index = index});
    // The guide is told after the event, when the strip has already taken up the new choice.
    if (checked) NewbeeManager::raise();
}

void HelperStrip::helperHandler(const HelperPick& pick) {
    toggle(pick.index);
}

void HelperStrip::toggle(int index) {
    const auto& hero = helperList_[index];
    // A second tap on the chosen helper clears the choice, while a tap on another moves it there
    // in one step.
    curHelper_ = curHelper_ == hero ? nullptr : hero;
    for (const auto& cell : cells_->rows()) cell->select(curHelper_ && cell->index() == index);
    cells_->setPage();

    // The old clip goes in either case, so there is never more than one; without a choice none is
    // made.
    if (const auto old = std::exchange(halo_, nullptr)) old->release();
    if (!curHelper_) return;
    const Point onStrip = cells_->position() + cells_->row(index)->pos();
    // In the clip layer the strip's own position has to be added, as that layer lies beside the
    // strip and not inside it.
    halo_ = clipLayer_ ? clipLayer_->addClip("UIxiaogu", position() + onStrip, {.isRePivot = true})
                       : addClip("UIxiaogu", onStrip, {.isRePivot = true});
    halo_->setTouchable(false);
}

}
