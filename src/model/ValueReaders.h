#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/Numbers.h"
#include "support/Value.h"

namespace veyra {

/// The items of a list; empty for anything else.
std::vector<std::string> readTexts(const Value& list);
std::vector<int> readInts(const Value& list);
std::vector<double> readNumbers(const Value& list);

/// As readTexts, but 0, false and null are the empty text: the way seats and slots are marked as free.
std::vector<std::string> readSlotIds(const Value& list);

/// The value's text if it counts as true, else the fallback.
std::string textOr(const Value& value, std::string_view fallback = {});

/// The value if it is a number without a fraction; a text is none.
std::optional<int> wholeNumber(const Value& value);

/// The value as a number; 0 where that would be NaN or infinite. For times and amounts, which may pass 32 bits.
double readFinite(const Value& value);

/// Whether the value is a text, a number or a truth value.
inline bool isScalar(const Value& value) {
    return value.isText() || value.isNumber() || value.isBool();
}

/// Fields of a record by the names that a map of values may give them.
template <class Record, class Field, std::size_t N>
using NamedFields = std::array<std::pair<std::string_view, Field Record::*>, N>;

/// Stores a value into the field of that name, if `fields` has one, as a row's field of that type is read.
template <class Record, class Field, std::size_t N>
void storeByName(Record& record, std::string_view name, const Value& value,
                 const NamedFields<Record, Field, N>& fields) {
    for (const auto& [fieldName, member] : fields) {
        if (fieldName != name) continue;
        if constexpr (std::is_same_v<Field, std::string>) {
            record.*member = value.toText();
        } else {
            record.*member = toInt32(value.toNumber());
        }
    }
}

/// Whether the value can be read as a map. The server writes an empty map, and one keyed 0, 1, 2, as a list.
inline bool isMap(const Value& value) {
    return value.isObject() || value.isArray();
}

}
