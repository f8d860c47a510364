#pragma once

#include <gmock/gmock.h>

#include "net/NetHooks.h"
#include "net/RpcCommandManager.h"
#include "tests/support/Paths.h"

namespace veyra::testing {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The network layer with a storage folder of its own, and a record of all that it asks of the layers above.
class NetTest : public ::testing::Test {
protected:
    NetTest() { start(); }
    ~NetTest() override;

    /// Ends the client's run and begins another on the same storage.
    void restart();
    /// Begins a run, after resetSingletons() has ended the last.
    void start();

    /// Lets virtual time pass, frame by frame.
    static void play(double seconds);
    /// Waits for the network, with virtual time standing still, until the condition holds. False if it never does.
    [[nodiscard]] static bool waitUntil(const std::function<bool()>& condition);
    /// Waits likewise until no request is in flight.
    static void settle();

    static RpcCommandManager& commands() { return RpcCommandManager::instance(); }
    /// A handler that appends its result to `results`.
    ResultHandler collect() {
        return [this](const Value& result) { results.push_back(result); };
    }

    TemporaryFolder storage;
    Lifetime test;

    int locks = 0;
    int reLogins = 0;
    std::vector<Value> results;
    std::vector<std::string> tips;
    std::vector<NetDialog> dialogs;
    std::vector<std::string> unreachable;
    std::string log;
};

}
