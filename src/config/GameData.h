#pragma once

#include <string_view>

#include "support/Value.h"

namespace veyra {

/// The rows of the configuration tables. What it gives stays valid until that table is loaded again, at a re-login.
class GameData {
public:
    /// The row of a configuration id (69001, "69001") or of a global id ("69001_3"), in constant time. Null if there
    /// is no such row; an empty object if the id is null or the empty text.
    static const Value& getItemConfig(const Value& id);
    /// The row of each id of a list.
    static std::vector<Value> getItemConfigs(const Value& ids);
    /// All rows of a table, in its order; none if it isn't loaded.
    static std::span<const Value> getItems(std::string_view table);

    /// The name of the table that a configuration id or a global id belongs to; empty if there is none.
    static std::string_view tableOf(const Value& id);

    /// Replaces one table of kTableNames. The options go to SysOption and the texts to Language.
    static void loadTable(std::string_view table, const Value& data);
    /// Whether the data has the shape of that table: the options and the texts are objects, the others lists of rows.
    static bool hasTableShape(std::string_view table, const Value& data);
};

}
