#include "screens/equipment/Screens.h"

#include "model/DataHelper.h"
#include "screens/common/PopupHooks.h"
#include "screens/equipment/EquipEnchantPanel.h"
#include "screens/equipment/EquipInfoPanel.h"
#include "screens/equipment/EquipInfoPop.h"
#include "screens/equipment/EquipStrengPanel.h"
#include "screens/equipment/EquipmentChoosePanel.h"
#include "support/Log.h"

namespace veyra::equipment {
namespace {

/// Hears, for the whole run, the screens that ask for a piece's card.
struct EquipPopups : Object {};

void showEquipPopup(const std::string& globalId) {
    const auto piece = DataHelper::getEquipById(globalId);
    if (!piece) return logWarning("No piece {} to show", globalId);
    make<EquipInfoPop>(piece)->show();
}

}

void registerScreens() {
    // A new start of the game registers again, and one tap is still one card.
    equipPopupAsked().disconnect(&singleton<EquipPopups>());
    equipPopupAsked().connect(&singleton<EquipPopups>(), &showEquipPopup);
    PanelDispatcher::registerPanel<EquipInfoPanel>(PanelRemark::EQUIP_INFO_PANEL);
    PanelDispatcher::registerPanel<EquipmentChoosePanel>(PanelRemark::EQUIPMENT_CHOOSE_PANEL);
    PanelDispatcher::registerPanel<EquipStrengPanel>(PanelRemark::EQUIP_STRENGTHEN_PANEL);
    // The enchanting works on the piece of the details that lead to it.
    PanelDispatcher::registerPanel<EquipEnchantPanel>(PanelRemark::EQUIP_ENCHANT_PANEL, PanelRemark::EQUIP_INFO_PANEL);
}

}
