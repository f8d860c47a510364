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
    auto& offset = StaticLibrary::instance().BagDebrisView_TempY;
    pushImage(fmt::format("debris_sepLine_{}", config.kind), {kDividerX, offset + kDividerDrop}, {.centered = true});
    offset += kDividerHeight;

    // The icons of all fragments make one layer, and their counters the next, over those of the other section too.
    pushEmptyLayers();
    double lastRow = offset;
    for (int position = 0; position < std::ssize(config.items); ++position) {
        const auto& item = config.items[position];
        const Point at{kFirstIcon.x + kPitch * (position % kColumns),
                       kFirstIcon.y + kPitch * (position / kColumns) + offset};
        lastRow = at.y;
        fragments_.push_back({.icon = setItem(*item, at), .item = item});
    }
    pushEmptyLayers();
    for (int position = 0; position < std::ssize(fragments_); ++position) {
        auto& fragment = fragments_[position];
        calCount(fragment, fragment.icon->position() - pos());
        registIcon(fmt::format("icon{}", position), fragment.icon,
                   {.onTap = [this, position] { act(fragments_[position]); }});
        registIcon(fmt::format("count{}", position), fragment.counter,
                   {.onTap = [this, position] { act(fragments_[position]); }});
    }

    offset += lastRow + kSectionGap;
    // The last section leaves the offset as the next list will want it.
    if (index() == 1) offset = 0;
    if (index() == 0) repeatCall(kPulseSeconds, 0, [this] { dispatchRefreshEvent(); });
}

Ref<DisplayObject> BagDebrisView::setItem(const ItemModel& item, Point at) {
    auto icon = itemIcon(item);
    icon->setName(fmt::format("debris_{}", item.id));
    icon->setPosition(pos() + at);
    return addToLayer(std::move(icon));
}

void BagDebrisView::calCount(Fragment& fragment, Point iconAt) {
    const auto& item = *fragment.item;
    const Point at = pos() + iconAt + Point{0, kCounterDrop};
    const auto sort = item.debrisSortType;
    if (sort == SortType::OwnedHero) {
        fragment.counter = addToLayer(
            make<QMBitmapText>(item.count, at, GlyphStyle{.type = "font_white", .algin = GlyphAlign::Center}));
        return;
    }
    // The glyph "S" is the stroke between the count and the need.
    const auto words = fmt::format("{}S{}", item.count, item.compNeed);
    if (sort == SortType::TooFew) {
        fragment.counter =
            addToLayer(make<QMBitmapText>(words, at, GlyphStyle{.type = "font_red", .algin = GlyphAlign::Center}));
        return;
    }
    const auto numbers = make<QMBitmapText>(words, at, GlyphStyle{.type = "font_green", .algin = GlyphAlign::Center});
    const auto badge = QMutils::getIMG("white_comp", {.centered = true});
    badge->setPosition(at);
    auto flashing = make<ChangeFlashing>(ChangeFlashing::List{badge, numbers});
    flashing->setName(fmt::format("compose_{}", item.id));
    flashing->changeProp();
    fragment.composes = true;
    fragment.counter = addToLayer(std::move(flashing));
}

void BagDebrisView::act(const Fragment& fragment) const {
    fragment.composes ? compHandler(*fragment.item) : showPop(*fragment.item);
}

void BagDebrisView::showPop(const ItemModel& item) const {
    showItemPopup(item);
}

void BagDebrisView::compHandler(const ItemModel& item) const {
    if (const auto chooser = parentChooser()) chooser->dispatchEvent(COMP_DEBRIS, {.id = item.id, .ct = 1});
}

}
