#pragma once

#include <string>

namespace veyra {

/// A name for a new role or for a robot opponent, six or seven characters long.
std::string randomHandler();

}
