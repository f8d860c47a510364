#include "screens/battle/stage/FightMapManager.h"

namespace veyra {

Ref<FightMap> FightMapManager::getFightMap(std::int32_t mapIndex, QMSprite& foregroundLayer) {
    return make<FightMap>(mapIndex, foregroundLayer);
}

}
