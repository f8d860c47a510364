#include "screens/activity/Screens.h"

#include "screens/activity/CheckInPanel.h"

namespace veyra::activity {

void registerScreens() {
    PanelDispatcher::registerPanel<CheckInPanel>(PanelRemark::CHECKIN_PANEL);
}

}
