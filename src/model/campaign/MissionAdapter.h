#pragma once

#include "net/LocalBackUp.h"
#include "net/RpcCommandManager.h"
#include "support/Queue.h"

namespace veyra {

/// The server leaves it to the client to find the missions that the player may accept. As a start-up step this looks
/// for them if the mission table has changed since the role last did; it doesn't wait for the server.
class MissionAdapter : public IQueue {
public:
    /// Where the platform's store keeps the version of the mission table last downloaded.
    static constexpr std::string_view XML_KEY = backup::MissionTableVersion.name;

    void commit() override;

    /// Asks the server to accept every mission whose level and prerequisites the player has met. If there is none,
    /// nothing is sent and the handler is never called.
    static void checkAcceptableTask(Owner owner = {}, ResultHandler onResult = {});
};

}
