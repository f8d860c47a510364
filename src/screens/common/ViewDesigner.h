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

/// Slides a strip of icons in half a second so that the icon at that distance from its start stands at the left edge
/// of the strip's window, or, when the rest of the strip is narrower than the window, so that the strip's end meets
/// the window's right edge. No touch reaches the screen meanwhile.
void setChooserLocation(DisplayObject& strip, double iconLeft, double windowWidth);

/// An arc of a ring between the spacing and the radius, clockwise from the top, in device pixels, centred in a square
/// of twice the radius whatever the location. A full hundred percent is empty again, and the arc begins at the top
/// whatever start angle is asked for. It is drawn as a vector path: each of its two sectors as eight quadratic
/// curves, filled together by the even-odd rule.
Bitmap getCycle(std::uint32_t color, Point location, double radius, double alpha, double percent = 100,
                double startAngle = 270, double spacing = 0);

}
