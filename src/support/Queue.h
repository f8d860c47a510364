#pragma once

#include <deque>

#include "support/EventDispatcher.h"

namespace veyra {

/// A step that finishes later. It announces kComplete on itself when it is done, during commit() or after it.
class IQueue : public EventDispatcher {
public:
    virtual void commit() = 0;
};

/// Runs steps one after another and announces kComplete after the last, so a queue is itself a step. It owns its steps;
/// whoever starts it must keep it, because a queue that is dropped simply stops.
class Queue : public IQueue {
public:
    /// Appends a step, also during a run. An empty one is skipped.
    void addQueue(Ref<IQueue> step);
    /// Appends a function, which is finished when it returns.
    void addQueue(Owner owner, std::function<void()> function);
    /// Appends a function that is finished when it calls what it is given.
    void addWait(Owner owner, std::function<void(Callback<> done)> function);
    /// Appends an object that works as a step without being an IQueue, such as a world that shows itself in its turn:
    /// it is committed then, and is finished at its first kComplete.
    template <class Step>
    requires(std::derived_from<Step, EventDispatcher> &&
             !std::derived_from<Step, IQueue>) void addQueue(Ref<Step> step) {
        if (!step) return addQueue(Ref<IQueue>());
        const Step* owner = step.get();
        addWait(owner, [step = std::move(step)](Callback<> done) {
            step->addEventListener(kComplete, step, [done] { done(); });
            step->commit();
        });
    }

    /// Starts a run unless one is under way. Steps that finish at once are run before this returns.
    void commit() override;

    /// Whether a run is under way. Cleared, it lets the next commit() take the steps added since: a step that is still
    /// waiting is not started again, and the run goes on when it finishes.
    bool inQueue() const { return inQueue_; }
    void setInQueue(bool inQueue) { inQueue_ = inQueue; }
    /// The number of steps when the run began.
    int totalCount() const { return totalCount_; }
    /// The number of those that have finished.
    int currentIndex() const { return totalCount_ - static_cast<int>(queues_.size()); }

private:
    struct Step {
        Ref<IQueue> object;
        Callback<> function;
    };

    void run();
    void onStepComplete();

    /// The steps not yet finished; the first is the one running.
    std::deque<Step> queues_;
    int totalCount_ = 0;
    bool inQueue_ = false;
    bool awaitingStep_ = false;
    bool insideStep_ = false;
};

}
