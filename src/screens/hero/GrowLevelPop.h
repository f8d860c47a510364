#pragma once

#include "screens/hero/BaseGrowPop.h"

namespace veyra {

/// Tells the player of the level that the role has just reached, and of its rewards.
class GrowLevelPop : public BaseGrowPop {
public:
    /// During a battle it waits for the campaign map's next show.
    void show() override;
    /// Takes the popup off and releases it, then lets the campaign world go on with what waits for the end of a fight.
    void hide() override;
    /// The closing tap hides it, for good.
    void remove() override { hide(); }

protected:
    void init() override;
};

}
