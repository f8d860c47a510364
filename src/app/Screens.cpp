#include "app/Screens.h"

#include "screens/activity/Screens.h"
#include "screens/arena/Screens.h"
#include "screens/bag/Screens.h"
#include "screens/campaign/Screens.h"
#include "screens/dungeon/Screens.h"
#include "screens/equipment/Screens.h"
#include "screens/formation/Screens.h"
#include "screens/guide/Screens.h"
#include "screens/hero/GrowthScreens.h"
#include "screens/hero/Screens.h"
#include "screens/hub/Screens.h"
#include "screens/mining/Screens.h"
#include "screens/mission/Screens.h"
#include "screens/pay/Screens.h"
#include "screens/relics/Screens.h"
#include "screens/result/Screens.h"
#include "screens/shop/Screens.h"
#include "screens/story/Screens.h"
#include "screens/summoner/Screens.h"

namespace veyra {

void registerScreens() {
    // Each feature adds its panels and worlds by name. A later name replaces an earlier one, so the order matters
    // only where two features register the same name.
    activity::registerScreens();
    arena::registerScreens();
    bag::registerScreens();
    campaign::registerScreens();
    dungeon::registerScreens();
    equipment::registerScreens();
    formation::registerScreens();
    hero::registerGrowthScreens();
    hero::registerScreens();
    hub::registerScreens();
    mining::registerScreens();
    mission::registerScreens();
    pay::registerScreens();
    relics::registerScreens();
    result::registerScreens();
    shop::registerScreens();
    // The guide's card table replaces the shop's own, so it comes after it.
    guide::registerScreens();
    story::registerScreens();
    summoner::registerScreens();
}

}
