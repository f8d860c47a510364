#include "screens/mission/MissionRoutes.h"

#include <algorithm>

#include "ui/core/QMGameStage.h"
#include "ui/guide/ButtonManager.h"
#include "ui/popup/TipInfoPopup.h"
#include "ui/screen/Navigation.h"

namespace veyra {
namespace {

constexpr std::string_view kDailyPrefix = "day_";

struct Route {
    std::string_view key;
    /// Without a world, the panel opens in the current one.
    std::string_view world;
    std::string_view panel;
};

constexpr Route kRoutes[] = {
    {"jjcwin", WorldName::Pvp},
    {"jjcjf", WorldName::Pvp},
    {"jjczz", WorldName::Pvp, PanelRemark::PVP_HONOR_PANEL},
    {"fbpass", WorldName::Pve},
    {"jyfbpass", WorldName::Pve},
    {"fb", WorldName::Pve},
    {"jyfb", WorldName::Pve},
    {"rolelv", WorldName::Pve},
    {"tsbz", WorldName::City},
    {"yxsj", {}, PanelRemark::HERO_CHECK_PANEL},
    {"yxjh", {}, PanelRemark::HERO_CHECK_PANEL},
    {"yxhh", {}, PanelRemark::HERO_CHECK_PANEL},
    {"yxxl", {}, PanelRemark::HERO_CHECK_PANEL},
    {"zbfm", {}, PanelRemark::HERO_CHECK_PANEL},
    {"zbqh", {}, PanelRemark::HERO_CHECK_PANEL},
    {"kbkq", {}, PanelRemark::STORE_BUY_CARD},
    {"fwxq", {}, PanelRemark::FUWEN_PANEL},
    {"zhsjnsj", {}, PanelRemark::ROLE_CHOOSE_PANEL},
};

/// "day_fb" and "fbpass_150002" have the keys "fb" and "fbpass".
std::string_view keyOf(std::string_view tag) {
    if (tag.starts_with(kDailyPrefix)) tag.remove_prefix(kDailyPrefix.size());
    return tag.substr(0, tag.find('_'));
}

}

void goToMission(std::string_view tag) {
    const auto* route = std::ranges::find(kRoutes, keyOf(tag), &Route::key);
    if (route == std::end(kRoutes)) return;
    if (route->world == WorldName::Pvp) {
        // A locked arena can't be entered, and the tap tells what opens it.
        if (const auto locked = ButtonManager::lockTip(Feature::Arena)) {
            if (!locked->empty()) TipInfoPopup::addTip(*locked);
            return;
        }
    }

    // A world is entered even when it is the one shown: it is left with the mission panel, which it brings back.
    if (!route->world.empty()) return QMGame::gameStage().setWorld(route->world, route->panel);
    openPanel(route->panel);
}

}
