/*
 * Describes the academy and the arsenal as two constant tables of panel names, texts and
 * functions, so that code handed a Dungeon can serve either without asking which it has. The
 * functions reach the game's data and the fight manager only when they are called, so the tables
 * themselves are ready at compile time.
 */
#include "screens/dungeon/Dungeon.h"

#include "screens/battle/FightManager.h"
#include "screens/common/Icons.h"
#include "screens/dungeon/DungeonDetailsPanel.h"
#include "ui/screen/PanelRemark.h"

namespace veyra {
namespace {

// A boss's id here is a summoner's: the large picture is found by way of the hero that the
// summoner stands for, the icon from the summoner itself.
constexpr Dungeon kAcademy{
    .sitesPanel = PanelRemark::MINING_ROLECOLLEGE_PANEL,
    .stagesPanel = PanelRemark::MINING_ROLERAID_PANEL,
    .detailsPanel = PanelRemark::MINING_ROLE_CONTENT_PANEL,
    .names = {.sitesPanel = "RoleCollegePanel",
              .siteView = "RoleCollegeView",
              .stagesPanel = "RoleRaidPanel",
              .stageView = "RoleRaidView",
              .contentPanel = "RoleContentPanel",
              .helperView = "RoleHelperView",
              .stuffView = "RoleStuffView"},
    .titleId = "召唤师学院",
    .stagesTitledBySite = true,
    .noDescription = "notdescribe",
    .sites =
        [] {
            const auto& sites = DataLibrary::instance().roleCollegeList;
            // Each call makes a new vector in the library's order, so sites are read as they stand
            // at that moment. An empty list gives no sites.
            return std::vector<DungeonSiteModel>(sites.begin(), sites.end());
        },
    .bossPicture = [](const auto& id) { return HeroModel(SummonerModel(id).sumHeroId).icon(); },
    .bossIcon = [](const auto& id) -> Ref<DisplayObject> { return summonerIcon(SummonerModel(id)); },
    .startFight = [](const auto& stage, const auto& hero) { FightManager::getInstance().collegeStart(stage, hero); },
    .helperCell = [](const RowSlot& slot, const Ref<HeroModel>& hero) -> Ref<PveHelperView> {
        // The return type is spelled out because the cell is handed on as its base, which both
        // dungeons' cells share.
        return make<RoleHelperView>(slot, hero);
    },
    .stuffCell = [](const RowSlot& slot, const ItemModel& item) -> Ref<StuffView> {
        return make<RoleStuffView>(slot, item);
    },
};

// Differs from the academy in more than names: a boss's id is an item's, for picture and icon
// alike, and the stages are not titled by their site.
constexpr Dungeon kArsenal{
    .sitesPanel = PanelRemark::MINING_ARSENAL_PANEL,
    .stagesPanel = PanelRemark::MINING_ARSENALRAID_PANEL,
    .detailsPanel = PanelRemark::MINING_ARSENAL_CONTENT_PANEL,
    .names = {.sitesPanel = "ArsenalPanel",
              .siteView = "ArsenalView",
              .stagesPanel = "ArsenalRaidPanel",
              .stageView = "ArsenalRaidView",
              .contentPanel = "ArsenalContentPanel",
              .helperView = "ArsenalHelperView",
              .stuffView = "ArsenalStuffView"},
    .titleId = "武器库",
    .stagesTitledBySite = false,
    .noDescription = "暂无描述",
    .sites =
        [] {
            const auto& sites = DataLibrary::instance().arsenalList;
            return std::vector<DungeonSiteModel>(sites.begin(), sites.end());
        },
    .bossPicture = [](const auto& id) { return ItemData(id).icon; },
    .bossIcon = [](const auto& id) -> Ref<DisplayObject> { return itemIcon(ItemData(id)); },
    .startFight = [](const auto& stage, const auto& hero) { FightManager::getInstance().arsenalStart(stage, hero); },
    .helperCell = [](const RowSlot& slot, const Ref<HeroModel>& hero) -> Ref<PveHelperView> {
        return make<ArsenalHelperView>(slot, hero);
    },
    .stuffCell = [](const RowSlot& slot, const ItemModel& item) -> Ref<StuffView> {
        return make<ArsenalStuffView>(slot, item);
    },
};

}

// The table lives as long as the program, so the reference may be kept, and every call gives the
// same one.
const Dungeon& Dungeon::academy() {
    return kAcademy;
}

const Dungeon& Dungeon::arsenal() {
    return kArsenal;
}

}
