/*
 * Fills a reward cell with the upgrade's icon centred on a base, and shows a tip while it is held:
 * beginEffect puts the tip up and moveEffect removes it.
 */
#include "screens/story/BuffView.h"

#include "model/role/RolePropUpModel.h"
#include "screens/common/RoleBuff.h"
#include "ui/Controls.h"

namespace veyra {

void BuffView::init() {
    setName(std::string(look_.name));
    // Two empty layers stand in for the base and the icon.
    if (config.empty()) return pushEmptyLayers(2);
    const auto base = pushImage("icon_itembase");
    pushToLayer(make<RoleBuff>(config), {base->width() / 2, base->height() / 2});
}

bool BuffView::beginEffect(const RowTouch& touch) {
    const RolePropUpData upgrade(config);
    const auto info = upgrade.info.empty() ? Language::getTextFromId(look_.noInfoText) : upgrade.info;
    GeneralTip::instance().showViewTip({upgrade.name, info}, toDesignArea(touch.point), look_.tipSide);
    return true;
}

bool BuffView::moveEffect(const RowTouch&) {
    GeneralTip::instance().remove();
    return true;
}

}
