#include "screens/hero/Screens.h"

#include "screens/hero/HeroInfoPanel.h"
#include "screens/hero/HeroPanel.h"

namespace veyra::hero {

void registerScreens() {
    PanelDispatcher::registerPanel<HeroPanel>(PanelRemark::HERO_PANEL);
    PanelDispatcher::registerPanel<HeroInfoPanel>(PanelRemark::HERO_INFO_PANEL);
}

}
