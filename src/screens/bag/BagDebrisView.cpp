/*
 * Lays out one section of fragments as a list row: the divider, the icons, then the counters over
 * them. init() fills the row's vectors so that one position means the same fragment in each, and
 * calCount() decides by debrisSortType whether a tap opens the popup or announces COMP_DEBRIS on
 * the list. The sections pass their vertical place on through an offset in StaticLibrary, so they
 * have to be built in index order.
 */
#include "screens/bag/BagDebrisView.h"

#include <fmt/core.h>

#include "model/StaticLibrary.h"
#include "screens/bag/StuffInfoPop.h"
#include "screens/common/Icons.h"
#include "ui/Controls.h"
#include "ui/list/BaseChooser.h"
#include "ui/primitives/ChangeFlashing.h"

namespace veyra {
namespace {

constexpr int kColumns = 5;
constexpr double kDividerX = 320;
constexpr double kDividerDrop = 20;
constexpr double kDividerHeight = 40;
constexpr Point kFirstIcon{120, 50};
constexpr double kPitch = 100;
constexpr double kSectionGap = 20;
constexpr double kCounterDrop = 30;
/// How often the list copies its rows again, so that the counters' fades move.
constexpr double kPulseSeconds = 0.02;

using SortType = ItemModel::DebrisSortType;

}

void BagDebrisView::init() {
    // Held by reference, because the value outlives this row: a section starts where the one
    // before it ended, and the end of init() writes the next start back.
    auto& offset = StaticLibrary::instance().BagDebrisView_TempY;
    const auto divider = pushImage(fmt::format("debris_sepLine_{}", config.kind), {kDividerX, offset + kDividerDrop},
                                   {.isRePivot = true});
    offset += kDividerHeight;

    // The icons of all fragments make one layer, and their counters the next, over those of the other section too.
    pushEmptyLayers();
    double lastRow = offset;
    for (int position = 0; position < std::ssize(config.items); ++position) {
        const auto& item = config.items[position];
        const Point at{kFirstIcon.x + kPitch * (position % kColumns),
                       kFirstIcon.y + kPitch * (position / kColumns) + offset};
        lastRow = at.y;
        icons_.push_back(setItem(*item, at));
        items_.push_back(item);
    }
    const auto fragments = std::ssize(items_);
    // The divider joins only after the last fragment, so positions below `fragments` still name
    // fragments.
    icons_.push_back(divider);
    pushEmptyLayers();
    // This is a pass of its own because a counter added during the first one would land in the
    // icons' layer.
    for (int position = 0; position < fragments; ++position) {
        calCount(position, icons_[position]->position() - pos());
        registIcon(fmt::format("icon{}", position), icons_[position],
                   {.onTap = [this, position] { actions_[position](); }});
        registIcon(fmt::format("count{}", position), counters_[position],
                   {.onTap = [this, position] { actions_[position](); }});
    }

    // A first section of seven fragments has its offset at 40 after the divider and its last line
    // at 190, and leaves 40 + 190 + 20 = 250.
    offset += lastRow + kSectionGap;
    // The last section leaves the offset as the next list will want it.
    if (index() == 1) offset = 0;
    if (index() == 0) pulse_ = repeatCall(kPulseSeconds, 0, [this] { dispatchRefreshEvent(); });
}

void BagDebrisView::onRelease() {
    pulse_.cancel();
    for (const auto& counter : counters_) {
        // Only a composable fragment has a ChangeFlashing counter; the cast passes over the plain
        // glyph texts.
        if (auto* flashing = dynamic_cast<ChangeFlashing*>(counter.get())) flashing->stopFlashing();
    }
    ListRow::onRelease();
}

Ref<DisplayObject> BagDebrisView::setItem(const ItemModel& item, Point at) {
    auto icon = itemIcon(item);
    icon->setName(fmt::format("debris_{}", item.id));
    icon->setPosition(pos() + at);
    return addToLayer(std::move(icon));
}

// Appends exactly one counter and one action, so it must run once for each position, in ascending
// order. `iconAt` is relative to the row, as pos() is added again here.
void BagDebrisView::calCount(int position, Point iconAt) {
    const auto& item = *items_[position];
    actions_.push_back([this, position] { showPop(*items_[position]); });
    const Point at = pos() + iconAt + Point{0, kCounterDrop};
    const auto sort = item.debrisSortType;
    if (sort == SortType::OwnedHero) {
        counters_.push_back(addToLayer(
            make<QMBitmapText>(item.count, at, GlyphStyle{.type = "font_white", .algin = GlyphAlign::Center})));
        return;
    }
    // The glyph "S" is the stroke between the count and the need.
    const auto words = fmt::format("{}S{}", item.count, item.compNeed);
    if (sort == SortType::TooFew) {
        counters_.push_back(
            addToLayer(make<QMBitmapText>(words, at, GlyphStyle{.type = "font_red", .algin = GlyphAlign::Center})));
        return;
    }
    const auto numbers = make<QMBitmapText>(words, at, GlyphStyle{.type = "font_green", .algin = GlyphAlign::Center});
    const auto badge = QMutils::getIMG("white_comp", {.isRePivot = true});
    badge->setPosition(at);
    auto flashing = make<ChangeFlashing>(ChangeFlashing::List{badge, numbers});
    flashing->setName(fmt::format("compose_{}", item.id));
    flashing->changeProp();
    // Replaces the popup action recorded above, so the vector does not grow and its positions
    // still match.
    actions_.back() = [this, position] { compHandler(*items_[position]); };
    counters_.push_back(addToLayer(std::move(flashing)));
}

void BagDebrisView::showPop(const ItemModel& item) const {
    showItemPopup(item);
}

void BagDebrisView::compHandler(const ItemModel& item) const {
    if (const auto chooser = parentChooser()) chooser->dispatchEvent(COMP_DEBRIS, {.id = item.id, .ct = 1});
}

}
