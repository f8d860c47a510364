/*
 * Ties two panel ids to the story's panel classes, so that the dispatcher can open them.
 */
#include "screens/story/Screens.h"

#include "screens/story/RaidHistoryPanel.h"
#include "screens/story/RoleRewardPanel.h"

namespace veyra::story {

void registerScreens() {
    PanelDispatcher::registerPanel<RaidHistoryPanel>(PanelRemark::PVE_RAID_STORY_PANEL);
    PanelDispatcher::registerPanel<RoleRewardPanel>(PanelRemark::ROLE_REWARD_PANEL);
}

}
