/*
 * Measures the process's memory around pictures to check that it goes back to the system, whether
 * a bitmap is destroyed or forgetRowsFrom() drops some of its rows. The figures come from glibc's
 * mallinfo2 and from Linux's /proc, and the limits leave some room for other allocations.
 */
#include "platform/Memory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <fstream>

#include "platform/Bitmap.h"

namespace veyra {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif

std::size_t mappedBytes() {
    // Counts only the blocks that malloc mapped on their own, so one kept in a heap doesn't show
    // here.
    return mallinfo2().hblkhd;
}

TEST(Memory, AFreedPictureGoesBackToTheSystemEvenAfterOthers) {
    if (kOwnAllocator) GTEST_SKIP() << "the sanitizer's allocator keeps no such heaps";
    mapLargeBlocksApart();
    // Without the setting, freeing a large block teaches the allocator to keep the next, smaller one in a heap.
    { const Bitmap first(2048, 1024); }
    const std::size_t before = mappedBytes();
    {
        const Bitmap picture(1024, 1024);
        EXPECT_GE(mappedBytes(), before + std::size_t{4} * 1024 * 1024);
    }
    EXPECT_EQ(mappedBytes(), before);
}

/// The process's anonymous memory in the system, in kilobytes.
long anonymousKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The label is eight characters long, and stol skips the blanks before the number and
        // stops at the unit.
        if (line.starts_with("RssAnon:")) return std::stol(line.substr(8));
    }
    return 0;
}

TEST(Memory, RowsForgottenGiveTheirMemoryBackAndTheRowsAboveStay) {
    Bitmap picture(1024, 1024, Pixel::opaque(0x102030));
    const long whole = anonymousKilobytes();
    // 512 rows of 4,096 bytes are 2,048 kB, all resident because the fill has written to them.
    forgetRowsFrom(picture, 512);
    const long half = anonymousKilobytes();
    EXPECT_LE(half, whole - 1900) << "the lower 2 MB have gone";
    EXPECT_EQ(picture.at(1023, 511), Pixel::opaque(0x102030));
    EXPECT_EQ(picture.height(), 1024);

    // A row past the end forgets nothing.
    forgetRowsFrom(picture, 2000);
    forgetRowsFrom(picture, -5);
    EXPECT_LE(anonymousKilobytes(), half - 1900) << "a row before the first forgets them all";
    Bitmap empty;
    forgetRowsFrom(empty, 0);
}

TEST(Memory, BandsForgottenFromTheBottomUpGiveBackEachPageAndKeepTheRowsAbove) {
    if (kOwnAllocator) GTEST_SKIP() << "the sanitizer's allocator keeps a block of this size in heaps of its own";
    // Rows of 1,000 bytes, so that pages straddle the bands' edges.
    Bitmap picture(250, 1024, Pixel::opaque(0x102030));
    const long whole = anonymousKilobytes();
    // The page across the start of row 700 still holds rows above it, so it can only go with the
    // next band.
    forgetRowsFrom(picture, 700, 1024);
    forgetRowsFrom(picture, 333, 700);
    // 691 rows of 1,000 bytes are about 674 kB.
    EXPECT_LE(anonymousKilobytes(), whole - 660) << "every page below row 333 has gone, also those across row 700";
    EXPECT_EQ(picture.at(249, 332), Pixel::opaque(0x102030));
    forgetRowsFrom(picture, 0, 333);
    EXPECT_LE(anonymousKilobytes(), whole - 990);
    // A range that ends above its start is accepted and forgets nothing.
    forgetRowsFrom(picture, 600, 400);
}

}
}
