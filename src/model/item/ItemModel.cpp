/*
 * Keeps an item's count and derives from it, the item's table and the player's heroes the group
 * that a fragment sorts into. upDate() changes the count alone, so setDebrisSortType() has to run
 * afterwards.
 */
#include "model/item/ItemModel.h"

#include "config/GameData.h"
#include "model/DataHelper.h"
#include "model/GlobalId.h"

namespace veyra {
namespace {

constexpr std::string_view kHeroFragmentTable = "debris";
constexpr std::array<std::uint32_t, 7> kRareColors{0xFFFFFF, 0x70F444, 0x4DE9EB, 0xF14FE3,
                                                   0xFE802D, 0xEA4F4D, 0xFF8C00};

}

ItemModel::ItemModel(std::string_view itemId, int initialCount)
    : ItemData("ItemModel", itemId), globalId(GlobalId::ifIndexed(itemId)), count(initialCount) {}

void ItemModel::upDate(const Value& record) {
    count = record["ct"].toInt();
}

void ItemModel::setDebrisSortType() {
    if (GameData::tableOf(id) == kHeroFragmentTable && DataHelper::getHeroByShortId(comp)) {
        debrisSortType = DebrisSortType::OwnedHero;
    } else {
        debrisSortType = count < compNeed ? DebrisSortType::TooFew : DebrisSortType::Composable;
    }
}

std::uint32_t ItemModel::rareColor() const {
    // A rarity outside 0 to 6 takes the first colour instead of reading past the table.
    return kRareColors[rare >= 0 && rare < std::ssize(kRareColors) ? rare : 0];
}

}
