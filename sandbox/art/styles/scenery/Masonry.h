#pragma once

#include "sandbox/art/paint/Canvas.h"
#include "sandbox/art/paint/Dice.h"

// What buildings and rooms are both made of.
namespace veyra::art {

/// Courses of blocks of that size over the box, each a little lighter or darker than the wall already painted there.
void blocks(Canvas& canvas, const Rect& box, Size block, Dice& dice);

/// A doorway or window with a pointed top.
Path archway(const Rect& box);

}
