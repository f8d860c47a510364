/*
 * Ties the names of the formation world and its panels to the classes that serve them, so that
 * other code can open them by name.
 */
#include "screens/formation/Screens.h"

#include "screens/formation/ArenaFormPanels.h"
#include "screens/formation/FightFormPanel.h"
#include "screens/formation/FormationWorld.h"
#include "screens/formation/HeroFormPanel.h"
#include "screens/formation/HeroMainPanel.h"

namespace veyra::formation {

void registerScreens() {
    WorldDispatcher::registerWorld<FormationWorld>(WorldName::Formation);
    PanelDispatcher::registerPanel<FightFormPanel>(PanelRemark::FIGHT_FORM_PANEL);
    PanelDispatcher::registerPanel<HeroMainPanel>(PanelRemark::HERO_MAIN_PANEL);
    PanelDispatcher::registerPanel<HeroFormPanel>(PanelRemark::HERO_FORM_PANEL);
    // This name and PVE_FORM_PANEL work as a pair: PveHeroPanel opens the editor by its name and
    // compares the same name with the previous and next panel to choose its animation.
    PanelDispatcher::registerPanel<PveHeroPanel>(PanelRemark::PVE_HERO_PANEL);
    PanelDispatcher::registerPanel<PveFormPanel>(PanelRemark::PVE_FORM_PANEL);
    PanelDispatcher::registerPanel<ArenaFightFormPanel>(PanelRemark::PVP_FIGHT_FORM_PANEL);
    PanelDispatcher::registerPanel<ArenaFormPanel>(PanelRemark::Arena_Form_Panel);
}

}
