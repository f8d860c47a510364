#include "screens/campaign/PveMapManager.h"

#include "screens/campaign/PveMap_1.h"

namespace veyra {

Ref<BaseMap> PveMapManager::getPveMap(const FightSceneData& scene) {
    switch (scene.scene) {
        case 1:
        case 4: return make<PveMap_1>(scene.weather);
        case 2: return make<BaseMap>(MapLook{"pveMap2_10", "pveMap2", {"pveMap_2"}}, scene.weather);
        case 3: return make<BaseMap>(MapLook{"pveMap3_10", "pveMap3", {"pveMap_3"}}, scene.weather);
        default: return nullptr;
    }
}

}
