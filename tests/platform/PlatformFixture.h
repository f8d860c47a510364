#pragma once

#include <gmock/gmock.h>

#include "platform/Directory.h"
#include "platform/Window.h"
#include "support/Log.h"
#include "support/Singleton.h"
#include "tests/support/Paths.h"

namespace veyra::testing {

/// A client's worth of services with a storage directory of their own, shut down after the test.
class PlatformFixture : public ::testing::Test {
protected:
    PlatformFixture() { restart(); }
    ~PlatformFixture() override { resetSingletons(); }

    void restart() {
        resetSingletons();
        setStorageDirectory(folder_.path() + "/veyra");
        Log::instance().written.connect(lifetime_,
                                        [this](Log::Level, const std::string& line) { log_ += line + "\n"; });
    }

    static void openWindow(Size size) { setSingleton(make<Window>(WindowOptions{.size = size, .offscreen = true})); }

    TemporaryFolder folder_;
    Lifetime lifetime_;
    std::string log_;
};

}
