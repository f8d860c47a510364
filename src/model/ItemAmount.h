#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/ItemId.h"
#include "support/Value.h"

namespace veyra {

/// So many of one item, hero or piece: a price, a reward, a material.
struct ItemAmount {
    std::string id;
    int count = 0;

    bool operator==(const ItemAmount&) const = default;
};

using ItemAmounts = std::vector<ItemAmount>;

/// Reads [id, count]; nothing if the list is empty or no list.
std::optional<ItemAmount> readItemAmount(const Value& pair);

/// Reads a list of [id, count] or a map of id to count, in its order.
ItemAmounts readItemAmounts(const Value& listOrMap);

/// The count of the first entry with that id, or 0.
int amountOf(const ItemAmounts& amounts, std::string_view id);

}
