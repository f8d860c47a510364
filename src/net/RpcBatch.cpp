#include "net/RpcBatch.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "config/Language.h"
#include "net/LoginRecord.h"
#include "platform/Time.h"
#include "support/Log.h"

namespace veyra {
namespace {

constexpr double kTimeOutSeconds = 30;
constexpr double kResendQuestionDelay = 1;
/// A player who declined to post again is asked again this much later while nothing else has posted the batch, so that
/// a screen that waits for its reply (a fight's end, say) is never left waiting for good.
constexpr double kAskAgainSeconds = 30;

/// Unique to this run of the client, so that no serial of an earlier run comes back, whatever the seed of its
/// randomness.
std::string newSerial() {
    static const std::string run = [] {
        std::random_device source;
        return fmt::format("{:08x}{:08x}", source(), source());
    }();
    static std::uint64_t count = 0;
    return fmt::format("{}-{}", run, ++count);
}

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
        {"serial", newSerial()},
    };
}

}

RpcBatch::RpcBatch(std::vector<Ref<RpcCommand>> commands)
    : commands_(std::move(commands)), envelope_(envelopeOf(commands_)) {}

void RpcBatch::post(IRPCAdapter& transport) {
    lock_.take();
    timeOut_.cancel();
    askAgain_.cancel();
    timeOut_ = timerClock().delayCall(this, kTimeOutSeconds, [this] { onTimeOut(); });
    inTransit_ = true;
    post_ = make<Object>();
    transport.commit(envelope_, {post_, [this](const Result<Value>& reply) {
                                     // The reply's listeners may let go of the batch; it lasts until they return.
                                     const auto alive = refOf(this);
                                     onReply(reply);
                                 }});
}

void RpcBatch::abandon() {
    cancelCallbacks();
    inTransit_ = false;
    post_.reset();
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
        inTransit_ = false;
        replied.emit(*reply);
        return;
    }
    logWarning("the game server did not answer: {}", reply.error().message);
    lock_.giveBack();
    timerClock().delayCall(this, kResendQuestionDelay, [this] { reLoadConfirm(); });
}

void RpcBatch::onTimeOut() {
    inTransit_ = false;
    // After an error the question has been asked already; the time-out only lets the next flush send.
    if (lock_.held()) {
        logWarning("the game server did not answer within {} seconds", kTimeOutSeconds);
        post_.reset();
        lock_.giveBack();
        timerClock().delayCall(this, kResendQuestionDelay, [this] { reLoadConfirm(); });
    }
    timedOut.emit();
}

void RpcBatch::reLoadConfirm() {
    if (answered() || awaitsReply()) return;
    NetHooks::instance().showDialog.emit({
        .text = Language::getTextFromId("connection"),
        .hasCancel = true,
        .onConfirm = {this, [this] { resendConfirmed.emit(); }},
        .onCancel = {this,
                     [this] {
                         askAgain_ = timerClock().delayCall(this, kAskAgainSeconds, [this] { reLoadConfirm(); });
                         NetHooks::instance().resendDeclined.emit();
                     }},
    });
}

}
