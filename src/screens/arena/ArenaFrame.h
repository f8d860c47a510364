#pragma once

#include "support/Geometry.h"

namespace veyra::arenaFrame {

// Where the arena's panels place the pieces of their shared frame: the frame itself, its title and the back button.
constexpr Point kFrameAt{10, 130};
constexpr Point kTitleAt{320, 168};
constexpr Point kBackAt{58, 168};

}
