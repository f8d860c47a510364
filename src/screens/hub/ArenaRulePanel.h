#pragma once

#include "screens/common/ArenaHeroView.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The rules of the arena, as one scrolling text.
class ArenaRulePanel : public ActivePanel {
public:
    ArenaRulePanel() : ActivePanel({.atfs = {std::string(ArenaHeroView::kAtlas)}}) {}

protected:
    void init() override;
};

}
