#pragma once

#include <string_view>

#include "support/Value.h"

namespace veyra::sandbox {

/// Whether a name may be given to a new role. It is checked as a game server checks it: well-formed text of one to
/// seven characters, with nothing invisible in it (no control, format, direction or zero-width character and no white
/// space), that the client's own word filter, given as its packaged file, would pass too.
bool isAcceptableRoleName(std::string_view name, const Value& wordFilter);

}
