#include "net/RpcCommandManager.h"

#include <algorithm>

#include "net/NetHooks.h"
#include "net/RpcBatch.h"
#include "protocol/VeyraRpcAcitions.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra {

// Pairs the results with the commands, but for those that another batch's reply has answered already.
std::vector<RpcCommandManager::Answer> RpcCommandManager::takeAnswers(const RpcBatch& batch, const Value& results) {
    std::vector<Answer> answers;
    std::int64_t position = 0;
    for (const auto& command : batch.commands()) {
        if (!std::exchange(command->answered, true)) answers.push_back({command, results[position]});
        ++position;
    }
    return answers;
}

RpcCommandManager& RpcCommandManager::instance() {
    return singleton<RpcCommandManager>();
}

void RpcCommandManager::initRpc(Ref<IRPCAdapter> transport) {
    transport_ = std::move(transport);
}

void RpcCommandManager::communicate(Command command, Value param, Owner owner, ResultHandler onResult) {
    commandQueue_.push_back(
        make<RpcCommand>(command, std::move(param), Callback<const Value&>(std::move(owner), std::move(onResult))));
}

Ref<RpcCommand> RpcCommandManager::getUsersInfo(std::string userIds, int type, Owner owner, ResultHandler onResult) {
    const Command command{VeyraRpcAcitions::USER_REGIST, type};
    auto info = make<RpcCommand>(command.action, Value{{"uid", std::move(userIds)}, {"type", type}},
                                 std::function<Value(const Value&)>(),
                                 Callback<const Value&>(std::move(owner), std::move(onResult)));
    addCommand(info);
    return info;
}

void RpcCommandManager::addCommand(Ref<RpcCommand> command) {
    commandQueue_.push_back(std::move(command));
}

void RpcCommandManager::forceCommit() {
    if (commandQueue_.empty()) return;
    commitGlobalRpcs();
}

void RpcCommandManager::commitGlobalRpcs() {
    requests_.addRequest(*this);
    requests_.commit();
}

bool RpcCommandManager::commit() {
    sendBatch(Route::Direct);
    return true;
}

void RpcCommandManager::dropCommands() {
    cancelCallbacks();
    commandQueue_.clear();
    requests_.clear();
    isInQueue = false;
    for (const auto& sent : std::exchange(batches_, {})) sent.batch->abandon();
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
        if (commands.size() < MAX_COMMAND_NUM && !command->answered && !isBatched(*command))
            commands.push_back(command);
    }
    if (commands.empty()) {
        if (route == Route::Managed) isInQueue = false;
        return rpcEvents.emit({.type = RpcEvent::SUCCESS});
    }

    const auto batch = make<RpcBatch>(std::move(commands));
    batch->replied.connect(this, [this, &sent = *batch](const Value& reply) { onLoadComp(sent, reply); });
    batch->resendConfirmed.connect(this, [this, &sent = *batch] { doReLoad(sent); });
    // A flush that timed out keeps its place, but sends nothing before the next one.
    batch->timedOut.connect(this, [this, &sent = *batch] {
        if (std::ranges::any_of(batches_, [&](const SentBatch& own) {
                return own.batch.get() == &sent && own.route == Route::Managed;
            }))
            requests_.addRequest(*this);
        rpcEvents.emit({.type = RpcEvent::TIME_OUT});
    });
    batches_.push_back({batch, route});
    batch->post(*transport_);
}

void RpcCommandManager::releaseTime() {
    for (const auto& sent : batches_) {
        if (sent.route == Route::Managed && sent.batch->inTransit()) sent.batch->releaseTime();
    }
}

void RpcCommandManager::doReLoad(RpcBatch& batch) {
    if (!batch.answered() && !batch.awaitsReply()) batch.post(*transport_);
}

void RpcCommandManager::onLoadComp(RpcBatch& batch, const Value& reply) {
    const bool managed = std::ranges::any_of(
        batches_, [&](const SentBatch& sent) { return sent.batch.get() == &batch && sent.route == Route::Managed; });
    const auto answers = takeAnswers(batch, reply["result"]);
    std::erase_if(batches_, [](const auto& sent) { return sent.batch->answered() && !sent.batch->inTransit(); });

    // Any listener or callback may start a re-login, which drops the rest of the answers.
    const Owner login = this;
    handlingReply_ = true;
    batch.unlock();
    if (reply["errorId"].truthy()) {
        NetHooks::instance().showTip.emit(reply["errorId"].toText());
        doFail(reply);
    }
    if (doComp(answers, login)) {
        // The request queue's turn ends with the reply to what the turn sent; a direct commit's reply ends no turn.
        if (managed) isInQueue = false;
        rpcEvents.emit({.type = RpcEvent::SUCCESS});
    }
    handlingReply_ = false;
    requests_.commit();
}

void RpcCommandManager::doFail(const Value& reply) {
    rpcEvents.emit({.type = RpcEvent::FAIL, .successCode = reply["code"]});
}

bool RpcCommandManager::doComp(const std::vector<Answer>& answers, const Owner& login) {
    // A command leaves the queue once its callback has run, so a callback still finds itself queued, with those of
    // its batch that follow it.
    for (const auto& [command, result] : answers) {
        if (!login.alive()) return false;
        command->onDone(result);
        std::erase(commandQueue_, command);
        commandEvents.emit({});
    }
    return login.alive();
}

bool RpcCommandManager::isBatched(const RpcCommand& command) const {
    return std::ranges::any_of(batches_, [&](const SentBatch& sent) { return sent.batch->carries(command); });
}

std::size_t RpcCommandManager::currentCount() const {
    const auto sent = std::ranges::find_if(batches_, [](const SentBatch& sent) {
        return sent.route == Route::Managed && sent.batch->inTransit() && !sent.batch->answered();
    });
    return sent == batches_.end() ? 0 : sent->batch->commands().size();
}

bool RpcCommandManager::inTranse() const {
    return currentCount() > 0;
}

void sendCommand(Command command, Value param, Owner owner, ResultHandler onResult) {
    auto& manager = RpcCommandManager::instance();
    manager.communicate(command, std::move(param), std::move(owner), std::move(onResult));
    manager.forceCommit();
}

}
