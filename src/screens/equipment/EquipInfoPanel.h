#pragma once

#include "model/item/EquipModel.h"
#include "screens/equipment/EquipFramePanel.h"

namespace veyra {

class EquipBoxCon;

/// One worn piece with its properties and hidden properties, and the ways to take it off, strengthen it and enchant
/// it. It is built afresh each time it shows, so a return from those screens shows the new values.
class EquipInfoPanel : public EquipFramePanel {
public:
    using Parameters = Ref<EquipModel>;

    explicit EquipInfoPanel(Ref<EquipModel> piece);

protected:
    void init() override;
    /// After the shared strip has left: the buttons, then the box, then the rest.
    void onRelease() override;

private:
    void addProperties();
    void addButtons();
    void unload();
    void openStrengthenPop();
    void openEnchant();

    Ref<EquipModel> piece_;
    Ref<EquipBoxCon> box_;
    std::vector<Ref<QMButton>> buttons_;
};

}
