#pragma once

#include "screens/common/ArenaHeroView.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The arena's hub: the road to a match, and the buttons to the arena's other panels.
class ArenaRoleChoosePanel : public ActivePanel {
public:
    ArenaRoleChoosePanel() : ActivePanel({.atfs = {std::string(ArenaHeroView::kAtlas)}}) {}

private:
    void init() override;
    void openChooseHero();
    void buyFightNum();
    /// The continuation that the arena formation panel runs once the player has confirmed the formation. The hub is
    /// gone by then, so it holds on to nothing of it.
    static void requestMatchInfo();
};

}
