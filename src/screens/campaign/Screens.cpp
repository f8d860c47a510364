/*
 * Registers the campaign's world and panels under the names by which other code asks for them, as
 * PveWorld::instance() does with WorldName::Pve and the stage list with PVE_RAID_CONTENT_PANEL.
 */
#include "screens/campaign/Screens.h"

#include "screens/campaign/MapNavigationPanel.h"
#include "screens/campaign/PveWorld.h"
#include "screens/campaign/stages/PveRaidPanel.h"
#include "screens/campaign/stages/RaidContentPanel.h"

namespace veyra::campaign {

void registerScreens() {
    WorldDispatcher::registerWorld<PveWorld>(WorldName::Pve);
    PanelDispatcher::registerPanel<MapNavigationPanel>(PanelRemark::MAPNAVIGATION_PANEL);
    PanelDispatcher::registerPanel<PveRaidPanel>(PanelRemark::PVE_RAID_PANEL);
    PanelDispatcher::registerPanel<RaidContentPanel>(PanelRemark::PVE_RAID_CONTENT_PANEL);
}

}
