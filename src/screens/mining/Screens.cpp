/*
 * Binds each panel of the mining screens to its PanelRemark name in the dispatcher, so that a
 * panel can be opened by name without its class being known to the caller.
 */
#include "screens/mining/Screens.h"

#include "screens/mining/MiningAreaPanel.h"
#include "screens/mining/MiningDefenseFormPanel.h"
#include "screens/mining/MiningFightWithPlayerPannel.h"
#include "screens/mining/MiningGarrisonPanel.h"
#include "screens/mining/MiningTempFormPanel.h"
#include "screens/mining/MiningTowerSellectPanel.h"
#include "ui/screen/PanelDispatcher.h"

namespace veyra::mining {

void registerScreens() {
    PanelDispatcher::registerPanel<MiningAreaPanel>(PanelRemark::MINING_AREA_PANEL);
    PanelDispatcher::registerPanel<MiningGarrisonPanel>(PanelRemark::MINING_GARRISION_PANEL);
    PanelDispatcher::registerPanel<MiningTempFormPanel>(PanelRemark::MINING_TEMP_FORM_PANEL);
    PanelDispatcher::registerPanel<MiningDefenseFormPanel>(PanelRemark::MINING_DEFENSE_FORM_PANEL);
    PanelDispatcher::registerPanel<MiningFightWithPlayerPannel>(PanelRemark::MINING_FIGHTWITHPLAYER_PANEL);
    // This class has no include of its own above; its declaration comes in through one of the
    // other panels' headers.
    PanelDispatcher::registerPanel<MiningFightWithAIPanel>(PanelRemark::MINING_FIGHTWITHAI_PANEL);
    PanelDispatcher::registerPanel<MiningTowerSellectPanel>(PanelRemark::MINING_TOWER_PANEL);
}

}
