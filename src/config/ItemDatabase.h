#pragma once

#include <unordered_map>

#include "support/Value.h"

namespace veyra {

/// One configuration table of rows, indexed by id.
class ItemDatabase {
public:
    ItemDatabase() = default;
    explicit ItemDatabase(Value rows);

    /// The first row with that id, whether the table writes it as a number or as a text; null if there is none.
    const Value& getItemFromId(double id) const;
    std::span<const Value> getItems() const { return itemGroups_.items(); }
    /// The table as it was parsed.
    const Value& itemGroups() const { return itemGroups_; }

private:
    Value itemGroups_;
    std::unordered_map<double, std::int64_t> positions_;
};

/// The table of rows loaded under that name; none for a name that is no such table, such as "sysoption".
const ItemDatabase* registeredItemDatabase(std::string_view table);

}
