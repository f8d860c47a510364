#pragma once

#include "screens/hub/bars/SlidingBar.h"

namespace veyra {

/// The home world's bottom bar. Its buttons are "homePageBtn", "heroBtn", "battleBtn", "tavernBtn" and "settingBtn".
class BottomPanel : public SlidingBar {
public:
    BottomPanel() : SlidingBar(PanelRemark::MAIN_BOTTOM_PANEL, Edge::Bottom, 0) {}

    /// The bar hears its buttons from each show of its world until the following hide.
    void reload() override;

protected:
    void init() override;
    void unregisteWorldData() override;

private:
    std::vector<Ref<QMButton>> buttons_;
};

}
