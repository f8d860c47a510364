#pragma once

#include <string_view>

#include "support/Value.h"

namespace veyra {

/// What the command queue announces of a batch: a batch goes out, is answered, carries an error, or ran out of time.
/// The game itself listens to none of them; they are there for whoever follows the traffic.
struct RpcEvent {
    static constexpr std::string_view START = "rpc_start";
    static constexpr std::string_view SUCCESS = "rpc_success";
    static constexpr std::string_view FAIL = "rpc_fail";
    static constexpr std::string_view TIME_OUT = "time_out";

    std::string_view type;
    /// The reply's `code`, for a failure.
    Value successCode;
};

/// Announced by every command once it has been completed, whether or not its callback ran.
struct CommandEvent {
    static constexpr std::string_view SUCCESS = "command_success";

    static constexpr int CODE_SUCCESS = 1;
    static constexpr int CODE_HASDONE = 2;
    static constexpr int CODE_DATAERROR = 3;

    std::string_view type = SUCCESS;
    /// Neither is set by the queue: the codes are the server's, and nothing reads them.
    int code = 0;
    Value dto;
};

}
