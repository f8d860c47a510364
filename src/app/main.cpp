#include <cstdio>
#include <stdexcept>

#include "app/Main.h"
#include "platform/FrameLoop.h"
#include "support/Singleton.h"

int main() {
    using namespace veyra;
    int status = 0;
    try {
        const auto game = make<Main>();
        FrameLoop::instance().run();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "veyra: %s\n", error.what());
        status = 1;
    }
    resetSingletons();
    return status;
}
