/*
 * Derives each pool's state from the set of owned pool ids alone, so the list has to be built
 * again after a purchase.
 */
#include "model/arena/ArenaHelperModel.h"

#include "config/GameData.h"
#include "model/hero/HeroModel.h"

namespace veyra {

std::vector<ArenaHelperModel> ArenaHelperModel::pools(const Owned& owned) {
    std::vector<ArenaHelperModel> pools;
    for (const auto& row : GameData::getItems("heroCall")) {
        if (row["type"].toText() != "1" || !row["heropoor"].isArray()) continue;
        ArenaHelperModel pool(row);
        // Ownership is tested first, so an owned pool stays Owned whatever its prev says. If B
        // follows A, C follows B and only A is owned, they come out as Owned, Activatable and
        // Locked.
        pool.state = owned.contains(pool.id)                          ? State::Owned
                     : pool.prev.empty() || owned.contains(pool.prev) ? State::Activatable
                                                                      : State::Locked;
        pools.push_back(std::move(pool));
    }
    return pools;
}

Ref<HeroModel> ArenaHelperModel::poolHero(std::string_view heroId, int level) {
    auto hero = make<HeroModel>(heroId);
    hero->setLv(level);
    hero->skillLvs.assign(4, level);
    hero->calProp();
    return hero;
}

}
