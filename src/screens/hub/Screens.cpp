/*
 * Ties the names of the hub's two worlds and of its panels to their classes, so that the
 * dispatchers can find them by name.
 */
#include "screens/hub/Screens.h"

#include "screens/hub/ArenaRulePanel.h"
#include "screens/hub/BuildWorld.h"
#include "screens/hub/EmptyPanel.h"
#include "screens/hub/ForestagePanel.h"
#include "screens/hub/PvpWorld.h"
#include "screens/hub/RoleNewbeePanel.h"
#include "screens/hub/SettingPanel.h"
#include "screens/hub/bars/BottomPanel.h"
#include "screens/hub/bars/HeadPanel.h"
#include "screens/hub/mail/EMailPanel.h"
#include "screens/hub/notice/NoticePanel.h"

namespace veyra::hub {

void registerScreens() {
    WorldDispatcher::registerWorld<BuildWorld>(WorldName::Build);
    // PvpWorld fetches its two bars by names that are not among those below; they need their own
    // registration before that world is made.
    WorldDispatcher::registerWorld<PvpWorld>(WorldName::Pvp);
    // The home world makes its bars and its curtain directly, without going through this name or
    // the next two.
    PanelDispatcher::registerPanel<HeadPanel>(PanelRemark::MAIN_HEAD_PANEL);
    PanelDispatcher::registerPanel<BottomPanel>(PanelRemark::MAIN_BOTTOM_PANEL);
    PanelDispatcher::registerPanel<ForestagePanel>(PanelRemark::WORLD_FORESTAGE_PANEL);
    PanelDispatcher::registerPanel<NoticePanel>(PanelRemark::NOTICE_PANEL);
    PanelDispatcher::registerPanel<EMailPanel>(PanelRemark::EMAIL_PANEL);
    PanelDispatcher::registerPanel<SettingPanel>(PanelRemark::SETTING_PANEL);
    PanelDispatcher::registerPanel<RoleNewbeePanel>(PanelRemark::ROLE_NEWBEE_PANEL);
    PanelDispatcher::registerPanel<ArenaRulePanel>(PanelRemark::PVP_RULE_PANEL);

    PanelDispatcher::registerPanel<EmptyPanel>(PanelRemark::EMPTY_PANEL);
}

}
