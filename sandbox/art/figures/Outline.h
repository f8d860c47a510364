#pragma once

#include <string_view>

#include "sandbox/art/paint/Path.h"

// The outlines that drawings are made of.
namespace veyra::art {

/// Reads an SVG path, "oval X Y RADIUS [RADIUS]", "star X Y OUTER INNER TIPS", or "blob" and the points that a
/// closed curve passes through.
Path parseOutline(std::string_view text);

/// Closes one half of a symmetrical shape with its mirror image in x = 0.
Path withOtherHalf(const Path& half);

/// The shape of a brush stroke along each piece of the spine. It ends in a point, and begins at the share `root` of
/// its greatest width.
Path tapered(const Path& spine, double width, double root);

}
