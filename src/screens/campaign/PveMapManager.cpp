/*
 * Builds a new, uncommitted map for a scene number; 1 and 4 share a kind, and a number outside 1
 * to 4 gives null.
 */
#include "screens/campaign/PveMapManager.h"

#include "screens/campaign/PveMap_1.h"
#include "screens/campaign/PveMap_2.h"
#include "screens/campaign/PveMap_3.h"

namespace veyra {

Ref<BaseMap> PveMapManager::getPveMap(int scene, WeatherChances weather) {
    switch (scene) {
        case 1:
        case 4: return make<PveMap_1>(std::move(weather));
        case 2: return make<PveMap_2>(std::move(weather));
        case 3: return make<PveMap_3>(std::move(weather));
        default: return nullptr;
    }
}

}
