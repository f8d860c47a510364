/*
 * Keeps one step running at a time. commit() enters run(), which works through the front steps and
 * returns when one has to be waited for; onStepComplete() then drops that step and enters run()
 * again. insideStep_ tells it whether run() is still on the stack and will drop the step itself.
 */
#include "support/Queue.h"

namespace veyra {
namespace {

class Wait final : public IQueue {
public:
    explicit Wait(Callback<Callback<>> begin) : begin_(std::move(begin)) {}

    void commit() override {
        // Without a function nothing would ever report the end, and the queue would wait forever.
        if (!begin_) return dispatchEvent(kComplete);
        begin_({this, [this] { dispatchEvent(kComplete); }});
    }

private:
    Callback<Callback<>> begin_;
};

}

void Queue::addQueue(Ref<IQueue> step) {
    queues_.push_back({.object = std::move(step)});
}

void Queue::addQueue(Owner owner, std::function<void()> function) {
    queues_.push_back({.function = {std::move(owner), std::move(function)}});
}

void Queue::addWait(Owner owner, std::function<void(Callback<>)> function) {
    addQueue(make<Wait>(Callback<Callback<>>(std::move(owner), std::move(function))));
}

void Queue::commit() {
    if (inQueue_) return;
    inQueue_ = true;
    totalCount_ = static_cast<int>(queues_.size());
    // While a step is still waiting only the count is renewed; onStepComplete() carries the run
    // on.
    if (!awaitingStep_) run();
}

// A loop, not a recursion, so that any number of steps may finish at once.
void Queue::run() {
    // A step or a listener may let go of the last other pointer to this queue.
    const auto self = refOf(this);
    while (!queues_.empty()) {
        const auto step = queues_.front();
        step.function();
        if (step.object) {
            awaitingStep_ = insideStep_ = true;
            step.object->addEventListener(kComplete, this, &Queue::onStepComplete);
            step.object->commit();
            insideStep_ = false;
            if (awaitingStep_) return;
        }
        queues_.pop_front();
    }
    // Cleared before the announcement, so that a listener can commit the queue again.
    inQueue_ = false;
    dispatchEvent(kComplete);
}

void Queue::onStepComplete() {
    queues_.front().object->removeEventListener(kComplete, this, &Queue::onStepComplete);
    awaitingStep_ = false;
    if (insideStep_) return;
    queues_.pop_front();
    run();
}

}
