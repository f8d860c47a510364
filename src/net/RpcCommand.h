#pragma once

#include <functional>

#include "protocol/Command.h"
#include "support/Callback.h"
#include "support/Value.h"

namespace veyra {

/// One command on its way to the game server.
struct RpcCommand {
    Command command;
    Value param;
    Callback<const Value&> callBack;
    bool answered = false;
    /// Goes on the wire as the command's data just as it stands, without the wrapper of param and type.
    bool bare = false;
    /// Builds the record that the callback receives from the result, if set. No command sets one yet.
    std::function<Value(const Value& result)> dto;

    /// The form in which it travels.
    Value toObject() const;
    /// Hands the command's entry of the reply's results to its callback. Always true: the command is complete, whether
    /// or not its callback heard of it.
    bool onDone(const Value& result) const;
};

}
