#include "screens/common/ArenaHeroView.h"

#include <fmt/core.h>

#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "protocol/ItemId.h"
#include "screens/common/RowIcons.h"
#include "ui/Controls.h"
#include "ui/Lists.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

constexpr Point kStripeAt{20, 0};
// Five heroes and the activate button share a row: both keep to their own side of it.
constexpr double kFirstHeroX = 66;
constexpr Size kShade{80, 80};
constexpr Point kBoxAt{560, 60};
// The button and its price share the row's middle, between the fifth hero and the frame.
constexpr Point kActivateAt{533, 60};
constexpr double kActivateScale = 1.2;
/// The price is written beside the button, on its right.
constexpr Rect kCostBox{575, 46, 40, 28};

}

void ArenaHeroView::init() {
    index() % 2 == 1 ? static_cast<void>(pushImage("arena_hero_view_bg", kStripeAt)) : pushEmptyLayers();
    const bool locked = inList_ && config.state == ArenaHelperModel::State::Locked;
    for (std::size_t place = 0; place < kShownHeroes; ++place) {
        const Point at{kFirstHeroX + static_cast<double>(place) * kHeroPitch, itemHeight() / 2};
        if (place >= config.heropoor.size()) {
            pushEmptyLayers(kIconLayers + 1);
            continue;
        }
        const auto hero = ArenaHelperModel::poolHero(config.heropoor[place], GameConfig::instance().role.expData.lv);
        const auto icon = addIcon(*this, *hero, at, {.tfVisible = !locked});
        if (inList_ && icon) {
            registIcon(fmt::format("poolHero{}", place), icon, {.onPress = [this, hero, icon](Point) {
                           if (const auto list = parentChooser())
                               list->dispatchEvent(HEROICON_TOUCH, {.data = hero, .icon = icon});
                       }});
        }
        if (!locked) {
            pushEmptyLayers();
            continue;
        }
        pushToLayer(addQuad({0, 0, kShade.width, kShade.height}, 0x000000, 0.5),
                    {at.x - kShade.width / 2, at.y - kShade.height / 2})
            ->setTouchable(false);
    }

    if (!inList_) return;
    const auto raise = [this](const EventType<PoolEvent>& type) {
        return [this, &type] { parentChooser()->dispatchEvent(type, {.id = config.id}); };
    };
    switch (config.state) {
        case ArenaHelperModel::State::Owned: {
            const bool chosen = StaticLibrary::instance().ArenaHeroView_ChooseId == config.id;
            setViewBtn("poolChoose", "pvpViewSelectBox", kBoxAt, raise(CHOOSE));
            // The mark lies over its box, so a tap on it, shown or not, is a tap on the box.
            setViewBtn("pvpViewSelect", "pvpViewSelect", kBoxAt, raise(CHOOSE)).setVisible(chosen);
            break;
        }
        case ArenaHelperModel::State::Activatable: {
            setViewBtn("poolActivate", "btn_active_hero", kActivateAt, raise(ACTIVATE), {.scale = kActivateScale});
            pushEmptyLayers();
            pushText(config.need[itemId::ArenaCoins].toText(), kCostBox,
                     {.size = 20, .color = 0xFFFFFFu, .hAlign = HAlign::Left});
            pushEmptyLayers();
            break;
        }
        // Every row has as many layers as the others. A tap on the row says why it offers nothing.
        case ArenaHelperModel::State::Locked:
            pushEmptyLayers(6);
            onRowTap([] { TipInfoPopup::addTip(errorId::HiredHeroLocked); });
            break;
    }
}

/// A touch that ends on a pool of the list tells the guide, whatever else it does.
bool ArenaHeroView::endEffect(const RowTouch& touch) {
    if (inList_) NewbeeManager::raise();
    return ListRow::endEffect(touch);
}

}
