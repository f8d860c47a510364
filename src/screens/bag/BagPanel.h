#pragma once

#include "model/item/EquipModel.h"
#include "model/item/ItemModel.h"
#include "screens/bag/BagDebrisView.h"
#include "screens/bag/BagTabs.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// A thing in the bag: a piece of equipment or a stack of an item.
struct BagThing {
    Ref<EquipModel> piece;
    Ref<ItemModel> item;
};

/// One thing of the bag in a grid of five to a line. A tap opens its popup.
class RoleBagEquipView : public ListRow<BagThing> {
public:
    using ListRow::ListRow;

protected:
    Point initPos() const override;
    void init() override;
};

/// The unworn equipment, the props and the fragments on three tabs. Fragments are composed here, and the sell button
/// leads on to the selling panel.
class BagPanel : public ActivePanel {
public:
    static inline const std::vector<std::string> titleList{"bbag_equip", "bbag_props", "bbag_debris"};

    BagPanel() : ActivePanel({.pngs = {"bag", "roleChoose"}, .dataEvents = {DataEvent::On_Item_Change}}) {}

    /// What the tabs hold, in the order shown.
    static std::vector<BagThing> equipList();
    static std::vector<BagThing> itemList();
    static std::vector<DebrisSection> debrisList();

private:
    void init() override;
    void registeAnimation() override { smallToBig(content_); }
    void update(std::string_view section) override;
    void onRelease() override;

    void initTab();
    void updateEquipList();
    void updateItemList();
    void updateDebrisList();
    void compHandler(const ComposeAsked& asked);
    void compCallback(const Value& result);
    void openSole();

    Ref<QMSprite> content_;
    Ref<BagTabs> tabs_;
    Ref<ScrollList<RoleBagEquipView>> equips_;
    Ref<ScrollList<RoleBagEquipView>> items_;
    Ref<ScrollList<BagDebrisView>> debris_;
};

}
