/*
 * Keeps a table's rows as they were parsed and maps each id to its row's position, so that a
 * lookup by id needs no search through the rows.
 */
#include "config/ItemDatabase.h"

#include <cmath>

#include "support/StringMap.h"

namespace veyra {

ItemDatabase::ItemDatabase(Value rows) : itemGroups_(std::move(rows)) {
    const auto count = std::ssize(itemGroups_.items());
    positions_.reserve(count);
    for (std::int64_t position = 0; position < count; ++position) {
        const double id = itemGroups_[position]["id"].toNumber();
        // A row without a numeric id stays in getItems but is not indexed, as NaN equals nothing
        // and could not be found again. Of rows with the same id, try_emplace keeps the first.
        if (!std::isnan(id)) positions_.try_emplace(id, position);
    }
}

const Value& ItemDatabase::getItemFromId(double id) const {
    const auto* position = findIn(positions_, id);
    return position ? itemGroups_[*position] : Value::null();
}

}
