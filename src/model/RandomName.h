#pragma once

#include <string>
#include <string_view>

#include "support/Value.h"

namespace veyra {

/// A name for a new role or for a robot opponent, six or seven characters long.
std::string randomHandler();

/// A list that the names are drawn from: "firstName", "secondName" or "thirdName".
const Value& randomNameList(std::string_view list);

}
