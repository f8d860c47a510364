#pragma once

#include <vector>

namespace veyra {

/// A request that the request queue can hold: something that sends its next batch when its turn comes.
class RpcBase {
public:
    virtual ~RpcBase() = default;

    /// A request goes before every waiting one of a larger priority. Every request has 0, so they go in turn.
    int priority = 0;
    /// From the turn in which the request queue let it send until the reply to what it sent then has been handled. A
    /// time-out leaves it set: the request is still the queue's, and its next turn sends what is left.
    bool isInQueue = false;

    /// Sends at once, outside the request queue's turns. The base has nothing to send: false.
    virtual bool commit() { return false; }

protected:
    friend class RpcRequestManager;

    /// Whether the request may send now: not while its last batch is on its way.
    virtual bool readyToSend() const = 0;
    /// Its turn has come.
    virtual void sendInTurn() = 0;
    /// Lets the batch that it sent last wait for its reply however long that takes.
    virtual void releaseTime() {}
};

/// Keeps one batch on its way at a time. Each flush adds an entry; an entry sends the next batch once the one before
/// it has been answered or has timed out. It is a request itself, which lets its entries take their turns when its own
/// turn comes.
class RpcRequestManager : public RpcBase {
public:
    /// Adds an entry, even for a request that has one already.
    void addRequest(RpcBase& request);
    /// Lets the waiting entries take their turns while they can. False, and logged, if the first must wait.
    bool commit() override;
    /// Forgets every entry.
    void clear() { rpcQueue.clear(); }
    /// Disarms the time-out of the batch on its way, which then waits for its reply. Nothing in the game calls it.
    void releaseTime() override {
        if (sent_) sent_->releaseTime();
    }

protected:
    bool readyToSend() const override { return !rpcQueue.empty() && rpcQueue.front()->readyToSend(); }
    void sendInTurn() override { commit(); }

private:
    /// The entries waiting, the next first. They don't own their requests, which outlive the queue.
    std::vector<RpcBase*> rpcQueue;
    /// The request whose turn came last.
    RpcBase* sent_ = nullptr;
};

}
