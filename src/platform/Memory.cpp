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

/// Only whole pages, so that nothing beside the bytes is touched; a page dropped reads as zeros from then on. The page
/// that holds byte `to` goes too, as the bytes from there on are gone already, unless it reaches past the end.
void forgetBytes(std::span<std::byte> bytes, std::size_t from, std::size_t to) {
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* const base = bytes.data();
    const auto start = reinterpret_cast<std::uintptr_t>(base);
    const auto firstPage = (start + from + page - 1) / page * page;
    const auto lastWholePage = (start + bytes.size_bytes()) / page * page;
    const auto endPage = std::min((start + std::min(to, bytes.size_bytes()) + page - 1) / page * page, lastWholePage);
    if (firstPage < endPage) madvise(base + (firstPage - start), endPage - firstPage, MADV_DONTNEED);
}

}

void mapLargeBlocksApart() {
    // Setting the threshold also keeps it from rising with each large block that is freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

namespace {

template <class Picture>
void forgetPictureRows(Picture& picture, int row, int until) {
    until = std::min(until, picture.height());
    row = std::max(row, 0);
    if (row >= until) return;
    const auto rowBytes = static_cast<std::size_t>(picture.width()) * sizeof(picture.pixels()[0]);
    forgetBytes(std::as_writable_bytes(picture.pixels()), static_cast<std::size_t>(row) * rowBytes,
                static_cast<std::size_t>(until) * rowBytes);
}

}

void forgetRowsFrom(Bitmap& picture, int row, int until) {
    forgetPictureRows(picture, row, until);
}

void forgetRowsFrom(PackedBitmap& picture, int row, int until) {
    forgetPictureRows(picture, row, until);
}

}
