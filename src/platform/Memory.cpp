#include "platform/Memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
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
    auto* const base = reinterpret_cast<std::byte*>(pixels.data());
    const auto start = reinterpret_cast<std::uintptr_t>(base);
    const auto from =
        static_cast<std::size_t>(std::max(row, 0)) * static_cast<std::size_t>(picture.width()) * sizeof(Pixel);
    // Only whole pages, so that nothing beside the pixels is touched; a page dropped reads as zeros from then on.
    const auto firstPage = (start + from + page - 1) / page * page;
    const auto endPage = (start + pixels.size_bytes()) / page * page;
    if (firstPage < endPage) madvise(base + (firstPage - start), endPage - firstPage, MADV_DONTNEED);
}

}
