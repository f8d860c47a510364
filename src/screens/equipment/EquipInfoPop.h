#pragma once

#include "model/item/EquipModel.h"
#include "ui/popup/BasePopup.h"

namespace veyra {

/// The card that describes one piece, with a row of buttons or none. Any touch that ends on it closes it, a
/// button's too, after the button has acted.
class EquipInfoPop : public BasePopup {
public:
    /// A button: the id of its caption, and what it does.
    using Buttons = std::vector<std::pair<std::string, std::function<void()>>>;

    explicit EquipInfoPop(Ref<EquipModel> piece, Buttons buttons = {});

protected:
    void init() override;

private:
    void initBtn();

    Ref<EquipModel> piece_;
    Buttons buttons_;
};

}
