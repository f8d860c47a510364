#include "net/RpcBatch.h"

#include <algorithm>

#include "config/Language.h"
#include "net/LoginRecord.h"
#include "platform/Time.h"
#include "support/Log.h"

namespace veyra {
namespace {

constexpr double kTimeOutSeconds = 30;
constexpr double kResendQuestionDelay = 1;

Value envelopeOf(const std::vector<Ref<RpcCommand>>& commands) {
    auto wireForms = Value::array();
    for (const auto& command : commands) wireForms.push(command->toObject());
    const auto& login = LoginRecord::instance();
    return {
        {"commands", wireForms},
        {"server", login.server},
        {"session", login.session().empty() ? Value() : Value(login.session())},
        {"channel", login.channel},
        {"platform", login.platForm},
        {"deviceToken", login.deviceToken ? Value(*login.deviceToken) : Value()},
    };
}

}

RpcBatch::RpcBatch(std::vector<Ref<RpcCommand>> commands)
    : commands_(std::move(commands)), envelope_(envelopeOf(commands_)) {}

void RpcBatch::post(IRPCAdapter& transport) {
    lock_.take();
    timeOut_.cancel();
    timeOut_ = timerClock().delayCall(this, kTimeOutSeconds, [this] {
        lock_.giveBack();
        timedOut.emit();
    });
    transport.commit(envelope_, {this, [this](const Result<Value>& reply) { onReply(reply); }});
}

void RpcBatch::abandon() {
    cancelCallbacks();
    lock_.giveBack();
}

bool RpcBatch::carries(const RpcCommand& command) const {
    return std::ranges::any_of(commands_, [&](const auto& own) { return own.get() == &command; });
}

bool RpcBatch::answered() const {
    return std::ranges::all_of(commands_, &RpcCommand::answered);
}

void RpcBatch::onReply(const Result<Value>& reply) {
    if (reply) {
        timeOut_.cancel();
        replied.emit(*reply);
        return;
    }
    logWarning("the game server did not answer: {}", reply.error().message);
    lock_.giveBack();
    timerClock().delayCall(this, kResendQuestionDelay, [this] { askToResend(); });
}

void RpcBatch::askToResend() {
    if (answered()) return;
    NetHooks::instance().showDialog.emit({
        .text = Language::getTextFromId("connection"),
        .hasCancel = true,
        .onConfirm = {this, [this] { resendConfirmed.emit(); }},
    });
}

}
