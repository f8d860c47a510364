#include "screens/arena/ArenaSides.h"

#include "model/DataHelper.h"
#include "model/fight/ItemRole.h"
#include "model/role/SummonerModel.h"

namespace veyra::arenaSides {

int levelOf(const Value& experience) {
    return DataHelper::getRoleLv(static_cast<int>(experience.toNumber()));
}

std::string tierNameOf(const Value& score) {
    return DataHelper::getRoleDan(score.toNumber())["name"].toText();
}

std::vector<Ref<FightHeroModel>> heroesOf(const Value& row) {
    const ItemRole side(row);
    std::vector<Ref<FightHeroModel>> heroes;
    for (const auto& [id, data] : row["hero"].members()) {
        auto hero = make<FightHeroModel>(id, side);
        hero->update(data);
        heroes.push_back(std::move(hero));
    }
    return heroes;
}

std::string summonerIcon(const Value& summonerId) {
    return "roleIcon_" + SummonerModel(summonerId.toText()).icon;
}

}
