/*
 * Links a hero that has a global id to its summoner, if any, and sets the flags that follow from
 * that.
 */
#include "model/hero/HeroModel.h"

#include "model/GlobalId.h"
#include "model/role/SummonerModel.h"

namespace veyra {

HeroModel::HeroModel(std::string_view recordName, std::string_view id) : HeroSource(recordName, id) {
    if (globalId.empty()) return;
    sumHeroId = SummonerModel::ownerOfHero(GlobalId(id).id);
    isSumHero = minAtkForm = minDefForm = minDef = !sumHeroId.empty();
}

}
