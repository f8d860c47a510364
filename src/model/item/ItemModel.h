#pragma once

#include "model/item/ItemData.h"

namespace veyra {

/// A stack of one item: an owned one, or a reward or price that a screen shows.
class ItemModel : public ItemData {
public:
    /// Fragment lists show the highest group first.
    enum class DebrisSortType { OwnedHero = 1, TooFew = 2, Composable = 3 };

    /// Takes a global id or a plain item id.
    explicit ItemModel(std::string_view itemId, int initialCount = 0);
    explicit ItemModel(const ItemAmount& amount) : ItemModel(amount.id, amount.count) {}

    void upDate(const Value& record);

    /// Regroups the fragment by what the player now owns; the library calls it after every change of the state.
    void setDebrisSortType();
    std::uint32_t rareColor() const;

    std::string globalId;  ///< Empty for a stack built from a plain id.
    int count = 0;
    DebrisSortType debrisSortType{};  ///< None until the library first sets it.
};

}
