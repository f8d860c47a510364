#include "screens/relics/Screens.h"

#include "screens/relics/RoleExclusivePanel.h"
#include "ui/screen/PanelDispatcher.h"

namespace veyra::relics {

void registerScreens() {
    PanelDispatcher::registerPanel<RoleExclusivePanel>(PanelRemark::ROLE_EXCLUSIVE_PANEL);
}

}
