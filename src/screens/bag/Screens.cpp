#include "screens/bag/Screens.h"

#include "screens/bag/BagPanel.h"
#include "screens/bag/BagSoldPanel.h"
#include "screens/bag/StuffInfoPop.h"
#include "screens/common/PopupHooks.h"

namespace veyra::bag {
namespace {

/// Hears, for the whole run, the screens that ask for an item's popup.
struct ItemPopups : Object {};

}

void registerScreens() {
    PanelDispatcher::registerPanel<BagPanel>(PanelRemark::ROLE_BAG_PANEL);
    PanelDispatcher::registerPanel<BagSoldPanel>(PanelRemark::BAG_SOLD_PANEL);
    itemPopupAsked().connect(&singleton<ItemPopups>(), [](const std::string& id) { showItemPopup(ItemModel(id)); });
}

}
