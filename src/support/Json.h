#pragma once

#include "support/Result.h"
#include "support/Value.h"

namespace veyra {

/// Reads UTF-8 JSON. An error begins with `source`, the name of the file or reply, and never quotes the text.
Result<Value> parseJson(std::string_view text, std::string_view source = "JSON");

/// Writes compact JSON. NaN and the infinities become null, and bytes that are not UTF-8 the replacement character.
std::string toJson(const Value& value);

}
