/*
 * Registers the panel that ends a fight with PanelDispatcher under its remark.
 */
#include "screens/result/Screens.h"

#include "screens/result/FightResultsPanel.h"

namespace veyra::result {

void registerScreens() {
    PanelDispatcher::registerPanel<FightResultsPanel>(PanelRemark::FIGHT_RESULTS_PANEL);
}

}
