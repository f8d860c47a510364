#include "model/ItemAmount.h"

#include <algorithm>
#include <tuple>

#include "config/GameData.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

enum class Group { Other, Fragment, Equipment, Hero };

Group groupOf(std::string_view id) {
    if (id.size() == 5 && id.starts_with('4')) return Group::Hero;
    if (id.size() == 5 && id.starts_with('7')) return Group::Equipment;
    if (id.size() == 6 && id.starts_with("38")) return Group::Fragment;
    return Group::Other;
}

auto displayKey(const ItemAmount& amount) {
    const std::string_view id = amount.id;
    const auto group = groupOf(id);
    const int rare = group == Group::Hero ? 0 : GameData::getItemConfig(id)["rare"].toInt();
    const auto lastDigits = id.substr(id.size() - std::min<std::size_t>(id.size(), 4));
    return std::tuple(group, rare, toInt32(parseNumber(lastDigits)));
}

}

std::optional<ItemAmount> readItemAmount(const Value& pair) {
    if (pair.items().empty()) return std::nullopt;
    return ItemAmount{pair[0].toText(), pair[1].toInt()};
}

ItemAmounts readItemAmounts(const Value& listOrMap) {
    ItemAmounts amounts;
    for (const auto& [id, count] : listOrMap.members()) amounts.push_back({id, count.toInt()});
    for (const auto& pair : listOrMap.items()) {
        if (const auto amount = readItemAmount(pair)) amounts.push_back(*amount);
    }
    return amounts;
}

int amountOf(const ItemAmounts& amounts, std::string_view id) {
    const auto found = std::ranges::find(amounts, id, &ItemAmount::id);
    return found == amounts.end() ? 0 : found->count;
}

ItemAmounts inDisplayOrder(ItemAmounts amounts) {
    std::ranges::stable_sort(amounts, {}, displayKey);
    return amounts;
}

}
