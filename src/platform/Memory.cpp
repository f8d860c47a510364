#include "platform/Memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Bitmap.h"

namespace veyra {
namespace {

/// Smaller blocks stay in the heaps, where they are quick to make and most of them come and go within a frame.
constexpr int kLargeBlock = 256 * 1024;

/// Only whole pages, so that nothing beside the bytes is touched; a page dropped reads as zeros from then on.
void forgetBytesFrom(std::span<std::byte> bytes, std::size_t from) {
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* const base = bytes.data();
    const auto start = reinterpret_cast<std::uintptr_t>(base);
    const auto firstPage = (start + from + page - 1) / page * page;
    const auto endPage = (start + bytes.size_bytes()) / page * page;
    if (firstPage < endPage) madvise(base + (firstPage - start), endPage - firstPage, MADV_DONTNEED);
}

}

void mapLargeBlocksApart() {
    // Setting the threshold also keeps it from rising with each large block that is freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void forgetRowsFrom(Bitmap& picture, int row) {
    if (row >= picture.height()) return;
    forgetBytesFrom(
        std::as_writable_bytes(picture.pixels()),
        static_cast<std::size_t>(std::max(row, 0)) * static_cast<std::size_t>(picture.width()) * sizeof(Pixel));
}

void forgetRowsFrom(PackedBitmap& picture, int row) {
    if (row >= picture.height()) return;
    forgetBytesFrom(
        std::as_writable_bytes(picture.pixels()),
        static_cast<std::size_t>(std::max(row, 0)) * static_cast<std::size_t>(picture.width()) * sizeof(std::uint16_t));
}

}
