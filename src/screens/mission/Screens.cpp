/*
 * Registers the mission panel with the dispatcher under its PanelRemark name.
 */
#include "screens/mission/Screens.h"

#include "screens/mission/MissionPanel.h"

namespace veyra::mission {

void registerScreens() {
    PanelDispatcher::registerPanel<MissionPanel>(PanelRemark::MISSION_PANEL);
}

}
