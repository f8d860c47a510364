#include <cstdio>
#include <stdexcept>

#include "app/Main.h"
#include "platform/Directory.h"
#include "platform/FrameLoop.h"
#include "support/Singleton.h"

int main() {
    using namespace veyra;
    // Two games on one save would each play on from what it last saw, and undo the other.
    const auto claim = storageDirectory().claim();
    if (!claim) {
        std::fprintf(stderr, "veyra: The game is already running on the saves in %s: play on in that window.\n",
                     storageDirectory().path().c_str());
        return 1;
    }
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
