#pragma once

#include "model/BaseData.h"
#include "model/PropData.h"

namespace veyra {

/// Something that the player can hold or receive. For display it also stands for any other row, such as a hero's.
class ItemData : public BaseData {
public:
    /// Values of `itemType`.
    static constexpr int kHeroFragment = 3;
    static constexpr int kEquipFragment = 4;
    static constexpr int kAttributeBook = 6;

    explicit ItemData(std::string_view itemId) : ItemData("ItemData", itemId) {}

protected:
    /// A record built on this one names its own class when the row is missing.
    ItemData(std::string_view recordName, std::string_view itemId);

public:
    /// Whether `a` comes before `b` in an item list: higher rarity first, then the higher id.
    static bool sortFun(const ItemData& a, const ItemData& b);

    /// Whether this is a fragment of a summoner's own hero, which its icon says on a label.
    bool composesSummonerHero() const;
    /// Where the item is found, ready to show.
    std::string accessStr() const;

    std::string id = text("id");
    std::string name = text("name");
    std::string icon = text("icon");
    std::string declare = text("declare");
    int rare = integer("rare");
    int itemType = integer("itemType");
    int stack = integer("stack");
    bool occupied = flag("occupied");  ///< Takes a place in the bag.

    int swallowExp = integer("swallowExp");
    int swallowCost = integer("swallowCost");
    std::string comp = text("comp");  ///< What a fragment composes into.
    int compNeed = integer("compNeed");
    std::vector<NamedValue> propUp = readNamedValues(config["propUp"]);  ///< A value below 1 is a rate.

    std::vector<std::string> access = texts("access");  ///< The stages that drop it.
    std::optional<ItemAmount> sell = amount("sell");    ///< The price of one, if it can be sold.
};

}
