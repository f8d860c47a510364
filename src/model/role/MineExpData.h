#pragma once

#include "model/role/ExpData.h"

namespace veyra {

/// The player's own level. Unlike the level of another role, it reacts when it rises.
class MineExpData : public ExpData {
public:
    MineExpData() = default;

    /// Takes the level of the experience, and with it the role's faster battles from level 6 on. A rise, once the game
    /// data is in, raises the level-up popup and looks again for the missions that the player may now accept; a rise
    /// of several levels does so once, and a fall does nothing more.
    void upDate(int experience);
};

}
