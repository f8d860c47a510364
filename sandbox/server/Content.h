#pragma once

#include <map>

#include "support/StringMap.h"
#include "support/Value.h"

namespace veyra::sandbox {

/// The sample game: the tables that the client downloads, one JSON file each, and the rules that only the server reads.
class Content {
public:
    struct Table {
        Value data;
        /// Follows from the data, so a client downloads a table again exactly when it has changed.
        std::string version;
    };

    /// Reads the folder. A file that is not JSON throws, naming the file.
    explicit Content(const std::string& folder);

    const std::map<std::string, Table, std::less<>>& tables() const { return tables_; }
    const Value& table(std::string_view name) const;
    std::span<const Value> rows(std::string_view name) const { return table(name).items(); }
    /// The row of a configuration id or global id in any table, or null.
    const Value& row(const Value& id) const;
    /// A system option, with lists and objects that are written as text already parsed.
    Value option(std::string_view key) const;
    const Value& rule(std::string_view key) const { return rules_[key]; }
    /// The word filter that the client checks role names with.
    const Value& nameFilter() const { return nameFilter_; }

    /// Adds or replaces a table.
    void setTable(const std::string& name, Value data);
    /// Replaces a rule.
    void setRule(std::string_view key, Value rule) { rules_.set(key, std::move(rule)); }

private:
    std::map<std::string, Table, std::less<>> tables_;
    StringMap<Value> rowsById_;
    Value rules_;
    Value nameFilter_;
};

/// The tables whose rows a role can own or fight. An id's table is its ten-thousands.
enum class Family {
    Hero = 4,
    Item = 6,
    Equip = 7,
    Site = 14,
    Stage = 15,
    Summoner = 25,
    Mission = 30,
    EliteStage = 35,
    Debris = 38,
    ExcEquip = 58
};

/// What stands before the "_" of a global id; a plain id is itself.
std::string configIdOf(const Value& id);
Family familyOf(const Value& id);

}
