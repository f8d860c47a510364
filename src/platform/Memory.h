#pragma once

namespace veyra {

/// Gives every large block, such as a decoded picture or a downloaded table, a mapping of its own, so that freeing it
/// hands its memory back to the system at once. Left to itself, the allocator soon keeps blocks of that size in its
/// heaps, one for each thread that decoded them, where a picture that has gone to the graphics card goes on taking
/// room. Call it once, early; it changes nothing else.
void mapLargeBlocksApart();

}
