#pragma once

#include "screens/hero/BaseGrowPop.h"

namespace veyra {

/// Tells the player of the level that the role has just reached, and of its rewards.
class GrowLevelPop : public BaseGrowPop {
public:
    /// During a battle it waits for the campaign map's next show.
    void show() override;
    /// Lets the campaign world go on with what waits for the end of a fight.
    void remove() override;

protected:
    void init() override;
};

}
