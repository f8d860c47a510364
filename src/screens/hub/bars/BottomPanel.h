#pragma once

#include "screens/hub/bars/SlidingBar.h"

namespace veyra {

/// The home world's bottom bar. Its buttons are "homePageBtn", "heroBtn", "battleBtn", "tavernBtn" and "settingBtn".
class BottomPanel : public SlidingBar {
public:
    BottomPanel() : SlidingBar(PanelRemark::MAIN_BOTTOM_PANEL, Edge::Bottom, 0) {}

protected:
    void init() override;
};

}
