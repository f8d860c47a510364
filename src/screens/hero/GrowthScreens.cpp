#include "screens/hero/GrowthScreens.h"

#include "screens/hero/HeroUpLevelPanel.h"
#include "ui/screen/PanelDispatcher.h"

namespace veyra::hero {

void registerGrowthScreens() {
    // The level-up screen is given its hero under the name that its choosers share.
    PanelDispatcher::registerPanel<HeroUpLevelPanel>(PanelRemark::HERO_UPLEVEL_PANEL, PanelRemark::UP_HERO_PANEL);
}

}
