#include "net/RpcCommandManager.h"

#include <algorithm>

#include "net/RpcBatch.h"
#include "net/ServerTime.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

/// What any reply may carry, whatever was asked.
void announceChanges(const Value& reply) {
    auto& hooks = NetHooks::instance();
    if (const double time = reply["servertime"].toNumber(); time > 0) ServerTime::instance().changeServerTime(time);
    if (reply["ac"].isObject()) hooks.stateChanged.emit(reply["ac"]);
    if (reply["avc"].truthy()) hooks.videosChanged.emit();
    if (!reply["nmc"].isNull()) hooks.newMailCounted.emit(reply["nmc"].toInt());
    if (reply["showAdd"].truthy()) hooks.rewardsAdded.emit(reply["showAdd"]);
}

struct Answer {
    Ref<RpcCommand> command;
    Value result;
};

/// Pairs the results with the commands, but for those that another batch's reply has answered already.
std::vector<Answer> takeAnswers(const RpcBatch& batch, const Value& results) {
    std::vector<Answer> answers;
    std::int64_t position = 0;
    for (const auto& command : batch.commands()) {
        if (!std::exchange(command->answered, true)) answers.push_back({command, results[position]});
        ++position;
    }
    return answers;
}

}

RpcCommandManager& RpcCommandManager::instance() {
    return singleton<RpcCommandManager>();
}

void RpcCommandManager::initRpc(Ref<IRPCAdapter> transport) {
    transport_ = std::move(transport);
}

void RpcCommandManager::communicate(Command command, Value param, Owner owner, ResultHandler onResult) {
    commandQueue_.push_back(
        make<RpcCommand>(RpcCommand{command, std::move(param), {std::move(owner), std::move(onResult)}}));
}

void RpcCommandManager::forceCommit() {
    if (commandQueue_.empty()) return;
    ++waitingFlushes_;
    if (handlingReply_ || isManagedBatchOut()) logDebug("数据在传输中");
    sendWaitingFlushes();
}

void RpcCommandManager::commit() {
    sendBatch(Route::Direct);
}

void RpcCommandManager::dropCommands() {
    cancelCallbacks();
    commandQueue_.clear();
    waitingFlushes_ = 0;
    for (const auto& sent : std::exchange(batches_, {})) sent.batch->abandon();
}

void RpcCommandManager::sendWaitingFlushes() {
    while (waitingFlushes_ > 0 && !handlingReply_ && !isManagedBatchOut()) {
        --waitingFlushes_;
        sendBatch(Route::Managed);
    }
}

void RpcCommandManager::sendBatch(Route route) {
    if (!transport_) return;
    // A command goes out only ever in one envelope, so that the server can tell a batch that it has run already. A
    // batch given up is the first that a flush sends, as it was.
    if (route == Route::Managed) {
        const auto givenUp =
            std::ranges::find_if(batches_, [](const SentBatch& sent) { return sent.batch->givenUp(); });
        if (givenUp != batches_.end()) {
            givenUp->route = route;
            givenUp->batch->post(*transport_);
            return;
        }
    }
    rpcEvents.emit({.type = RpcEvent::START});
    std::vector<Ref<RpcCommand>> commands;
    for (const auto& command : commandQueue_) {
        if (commands.size() < MAX_COMMAND_NUM && !isBatched(*command)) commands.push_back(command);
    }
    if (commands.empty()) return rpcEvents.emit({.type = RpcEvent::SUCCESS});

    const auto batch = make<RpcBatch>(std::move(commands));
    batch->replied.connect(this, [this, &sent = *batch](const Value& reply) { onReply(sent, reply); });
    batch->resendConfirmed.connect(this, [this, &sent = *batch] { resend(sent); });
    // A flush that timed out keeps its place, but sends nothing before the next one.
    batch->timedOut.connect(this, [this, &sent = *batch] {
        if (std::ranges::any_of(batches_, [&](const SentBatch& own) {
                return own.batch.get() == &sent && own.route == Route::Managed;
            }))
            ++waitingFlushes_;
        rpcEvents.emit({.type = RpcEvent::TIME_OUT});
    });
    batches_.push_back({batch, route});
    batch->post(*transport_);
}

void RpcCommandManager::resend(RpcBatch& batch) {
    if (!batch.answered() && !batch.awaitsReply()) batch.post(*transport_);
}

void RpcCommandManager::onReply(RpcBatch& batch, const Value& reply) {
    const auto answers = takeAnswers(batch, reply["result"]);
    std::erase_if(commandQueue_, [](const auto& command) { return command->answered; });
    std::erase_if(batches_, [](const auto& sent) { return sent.batch->answered() && !sent.batch->inTransit(); });

    // Any listener or callback may start a re-login, which drops the rest of the answers.
    const Owner login = this;
    handlingReply_ = true;
    announceChanges(reply);
    batch.unlock();
    if (reply["errorId"].truthy()) {
        NetHooks::instance().showTip.emit(reply["errorId"].toText());
        rpcEvents.emit({.type = RpcEvent::FAIL, .successCode = reply["code"]});
    }
    for (const auto& [command, result] : answers) {
        if (!login.alive()) break;
        command->onDone(result);
        commandEvents.emit({});
    }
    if (login.alive()) rpcEvents.emit({.type = RpcEvent::SUCCESS});
    handlingReply_ = false;
    sendWaitingFlushes();
}

bool RpcCommandManager::isBatched(const RpcCommand& command) const {
    return std::ranges::any_of(batches_, [&](const SentBatch& sent) { return sent.batch->carries(command); });
}

bool RpcCommandManager::isManagedBatchOut() const {
    return std::ranges::any_of(batches_, [](const SentBatch& sent) {
        return sent.route == Route::Managed && sent.batch->inTransit() && !sent.batch->answered();
    });
}

void sendCommand(Command command, Value param, Owner owner, ResultHandler onResult) {
    auto& manager = RpcCommandManager::instance();
    manager.communicate(command, std::move(param), std::move(owner), std::move(onResult));
    manager.forceCommit();
}

}
