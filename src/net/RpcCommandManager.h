#pragma once

#include <string>
#include <vector>

#include "net/RpcEvent.h"
#include "net/RpcRequestManager.h"
#include "protocol/Command.h"
#include "support/Callback.h"
#include "support/Signal.h"
#include "support/Value.h"

namespace veyra {

class IRPCAdapter;
class RpcBatch;
struct RpcCommand;

/// Receives a command's result. Anything that is not truthy() is a refusal.
using ResultHandler = std::function<void(const Value& result)>;

/// Queues commands and sends them to the game server in batches. A command stays queued until a reply has answered it,
/// so none is lost to a failed connection. Once the transport has applied what a reply carries (see GameAdapter), this
/// shows the reply's error tip, then runs the callbacks in the order of queueing.
class RpcCommandManager : public Object, public RpcBase {
public:
    /// The most commands in one batch.
    static constexpr std::size_t MAX_COMMAND_NUM = 30;

    static RpcCommandManager& instance();

    /// A manager that sends through that transport, if one is given.
    explicit RpcCommandManager(Ref<IRPCAdapter> transport = {}) : transport_(std::move(transport)) {}

    /// Sets the way to the server. Until then commands only queue up.
    void initRpc(Ref<IRPCAdapter> transport);

    /// Queues a command and sends nothing. The handler is skipped if its owner has gone by the time of the reply.
    void communicate(Command command, Value param = {}, Owner owner = {}, ResultHandler onResult = {});
    /// Queues a command that is made already, and sends nothing.
    void addCommand(Ref<RpcCommand> command);
    /// Queues an account command whose data holds the user ids and the type as they stand, and sends nothing.
    Ref<RpcCommand> getUsersInfo(std::string userIds, int type, Owner owner = {}, ResultHandler onResult = {});
    /// Sends one batch of the queued commands: at once, or after the reply to the batch that it sent before.
    void forceCommit();
    /// Hands this to the request queue and lets the queue send, whether or not any command is queued.
    void commitGlobalRpcs();
    /// Sends the queued commands that aren't on their way yet, without waiting for any other batch. Always true.
    bool commit() override;

    /// The number of queued commands. While a reply is handed out, the command being called back and those of its
    /// batch after it still count.
    std::size_t count() const { return commandQueue_.size(); }
    /// The queued commands, first in first out: each stays until its result has been handed to it.
    const std::vector<Ref<RpcCommand>>& commandQueue() const { return commandQueue_; }
    /// How many of them, from the head of the queue, the batch of the request queue that is on its way holds; 0 while
    /// none is.
    std::size_t currentCount() const;
    /// Forgets the unanswered commands without calling back, and gives back the locks of their batches.
    void dropCommands();

    /// The queue that lets one flush's batch out at a time.
    RpcRequestManager& requestQueue() { return requests_; }

    /// Each batch's start, answer, error and time-out.
    Signal<const RpcEvent&> rpcEvents;
    /// Each completed command, in the order of its batch.
    Signal<const CommandEvent&> commandEvents;

private:
    /// Whether a batch takes its turn, one at a time, or goes out beside the others.
    enum class Route { Managed, Direct };

    struct SentBatch {
        Ref<RpcBatch> batch;
        Route route;
    };

    /// A command and its entry of a reply's results.
    struct Answer {
        Ref<RpcCommand> command;
        Value result;
    };

    bool readyToSend() const override { return !handlingReply_ && !inTranse(); }
    void sendInTurn() override { sendBatch(Route::Managed); }
    void releaseTime() override;
    void sendBatch(Route route);
    /// Posts a batch again, when the player has asked for it after a transport error.
    void doReLoad(RpcBatch& batch);
    /// A reply has come: the changes it carries, its error tip, its failure, then the callbacks.
    void onLoadComp(RpcBatch& batch, const Value& reply);
    static std::vector<Answer> takeAnswers(const RpcBatch& batch, const Value& results);
    /// Announces the failure that a reply's error id reports.
    void doFail(const Value& reply);
    /// Hands each command its result, unless the login that sent them has gone meanwhile. False if it has.
    bool doComp(const std::vector<Answer>& answers, const Owner& login);
    bool isBatched(const RpcCommand& command) const;
    /// Whether a batch of the managed route is on its way.
    bool inTranse() const;

    Ref<IRPCAdapter> transport_;
    std::vector<Ref<RpcCommand>> commandQueue_;
    /// Every batch that may still get a reply or be sent again.
    std::vector<SentBatch> batches_;
    /// Holds an entry for each flush that may still send a batch.
    RpcRequestManager requests_;
    bool handlingReply_ = false;
};

/// Queues a command and sends it with forceCommit(): the usual way to ask the server for something.
void sendCommand(Command command, Value param = {}, Owner owner = {}, ResultHandler onResult = {});

}
