#pragma once

#include "support/Geometry.h"

namespace veyra::heroFrame {

// Where the hero and equipment screens place the pieces of their shared frame: the title plate and its text, the
// back button and the strip of the player's heroes.
constexpr Point kTitleAt{320, 150};
constexpr Rect kTitleText{220, 130, 200, 40};
constexpr Point kBackAt{590, 150};
constexpr Point kStripAt{53, 188};

}
