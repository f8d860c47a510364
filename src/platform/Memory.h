#pragma once

namespace veyra {

class Bitmap;
class PackedBitmap;

/// Gives every large block, such as a decoded picture or a downloaded table, a mapping of its own, so that freeing it
/// hands its memory back to the system at once. Left to itself, the allocator soon keeps blocks of that size in its
/// heaps, one for each thread that decoded them, where a picture that has gone to the graphics card goes on taking
/// room. Call it once, early; it changes nothing else.
void mapLargeBlocksApart();

/// The rows of a picture from `row` down are no longer needed, as once they have gone to the graphics card: the memory
/// that lies wholly within them goes back to the system at once. What they read afterwards is blank or what they held;
/// the picture keeps its size.
void forgetRowsFrom(Bitmap& picture, int row);
void forgetRowsFrom(PackedBitmap& picture, int row);

}
