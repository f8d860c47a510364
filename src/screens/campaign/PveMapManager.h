#pragma once

#include "screens/campaign/BaseMap.h"

namespace veyra {

/// Knows which kind of map each scene is painted on.
class PveMapManager {
public:
    /// The map of the scene's kind; empty if there is no such kind.
    static Ref<BaseMap> getPveMap(const FightSceneData& scene);
};

}
