/*
 * Ties the hero screens' panel names to the classes behind them, so that the dispatcher can bring
 * up a panel by name alone.
 */
#include "screens/hero/Screens.h"

#include "screens/hero/DemoPannel.h"
#include "screens/hero/HeroInfoPanel.h"
#include "screens/hero/HeroPanel.h"
#include "screens/hero/ListingPanel.h"

namespace veyra::hero {

void registerScreens() {
    PanelDispatcher::registerPanel<HeroPanel>(PanelRemark::HERO_PANEL);
    PanelDispatcher::registerPanel<HeroInfoPanel>(PanelRemark::HERO_INFO_PANEL);
    PanelDispatcher::registerPanel<ListingPanel>(PanelRemark::HERO_CHECK_PANEL);
    PanelDispatcher::registerPanel<HeroChangeListingPanel>(PanelRemark::HERO_CHANGE_PANEL);
    PanelDispatcher::registerPanel<DemoPannel>(PanelRemark::Demo_Panel_Describe);
}

}
