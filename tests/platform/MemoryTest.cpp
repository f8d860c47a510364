#include "platform/Memory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include "platform/Bitmap.h"

namespace veyra {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif

std::size_t mappedBytes() {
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

}
}
