#pragma once

#include "model/item/EquipModel.h"
#include "screens/equipment/EquipFramePanel.h"
#include "ui/list/ActiveView.h"
#include "ui/list/ScrollList.h"

namespace veyra {

struct EquipChosen : Event {
    Ref<EquipModel> piece;
};

/// One free piece of the chooser. A tap shows its card, whose button puts it on.
class EquipmentChooseView : public ListRow<Ref<EquipModel>> {
public:
    /// Announced on the chooser.
    static constexpr EventType<EquipChosen> ADD_EQUIP{"ADD_EQUIP"};

    using ListRow::ListRow;

private:
    Point initPos() const override;
    void init() override;
    void showEquipPop(const Ref<EquipModel>& piece);
    void showEquipPanel();
};

/// The free pieces that fit one slot of the hero of the hero panel, and the way to put one of them on.
class EquipmentChoosePanel : public EquipFramePanel {
public:
    /// {p: the slot}.
    using Parameters = Value;

    explicit EquipmentChoosePanel(Value parameters);

protected:
    void init() override;
    void showNotify() override;

private:
    void addEquip(const EquipChosen& chosen);
    void equipCallBack(const Value& result);

    int slot_ = -1;
    std::vector<Ref<EquipModel>> pieces_;
    Ref<ScrollList<EquipmentChooseView>> chooser_;
    Ref<EquipModel> adding_;
};

}
