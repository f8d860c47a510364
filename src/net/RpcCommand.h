#pragma once

#include <functional>

#include "net/RpcEvent.h"
#include "protocol/Command.h"
#include "support/Callback.h"
#include "support/Signal.h"
#include "support/Value.h"

namespace veyra {

/// One command on its way to the game server.
struct RpcCommand {
    RpcCommand() = default;
    RpcCommand(Command command, Value param, Callback<const Value&> callBack = {})
        : command(command), param(std::move(param)), callBack(std::move(callBack)) {}
    /// A command of that action whose data is given in the form in which it travels: the parameters and the type
    /// number, or, without a "param" member, data that travels as it stands. With a record type the callback receives
    /// the record built from the result.
    RpcCommand(int action, const Value& data, std::function<Value(const Value& result)> dto = {},
               Callback<const Value&> callBack = {});

    Command command;
    Value param;
    Callback<const Value&> callBack;
    bool answered = false;
    /// Goes on the wire as the command's data just as it stands, without the wrapper of param and type.
    bool bare = false;
    /// Builds the record that the callback receives from the result, if set. No command sets one yet.
    std::function<Value(const Value& result)> dto;
    /// Announced once the command is complete, whether or not its callback heard of it.
    Ref<Signal<const CommandEvent&>> commandSuccess = make<Signal<const CommandEvent&>>();

    /// The action number.
    int action() const { return command.action; }
    /// What travels as the command's data: the parameter object, an empty one where there are no parameters, and the
    /// type number; or, for a bare command, the parameters as they stand.
    Value data() const;
    /// The form in which it travels: the action and the data.
    Value toObject() const;
    /// Hands the command's entry of the reply's results to its callback, then announces commandSuccess. Always true:
    /// the command is complete, whether or not its callback heard of it.
    bool onDone(const Value& result) const;
};

}
