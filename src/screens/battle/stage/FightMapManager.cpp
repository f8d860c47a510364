/*
 * Makes a new map on each call and keeps none.
 */
#include "screens/battle/stage/FightMapManager.h"

namespace veyra {

Ref<FightMap> FightMapManager::getFightMap(std::int32_t mapIndex) {
    return make<FightMap>(mapIndex);
}

}
