/*
 * Ties three panel classes to their PanelRemark names at the dispatcher, which has to happen
 * before any of them is opened by name.
 */
#include "screens/activity/Screens.h"

#include "screens/activity/ActivitiesPanel.h"
#include "screens/activity/CheckInPanel.h"
#include "screens/activity/TimeActPanel.h"

namespace veyra::activity {

void registerScreens() {
    PanelDispatcher::registerPanel<ActivitiesPanel>(PanelRemark::ACTIVITIES_PANEL);
    PanelDispatcher::registerPanel<CheckInPanel>(PanelRemark::CHECKIN_PANEL);
    PanelDispatcher::registerPanel<TimeActPanel>(PanelRemark::TIMELIMITACT_PANEL);
}

}
