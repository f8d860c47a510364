#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/ItemAmount.h"
#include "support/Value.h"

namespace veyra {

namespace DataError {
/// What is written when a record's row is missing.
inline constexpr std::string_view Error_ConfigMissing = "配置信息丢失";
}

/// The base of a record that stands for one configuration row. A record declares each field with its source,
/// `int rare = integer("rare")`; what the row lacks, or a row that is missing, gives 0, false or empty.
class BaseData {
protected:
    /// The row itself; null if the id has none.
    Value config;

    BaseData() = default;
    explicit BaseData(Value row) : config(std::move(row)) {}
    /// Looks the row up by a configuration id or a global id. The record's name goes into the message about a missing
    /// row; an empty id asks for no row.
    BaseData(std::string_view recordName, std::string_view id);

    /// Takes the row of the id as `config`, or null with the message about a missing row.
    void loadXmlConfig(std::string_view recordName, std::string_view id);

    std::string text(std::string_view field, std::string_view fallback = {}) const;
    int integer(std::string_view field, int fallback = 0) const;
    bool flag(std::string_view field) const;
    /// For the figures that a battle multiplies: NaN if the row lacks the field.
    double realOrNaN(std::string_view field) const;
    std::vector<std::string> texts(std::string_view field) const;
    /// The row's list as it stands, or an empty list.
    Value values(std::string_view field) const;
    /// The row's map as it stands, or an empty map.
    Value map(std::string_view field) const;
    std::optional<ItemAmount> amount(std::string_view field) const;
    ItemAmounts amounts(std::string_view field) const;

private:
    const Value& list(std::string_view field) const;
};

}
