#include "screens/equipment/Screens.h"

#include "screens/equipment/EquipEnchantPanel.h"
#include "screens/equipment/EquipInfoPanel.h"
#include "screens/equipment/EquipStrengPanel.h"
#include "screens/equipment/EquipmentChoosePanel.h"

namespace veyra::equipment {

void registerScreens() {
    PanelDispatcher::registerPanel<EquipInfoPanel>(PanelRemark::EQUIP_INFO_PANEL);
    PanelDispatcher::registerPanel<EquipmentChoosePanel>(PanelRemark::EQUIPMENT_CHOOSE_PANEL);
    PanelDispatcher::registerPanel<EquipStrengPanel>(PanelRemark::EQUIP_STRENGTHEN_PANEL);
    PanelDispatcher::registerPanel<EquipEnchantPanel>(PanelRemark::EQUIP_ENCHANT_PANEL);
}

}
