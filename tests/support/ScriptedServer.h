#pragma once

#include <deque>

#include "net/GameAdapter.h"
#include "net/RpcCommandManager.h"

namespace veyra::testing {

/// Stands in for the game server where a test wants to craft the replies or choose their order.
class ScriptedServer : public IRPCAdapter {
public:
    struct Post {
        Value envelope;
        Callback<const Result<Value>&> answer;

        std::size_t size() const { return envelope["commands"].size(); }
        const Value& param(int position = 0) const { return envelope["commands"][position]["data"]["param"]; }
        Command command(int position = 0) const {
            const auto& sent = envelope["commands"][position];
            return {sent["action"].toInt(), sent["data"]["type"].toInt()};
        }

        /// Replies with one result for each command, and with any other fields that a reply may have.
        void reply(std::vector<Value> results, Value fields = {}) const {
            fields.set("result", Value::array(std::move(results)));
            answer(fields);
        }
        void fail() const { answer(Error{"the connection was dropped"}); }
    };

    /// Makes a new one the command manager's transport.
    static Ref<ScriptedServer> install() {
        auto server = make<ScriptedServer>();
        RpcCommandManager::instance().initRpc(server);
        return server;
    }

    /// A reply also does what the game's transport does with one.
    void commit(const Value& envelope, Callback<const Result<Value>&> onReply) override {
        const auto owner = onReply.owner();
        posts.push_back({envelope, {owner, [onReply](const Result<Value>& reply) {
                                        if (reply) GameAdapter::onLoadComp(*reply);
                                        onReply(reply);
                                    }}});
    }

    /// Every post so far, answered or not.
    std::deque<Post> posts;
};

}
