#pragma once

#include "support/Callback.h"
#include "support/Result.h"
#include "support/Value.h"

namespace veyra {

/// The way to the game server.
class IRPCAdapter {
public:
    virtual ~IRPCAdapter() = default;

    /// Posts an envelope. The reply, which is an object, or the transport error arrives later: never during this call.
    virtual void commit(const Value& envelope, Callback<const Result<Value>&> onReply) = 0;
};

}
