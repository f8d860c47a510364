/*
 * Ties two panel classes to their remarks, so that PanelDispatcher can make each panel from its
 * remark alone.
 */
#include "screens/relics/Screens.h"

#include "screens/relics/FuwenPanel.h"
#include "screens/relics/RoleExclusivePanel.h"
#include "ui/screen/PanelDispatcher.h"

namespace veyra::relics {

// Has to run before either remark is opened.
void registerScreens() {
    PanelDispatcher::registerPanel<FuwenPanel>(PanelRemark::FUWEN_PANEL);
    PanelDispatcher::registerPanel<RoleExclusivePanel>(PanelRemark::ROLE_EXCLUSIVE_PANEL);
}

}
