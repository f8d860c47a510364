#pragma once

#include <cstdlib>

// This replaces the program's allocator, so only one source file of a test program may include it.

namespace veyra::testing {

/// How often this thread has allocated. It stays 0 under the address sanitizer, which brings an allocator of its own.
inline thread_local int allocationCount = 0;

}

#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++veyra::testing::allocationCount;
    return std::malloc(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
