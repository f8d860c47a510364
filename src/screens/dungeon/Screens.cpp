/*
 * Ties the town's world and the six dungeon panels, a list of sites, a list of stages and a
 * stage's details for each dungeon, to the names under which they are opened.
 */
#include "screens/dungeon/Screens.h"

#include "screens/dungeon/CityWorld.h"
#include "screens/dungeon/DungeonDetailsPanel.h"
#include "screens/dungeon/DungeonSitesPanel.h"
#include "screens/dungeon/DungeonStagesPanel.h"

namespace veyra::dungeon {

void registerScreens() {
    WorldDispatcher::registerWorld<CityWorld>(WorldName::City);
    PanelDispatcher::registerPanel<RoleCollegePanel>(PanelRemark::MINING_ROLECOLLEGE_PANEL);
    PanelDispatcher::registerPanel<ArsenalPanel>(PanelRemark::MINING_ARSENAL_PANEL);
    // These panels and the two below are built from an id, a site's or a stage's, as their
    // Parameters type says.
    PanelDispatcher::registerPanel<RoleRaidPanel>(PanelRemark::MINING_ROLERAID_PANEL);
    PanelDispatcher::registerPanel<ArsenalRaidPanel>(PanelRemark::MINING_ARSENALRAID_PANEL);
    PanelDispatcher::registerPanel<RoleContentPanel>(PanelRemark::MINING_ROLE_CONTENT_PANEL);
    PanelDispatcher::registerPanel<ArsenalContentPanel>(PanelRemark::MINING_ARSENAL_CONTENT_PANEL);
}

}
