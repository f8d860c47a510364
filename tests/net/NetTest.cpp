/*
 * Runs the network layer under test and records what it asks of the screens. start() sets up
 * folders, clock and hooks; after that play() moves virtual time by frames, while waitUntil()
 * serves HTTP in real time, so a test decides which of the two advances.
 */
#include "tests/net/NetTest.h"

#include <chrono>
#include <cmath>

#include "net/LocalBackUp.h"
#include "net/LoginRecord.h"
#include "platform/Directory.h"
#include "platform/FrameLoop.h"
#include "platform/Http.h"
#include "platform/Time.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra::testing {
namespace {

constexpr double kDeviceStartMs = 1'700'000'000'000;
constexpr std::chrono::seconds kPatience{20};

}

// Runs before the members are destroyed, so the singletons end while their storage folder still
// exists.
NetTest::~NetTest() {
    resetSingletons();
}

void NetTest::start() {
    // The folders must be set before the first store is opened below.
    setStorageDirectory(storage.path() + "/veyra");
    setPackageDirectory(projectPath("sandbox/package"));
    setVirtualWallClock(kDeviceStartMs);
    LocalBackUp::initData(Backup::System);

    auto& hooks = NetHooks::instance();
    hooks.showLoading.connect(test, [this] { ++locks; });
    hooks.removeLoading.connect(test, [this] { EXPECT_GE(--locks, 0) << "a lock was given back twice"; });
    hooks.showTip.connect(test, [this](const std::string& tip) { tips.push_back(tip); });
    hooks.showDialog.connect(test, [this](const NetDialog& dialog) { dialogs.push_back(dialog); });
    hooks.showUnreachable.connect(test, [this](const std::string& line) { unreachable.push_back(line); });
    hooks.reLogin.connect(test, [this] {
        ++reLogins;
        releaseLogin();
    });
    Log::instance().written.connect(test, [this](Log::Level, const std::string& line) { log += line + '\n'; });
}

void NetTest::restart() {
    resetSingletons();
    start();
}

void NetTest::play(double seconds) {
    // Rounds, because a quotient a hair below a whole number would otherwise lose a frame.
    for (int frame = 0; frame < std::lround(seconds / kFrameSeconds); ++frame) FrameLoop::instance().step();
}

bool NetTest::waitUntil(const std::function<bool()>& condition) {
    // Measured on the real clock, as virtual time stands still here.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Http::instance().waitForActivity(1);
        Http::instance().poll();
    }
    return true;
}

void NetTest::settle() {
    EXPECT_TRUE(waitUntil([] { return !Http::instance().busy(); }));
}

}
