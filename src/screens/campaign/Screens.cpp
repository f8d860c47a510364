#include "screens/campaign/Screens.h"

#include "screens/campaign/MapNavigationPanel.h"
#include "screens/campaign/PveWorld.h"

namespace veyra::campaign {

void registerScreens() {
    WorldDispatcher::registerWorld<PveWorld>(WorldName::Pve);
    PanelDispatcher::registerPanel<MapNavigationPanel>(PanelRemark::MAPNAVIGATION_PANEL);
}

}
