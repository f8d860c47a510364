#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The arena's hub: the road to a match, and the buttons to the arena's other panels. Its pictures are in the atlas
/// that the doors of the home world and the arena keep loaded, so it loads nothing and is built at once.
class ArenaRoleChoosePanel : public ActivePanel {
private:
    void init() override;
    void openChooseHero();
    void buyFightNum();
    /// The continuation that the arena formation panel runs once the player has confirmed the formation. The hub is
    /// gone by then, so it holds on to nothing of it.
    static void requestMatchInfo();
    /// A found match is faced in the arena.
    static void requestCallBack(ActiveWorld& arena, const Value& result);
};

}
