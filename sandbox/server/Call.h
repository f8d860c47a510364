#pragma once

#include <functional>
#include <map>

#include "protocol/Command.h"
#include "sandbox/server/Role.h"
#include "sandbox/server/Saves.h"

namespace veyra::sandbox {

/// One command as its handler sees it. The handler returns the command's entry of the result, or throws a Refusal.
struct Call {
    Value param;
    /// The server's clock, in whole epoch seconds.
    double now = 0;
    const Content& content;
    Saves& saves;
    /// A uniform number in [0, 1).
    std::function<double()> random;

    std::string server;
    /// The platform code that the batch's envelope names.
    std::string platform;
    std::optional<int> account;
    std::optional<Role> loadedRole;

    /// The caller's role; refuses if the session is unknown or has none on this server.
    Role& role() {
        require(account.has_value(), Refusal::UnknownSession);
        require(loadedRole.has_value(), Refusal::NoRole);
        return *loadedRole;
    }
};

/// The handlers by action and type.
using Commands = std::map<Command, Value (*)(Call&)>;

}
