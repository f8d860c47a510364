#pragma once

#include <cstdint>

#include "display/DisplayObject.h"
#include "platform/Bitmap.h"

/// Small ornaments that several screens use.
namespace veyra::ViewDesigner {

/// Lets the display rise by the distance, rest, sink back, rest, and so on until it is released.
void setFloat(DisplayObject& display, double seconds, double distance, double pause);
/// The same at the usual pace, which differs a little from display to display.
void setFloat(DisplayObject& display, double pause);
/// The usual pace too, but the time of a leg and its height each take a draw of their own.
void setFloatApart(DisplayObject& display, double pause);

/// An arc of a ring, clockwise from the top, in device pixels. A full hundred percent is empty again. It is drawn as a
/// vector path: each of its two sectors as eight quadratic curves, filled together by the even-odd rule.
Bitmap getCycle(std::uint32_t color, double innerRadius, double radius, double percent);

}
