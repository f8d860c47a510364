/*
 * Flattens pairs or a map into one list of amounts, without merging entries that share an id.
 */
#include "model/ItemAmount.h"

#include <algorithm>

namespace veyra {

std::optional<ItemAmount> readItemAmount(const Value& pair) {
    if (pair.items().empty()) return std::nullopt;
    return ItemAmount{pair[0].toText(), pair[1].toInt()};
}

ItemAmounts readItemAmounts(const Value& listOrMap) {
    ItemAmounts amounts;
    for (const auto& [id, count] : listOrMap.members()) amounts.push_back({id, count.toInt()});
    for (const auto& pair : listOrMap.items()) {
        // An empty pair is skipped, so the result can be shorter than the list.
        if (const auto amount = readItemAmount(pair)) amounts.push_back(*amount);
    }
    return amounts;
}

int amountOf(const ItemAmounts& amounts, std::string_view id) {
    // Repeated ids are not summed: 2 and then 3 of one id give 2.
    const auto found = std::ranges::find(amounts, id, &ItemAmount::id);
    return found == amounts.end() ? 0 : found->count;
}

}
