#include "platform/Memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "platform/Bitmap.h"

namespace veyra {
namespace {

/// Smaller blocks stay in the heaps, where they are quick to make and most of them come and go within a frame.
constexpr int kLargeBlock = 256 * 1024;

}

void mapLargeBlocksApart() {
    // Setting the threshold also keeps it from rising with each large block that is freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void forgetRowsFrom(Bitmap& picture, int row) {
    if (row >= picture.height()) return;
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto pixels = picture.pixels();
    const auto begin = reinterpret_cast<std::uintptr_t>(&picture.at(0, std::max(row, 0)));
    const auto end = reinterpret_cast<std::uintptr_t>(pixels.data() + pixels.size());
    // Only whole pages, so that nothing beside the pixels is touched; a page dropped reads as zeros from then on.
    const auto first = (begin + page - 1) / page * page;
    const auto last = end / page * page;
    if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

}
