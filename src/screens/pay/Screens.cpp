#include "screens/pay/Screens.h"

#include "screens/pay/FirstPayPanel.h"
#include "screens/pay/MonthCardPanel.h"
#include "screens/pay/PayPanel.h"
#include "screens/pay/VipPanel.h"

namespace veyra::pay {

void registerScreens() {
    PanelDispatcher::registerPanel<PayPanel>(PanelRemark::PAY_PANEL);
    PanelDispatcher::registerPanel<VipPanel>(PanelRemark::VIP_PANEL);
    PanelDispatcher::registerPanel<FirstPayPanel>(PanelRemark::FIRSTPAY_PANEL);
    PanelDispatcher::registerPanel<MonthCardPanel>(PanelRemark::MONTHCARD_PANEL);
}

}
