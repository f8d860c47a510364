#pragma once

#include "screens/campaign/BaseMap.h"

namespace veyra {

/// Knows which kind of map each scene is painted on.
class PveMapManager {
public:
    /// The map of the kind that a scene's value names, with the scene's weathers; empty if there is no such kind.
    static Ref<BaseMap> getPveMap(int scene, WeatherChances weather);
};

}
