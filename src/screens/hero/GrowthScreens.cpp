/*
 * Ties the growth panels and their choosers to the names by which openPanel() finds them, some
 * with a second name under which their parameter is kept.
 */
#include "screens/hero/GrowthScreens.h"

#include "screens/hero/HeroChoosers.h"
#include "screens/hero/HeroIllusionPanel.h"
#include "screens/hero/HeroUpLevelPanel.h"
#include "screens/hero/HeroUpStarPanel.h"
#include "screens/hero/HeroUpTrainPanel.h"
#include "ui/screen/PanelDispatcher.h"

namespace veyra::hero {

void registerGrowthScreens() {
    // The level-up screen is given its hero under the name that its choosers share.
    PanelDispatcher::registerPanel<HeroUpLevelPanel>(PanelRemark::HERO_UPLEVEL_PANEL, PanelRemark::UP_HERO_PANEL);
    PanelDispatcher::registerPanel<HeroIllusionPanel>(PanelRemark::HERO_ILLUSION_PANEL);
    PanelDispatcher::registerPanel<HeroUpStarPanel>(PanelRemark::HERO_UPRANK_PANEL);
    PanelDispatcher::registerPanel(PanelRemark::HERO_UP_TRAIN_PANEL, &HeroUpTrainPanel::fromParameters);
    PanelDispatcher::registerPanel<UpHeroPanel>(PanelRemark::UP_HERO_PANEL);
    // The hero comes from the level-up chooser's name, because this panel's own name holds the
    // books confirmed in it, a MatterPicks and not a hero.
    PanelDispatcher::registerPanel<MatterHeroPanel>(PanelRemark::MATTER_HERO_PANEL, PanelRemark::UP_HERO_PANEL);
    PanelDispatcher::registerPanel<ChooseTrainHeroPanel>(PanelRemark::CHOOSE_TRAIN_HERO_PANEL);
}

}
