#pragma once

#include <vector>

#include "net/IRPCAdapter.h"
#include "net/LoadingLock.h"
#include "net/RpcCommand.h"

namespace veyra {

/// Some commands in their envelope. Each post of it locks touch until the first of reply, error and time-out. An error
/// or a time-out leads to the question whether to post again, and a post that timed out is given up: a reply that it
/// still brings is dropped. The envelope carries a serial that stays the same however often it is posted, so that a
/// server that has run the batch already can answer with the reply that it gave then.
class RpcBatch : public Object {
public:
    /// Seals the envelope with the login as it is now.
    explicit RpcBatch(std::vector<Ref<RpcCommand>> commands);

    void post(IRPCAdapter& transport);
    /// Gives back the lock and ignores whatever still comes.
    void abandon();
    /// Whether nothing is on its way and the batch is still to be answered: only a new post of it can answer it.
    bool givenUp() const { return !inTransit() && !awaitsReply() && !answered(); }
    /// Gives back the lock while the batch's reply is being handled.
    void unlock() { lock_.giveBack(); }

    const std::vector<Ref<RpcCommand>>& commands() const { return commands_; }
    bool carries(const RpcCommand& command) const;
    /// Whether all its commands have been answered, through this batch or another.
    bool answered() const;
    /// From a post until its reply or time-out. A transport error doesn't end this.
    bool inTransit() const { return inTransit_; }
    /// Disarms the time-out of the post on its way: only its reply ends it then.
    void releaseTime() { timeOut_.cancel(); }
    /// From a post until its reply, error or time-out.
    bool awaitsReply() const { return lock_.held(); }

    Signal<const Value&> replied;
    Signal<> timedOut;
    Signal<> resendConfirmed;

private:
    void onReply(const Result<Value>& reply);
    void onTimeOut();
    /// Asks the player whether to post the batch again.
    void reLoadConfirm();

    std::vector<Ref<RpcCommand>> commands_;
    Value envelope_;
    LoadingLock lock_;
    JobHandle timeOut_;
    bool inTransit_ = false;
    JobHandle askAgain_;
    /// Owns the reply handler of the latest post.
    Ref<Object> post_;
};

}
