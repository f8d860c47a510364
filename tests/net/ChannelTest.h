/*
 * Sets a platform code, commits the shared plugin as a login would and counts its completions,
 * while a scripted server holds the posts for the test to answer.
 */
#pragma once

#include "net/LoginRecord.h"
#include "net/channel/PlatformPlugin.h"
#include "tests/net/NetTest.h"
#include "tests/support/ScriptedServer.h"

namespace veyra::testing {

/// Runs the channel step of the start-up against a scripted server.
class ChannelTest : public NetTest {
protected:
    static PlatformPlugin& plugin() { return PlatformPlugin::instance(); }

    void logIn(std::string_view platformCode) {
        LoginRecord::instance().platForm = platformCode;
        // The plugin is shared by successive logins, so a listener left from the last one would
        // count a completion twice.
        plugin().removeEventListeners();
        plugin().addEventListener(kComplete, test, [this] { ++completions; });
        plugin().commit();
    }

    Ref<ScriptedServer> server = ScriptedServer::install();
    // Refers into the server, so it must stay declared after it: members are initialised in order
    // of declaration.
    std::deque<ScriptedServer::Post>& posts = server->posts;
    int completions = 0;
};

}
