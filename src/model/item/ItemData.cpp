/*
 * Orders item rows for lists and works out their source text and summoner-hero fragments.
 */
#include "model/item/ItemData.h"

#include "config/Language.h"
#include "model/role/SummonerModel.h"

namespace veyra {

ItemData::ItemData(std::string_view recordName, std::string_view itemId) : BaseData(recordName, itemId) {}

bool ItemData::sortFun(const ItemData& a, const ItemData& b) {
    // Ids compare as numbers, so within one rarity 10 precedes 9; as text it would not.
    return std::pair(a.rare, a.integer("id")) > std::pair(b.rare, b.integer("id"));
}

std::string ItemData::accessStr() const {
    return config.has("accessStr") ? text("accessStr") : Language::getTextFromId("酒馆获取");
}

bool ItemData::composesSummonerHero() const {
    return !SummonerModel::ownerOfHero(comp).empty();
}

}
