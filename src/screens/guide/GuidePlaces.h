#pragma once

#include <string_view>

#include "ui/screen/ActiveWorld.h"

namespace veyra {

/// The worlds that a guide can lead to by name: home, the campaign and the formation. Null for any other name.
Ref<ActiveWorld> guideWorld(std::string_view name);
/// Where a guide with no world goes: the current world, or home while there is none or only the loading one.
Ref<ActiveWorld> worldToStayIn();

}
