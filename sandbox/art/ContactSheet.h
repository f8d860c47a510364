#pragma once

#include <vector>

#include "sandbox/art/recipe/Picture.h"

namespace veyra::art {

/// The pictures in rows, at their own size and each over its name, for a person to look at.
Bitmap contactSheet(const std::vector<Picture>& pictures);

}
