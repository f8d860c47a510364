/*
 * Ties the arena's panel classes to the PanelRemark names by which PanelDispatcher knows them. The
 * headers above are needed in full, because each registration instantiates a template on its panel
 * class.
 */
#include "screens/arena/Screens.h"

#include "screens/arena/ArenaBars.h"
#include "screens/arena/ArenaHeroPanel.h"
#include "screens/arena/ArenaHonorPanel.h"
#include "screens/arena/ArenaMainPanel.h"
#include "screens/arena/ArenaRankPanel.h"
#include "screens/arena/ArenaReadyPanel.h"
#include "screens/arena/ArenaRoleChoosePanel.h"
#include "screens/arena/ArenaStorePanel.h"

namespace veyra::arena {

// Has to run before a panel is asked for by one of these names. A further arena panel needs its
// header and a line here.
void registerScreens() {
    PanelDispatcher::registerPanel<ArenaHeadPanel>(PanelRemark::PVP_HEAD_PANEL);
    PanelDispatcher::registerPanel<ArenaBottomPanel>(PanelRemark::PVP_BOTTOM_PANEL);
    PanelDispatcher::registerPanel<ArenaRoleChoosePanel>(PanelRemark::PVP_ROLE_CHOOSE_PANEL);
    PanelDispatcher::registerPanel<ArenaReadyPanel>(PanelRemark::PVP_READY_PANEL);
    PanelDispatcher::registerPanel<ArenaRankPanel>(PanelRemark::PVP_RANKING_PANEL);
    PanelDispatcher::registerPanel<ArenaMainPanel>(PanelRemark::PVP_MAIN_PANEL);
    PanelDispatcher::registerPanel<ArenaHeroPanel>(PanelRemark::PVP_HERO_PANEL);
    PanelDispatcher::registerPanel<ArenaHonorPanel>(PanelRemark::PVP_HONOR_PANEL);
    PanelDispatcher::registerPanel<ArenaStorePanel>(PanelRemark::PVP_STORE_PANEL);
}

}
