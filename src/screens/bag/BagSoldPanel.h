#pragma once

#include "screens/bag/BagPanel.h"

namespace veyra {

/// A thing that may be sold, and how many of it the player has picked. Each tap picks one more, up to the stack; a
/// pick is not taken back.
class BagSoldView : public ListRow<BagThing> {
public:
    /// Announced on the row's list after each pick.
    static constexpr EventType<> UPDATE_COST{"UPDATE_COST"};

    using ListRow::ListRow;

    int soldCount() const { return soldCount_; }
    const std::string& globalId() const;
    /// The gold that the picks fetch.
    double cost() const;

protected:
    Point initPos() const override;
    void init() override;

private:
    void pick();

    int soldCount_ = 0;
    Ref<QMBitmapText> counter_;
};

/// Unworn equipment that has a price, and the props, on two tabs. The player picks what to sell, sees the gold that it
/// fetches, and sells it all at once.
class BagSoldPanel : public ActivePanel {
public:
    static inline const std::vector<std::string> titleList{"_img_equip", "_bbag_props"};

    BagSoldPanel() : ActivePanel({.pngs = {"bag"}}) {}

private:
    void init() override;
    void registeAnimation() override { smallToBig(content_); }
    void onRelease() override;

    void initTab();
    void updateEquipList();
    void updateItemList();
    void updateCost();
    void onConfirm();
    void soldCallback();

    Ref<QMSprite> content_;
    Ref<BagTabs> tabs_;
    Ref<QMBitmapText> tf_count;
    Ref<ScrollList<BagSoldView>> equips_;
    Ref<ScrollList<BagSoldView>> items_;
};

}
