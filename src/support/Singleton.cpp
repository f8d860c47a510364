#include "support/Singleton.h"

#include <cstdlib>
#include <vector>

namespace veyra {
namespace {

constinit std::vector<void (*)()> resets;

}

void detail::registerSingleton(void (*reset)()) {
    // Registered after every static object was built, so it runs before any of them is destroyed.
    [[maybe_unused]] static const int atExit = std::atexit(resetSingletons);
    std::erase(resets, reset);
    resets.push_back(reset);
}

void resetSingletons() {
    while (!resets.empty()) {
        const auto reset = resets.back();
        resets.pop_back();
        reset();
    }
}

}
