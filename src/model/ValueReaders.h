#pragma once

#include <optional>
#include <string>
#include <vector>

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

/// Whether the value can be read as a map. The server writes an empty map, and one keyed 0, 1, 2, as a list.
inline bool isMap(const Value& value) {
    return value.isObject() || value.isArray();
}

}
