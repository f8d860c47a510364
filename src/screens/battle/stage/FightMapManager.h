#pragma once

#include <cstdint>

#include "screens/battle/stage/FightMap.h"

namespace veyra {

/// Makes the backgrounds of a battle's waves.
class FightMapManager {
public:
    /// A new background for the "fightMap" row `mapIndex`, or an empty one for an index below 0. Its foreground goes
    /// into the stage's layer above the units.
    static Ref<FightMap> getFightMap(std::int32_t mapIndex);
};

}
