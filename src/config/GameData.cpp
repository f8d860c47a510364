/*
 * Finds configuration rows by id or by table name. An id divided by kIdsPerTable gives a position
 * in kTableNames, and the ItemDatabase at that position in one shared Registry looks the row up. A
 * table name reaches the same array through findTable, which works because kNamedTables is the
 * front part of kTableNames, so both routes count positions alike. loadTable fills the registry
 * but passes the options and the texts to SysOption and Language, so their two slots stay empty.
 */
#include "config/GameData.h"

#include <algorithm>
#include <optional>

#include "config/ItemDatabase.h"
#include "config/Language.h"
#include "config/SysOption.h"
#include "config/TableList.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

struct Registry {
    std::array<ItemDatabase, kTableNames.size()> tables;
    // Handed out by reference for a null or empty id, so it has to live as long as the registry
    // does.
    const Value emptyRow = Value::object();
};

// Cuts a global id at its first underscore: "69001_3" gives 69001. Without an underscore, find
// returns npos and substr keeps the whole text.
double configurationId(const Value& id) {
    if (id.isNumber()) return id.toNumber();
    const auto text = id.toText();
    return parseNumber(std::string_view(text).substr(0, text.find('_')));
}

// For 69001 the division gives 6, the position of "item". Position 0 is refused, so an id below
// 10000 belongs to no table, and so are the free positions with empty names.
std::optional<std::size_t> positionOfId(double id) {
    const int position = toInt32(id) / kIdsPerTable;
    if (position <= 0 || position >= std::ssize(kTableNames) || kTableNames[position].empty()) return std::nullopt;
    return position;
}

ItemDatabase* findTable(std::string_view name) {
    const auto found = std::ranges::find(kNamedTables, name);
    if (found != kNamedTables.end()) return &singleton<Registry>().tables[found - kNamedTables.begin()];
    logMissing("table", name);
    return nullptr;
}

}

const Value& GameData::getItemConfig(const Value& id) {
    const auto& registry = singleton<Registry>();
    if (id.isNull() || (id.isText() && !id.truthy())) return registry.emptyRow;
    const double number = configurationId(id);
    const auto position = positionOfId(number);
    return position ? registry.tables[*position].getItemFromId(number) : Value::null();
}

std::vector<Value> GameData::getItemConfigs(const Value& ids) {
    std::vector<Value> rows;
    for (const auto& id : ids.items()) rows.push_back(getItemConfig(id));
    return rows;
}

std::span<const Value> GameData::getItems(std::string_view table) {
    const auto* rows = findTable(table);
    return rows ? rows->getItems() : std::span<const Value>();
}

const ItemDatabase* registeredItemDatabase(std::string_view table) {
    // Both names stand in kNamedTables, so findTable would return their empty slots instead of
    // null.
    if (table == kOptionTable || table == kTextTable) return nullptr;
    return findTable(table);
}

std::string_view GameData::tableOf(const Value& id) {
    const auto position = positionOfId(configurationId(id));
    return position ? kTableNames[*position] : std::string_view();
}

bool GameData::hasTableShape(std::string_view table, const Value& data) {
    if (table == kOptionTable || table == kTextTable) return data.isObject();
    // An empty list passes, since all_of holds when there is nothing to test.
    return data.isArray() && std::ranges::all_of(data.items(), &Value::isObject);
}

void GameData::loadTable(std::string_view table, const Value& data) {
    if (table == kOptionTable) {
        SysOption::loadSysoption(data);
    } else if (table == kTextTable) {
        Language::loadLanguage(data);
    } else if (auto* rows = findTable(table)) {
        // The warning does not stop the load: the data still replaces the former table.
        if (!data.isArray()) logWarning("the table \"{}\" is not a list of rows", table);
        *rows = ItemDatabase(data);
    }
}

}
