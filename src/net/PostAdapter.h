#pragma once

#include <string>

#include "net/IRPCAdapter.h"

namespace veyra {

/// Reaches the game server over HTTP: the envelope goes as the one field of a form, and a JSON object comes back.
class PostAdapter : public IRPCAdapter {
public:
    explicit PostAdapter(std::string gateway) : gateway_(std::move(gateway)) {}

    void commit(const Value& envelope, Callback<const Result<Value>&> onReply) override;

    /// The game server's address, as it was given.
    const std::string& gateway() const { return gateway_; }

private:
    std::string gateway_;
};

}
