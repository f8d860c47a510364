#include "platform/Memory.h"

#include <malloc.h>

namespace veyra {
namespace {

/// Smaller blocks stay in the heaps, where they are quick to make and most of them come and go within a frame.
constexpr int kLargeBlock = 256 * 1024;

}

void mapLargeBlocksApart() {
    // Setting the threshold also keeps it from rising with each large block that is freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}
