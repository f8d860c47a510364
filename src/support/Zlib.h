#pragma once

#include <string>
#include <string_view>

#include "support/Result.h"

namespace veyra {

/// Unpacks a zlib stream. An error begins with `source`; a stream that unpacks to more than 64 MiB is one.
Result<std::string> zlibInflate(std::string_view bytes, std::string_view source);

std::string zlibDeflate(std::string_view bytes);

}
