#pragma once

#include <functional>
#include <random>

#include "sandbox/server/Call.h"

namespace veyra::sandbox {

/// The game server without its HTTP: it turns a command envelope into a reply. A batch is one transaction, and a
/// refused command leaves no trace while the others of its batch stand.
class Game {
public:
    Game(const std::string& contentFolder, const std::string& savesPath, std::uint64_t seed);

    Value handle(std::string_view envelope, double now);

    Content& content() { return content_; }
    Saves& saves() { return saves_; }

    /// Runs after every handler, within its command's transaction. What it throws counts as that handler's own fault,
    /// so that a test can break a batch partway through.
    using HandlerCheck = std::function<void(Command)>;
    void setHandlerCheck(HandlerCheck check) { handlerCheck_ = std::move(check); }

private:
    Value runOnce(const Value& envelope, double now);
    Value runBatch(const Value& envelope, double now);
    Value runCommand(const Value& command, Call& call, Value& reply);

    Content content_;
    Saves saves_;
    Commands commands_;
    std::mt19937_64 random_;
    HandlerCheck handlerCheck_;
};

}
