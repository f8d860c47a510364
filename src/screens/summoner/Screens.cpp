/*
 * Ties the summoner panels' classes to their PanelRemark names through PanelDispatcher. The
 * browser's tabs open panels by such names, so the names here must match the ones passed to
 * openPanel().
 */
#include "screens/summoner/Screens.h"

#include "screens/summoner/RoleChoosePanel.h"
#include "screens/summoner/RoleDialoguePanel.h"
#include "screens/summoner/RoleMainPanel.h"
#include "screens/summoner/RoleRecruitPanel.h"

namespace veyra::summoner {

void registerScreens() {
    PanelDispatcher::registerPanel<RoleMainPanel>(PanelRemark::MAIN_PANEL);
    PanelDispatcher::registerPanel<RoleChoosePanel>(PanelRemark::ROLE_CHOOSE_PANEL);
    PanelDispatcher::registerPanel<RoleDialoguePanel>(PanelRemark::ROLE_DIALOGUE_PANEL);
    PanelDispatcher::registerPanel<RoleRecruitPanel>(PanelRemark::ROLE_RECRUIT_PANEL);
}

}
