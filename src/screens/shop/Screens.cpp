/*
 * Ties the shop's panel classes to their PanelRemark names in PanelDispatcher, which has to happen
 * before one of these panels is asked for by name.
 */
#include "screens/shop/Screens.h"

#include "screens/shop/BuyCardPanel.h"
#include "screens/shop/CardExchangePanel.h"
#include "screens/shop/StorePanel.h"
#include "screens/shop/TavernPanel.h"
#include "ui/screen/PanelDispatcher.h"

namespace veyra::shop {

void registerScreens() {
    PanelDispatcher::registerPanel<TavernPanel>(PanelRemark::TAVERN_PANEL);
    PanelDispatcher::registerPanel<BuyCardPanel>(PanelRemark::STORE_BUY_CARD);
    PanelDispatcher::registerPanel<CardExchangePanel>(PanelRemark::CARD_EXCHANGE_PANEL);
    PanelDispatcher::registerPanel<StorePanel>(PanelRemark::STORE_PANEL);
}

}
