#pragma once

#include <limits>

namespace veyra {

class Bitmap;
class PackedBitmap;

/// Gives every large block, such as a decoded picture or a downloaded table, a mapping of its own, so that freeing it
/// hands its memory back to the system at once. Left to itself, the allocator soon keeps blocks of that size in its
/// heaps, one for each thread that decoded them, where a picture that has gone to the graphics card goes on taking
/// room. Call it once, early; it changes nothing else.
void mapLargeBlocksApart();

/// The rows of a picture from `row` down to `until` are no longer needed, as once they have gone to the graphics
/// card, and those from `until` on went before: the memory that lies wholly within the rows from `row` on goes back to
/// the system at once. A picture given back a band at a time from the bottom up thus touches each page once. What the
/// rows read afterwards is blank or what they held; the picture keeps its size.
void forgetRowsFrom(Bitmap& picture, int row, int until = std::numeric_limits<int>::max());
void forgetRowsFrom(PackedBitmap& picture, int row, int until = std::numeric_limits<int>::max());

}
