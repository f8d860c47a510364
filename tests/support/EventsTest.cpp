/*
 * Checks that event listeners, owner-bound callbacks and the step queue stay correct when
 * listeners, owners or steps change in the middle of a run. The tests dispatch kComplete by hand
 * to play the end of a step, and callbacks append to a string, so one comparison checks both which
 * of them ran and in what order. Strong references are held in the test body, and resetting one
 * there is how a test makes an owner go away.
 */
#include <gtest/gtest.h>

#include "support/Queue.h"

namespace veyra {
namespace {

// Gives the tests a member function to register, so that a listener can be removed again by naming
// the same owner and method.
struct Listener : Object {
    int calls = 0;
    void onEvent() { ++calls; }
};

/// Finishes when it is told to, or inside commit().
struct Step : IQueue {
    explicit Step(bool atOnce) : atOnce(atOnce) {}
    void commit() override {
        // Completing here means that the queue hears of the end while its own call to commit() is
        // still running.
        if (atOnce) dispatchEvent(kComplete);
    }
    bool atOnce;
};

TEST(Events, ListenerIsOwnerAndMethod) {
    const auto sender = make<EventDispatcher>();
    const auto listener = make<Listener>();
    sender->addEventListener(kComplete, listener.get(), &Listener::onEvent);
    // Registers the same pair of owner and method again. The final count of 1 shows that this adds
    // no second call, and that one removal is enough.
    sender->addEventListener(kComplete, listener.get(), &Listener::onEvent);
    sender->dispatchEvent(kComplete);
    sender->removeEventListener(kComplete, listener.get(), &Listener::onEvent);
    sender->dispatchEvent(kComplete);
    EXPECT_EQ(listener->calls, 1);
    EXPECT_FALSE(sender->hasEventListener(kComplete));
}

TEST(Events, ListenerMayChangeEverythingDuringDispatch) {
    auto sender = make<EventDispatcher>();
    auto first = make<Listener>();
    const auto removed = make<Listener>();
    const auto added = make<Listener>();
    Lifetime last;
    std::string calls;
    // `sender` and `first` are captured by reference, so the resets drop the test's own references
    // while this very callback runs. `self` is a plain pointer because `first` is null by then;
    // the call through it works only if the dispatch keeps the owner alive until the callback
    // returns.
    sender->addEventListener(kComplete, first, [&, self = first.get()] {
        sender->removeEventListener(kComplete, removed.get());
        sender->addEventListener(kComplete, added, [&] { calls += " added"; });
        sender.reset();
        first.reset();
        self->onEvent();
        calls += "first";
    });
    sender->addEventListener(kComplete, removed, [&] { calls += " removed"; });
    // Runs after the sender was reset, so the event's target must still be alive. The listener
    // added during the dispatch is registered by now but has to wait for a later dispatch, which
    // is why " added" is absent from the result.
    sender->addEventListener(kComplete, last, [&](const Event& event) {
        calls += event.target->hasEventListener(kComplete) ? " last" : " ?";
    });
    sender->dispatchEvent(kComplete);
    EXPECT_EQ(calls, "first last");
}

// Cancelling affects the callbacks made before it, not those made later for the same owner. So 1
// and 100 are counted, while 10 is skipped as cancelled and 1000 as its owner is gone: 101.
TEST(Callback, IsSkippedOnceItsOwnerIsReleasedOrGone) {
    auto owner = make<Object>();
    int calls = 0;
    const Callback<int> before(owner, [&](int by) { calls += by; });
    before(1);
    owner->cancelCallbacks();
    const Callback<int> after(owner, [&](int by) { calls += by; });
    before(10);
    after(100);
    owner.reset();
    after(1000);
    EXPECT_EQ(calls, 101);
}

TEST(Queue, WaitsForEachStepOnceAndTakesMoreDuringARun) {
    const auto queue = make<Queue>();
    const auto first = make<Step>(false);
    const auto second = make<Step>(false);
    std::string calls;
    queue->addEventListener(kComplete, queue, [&] { calls += "!"; });
    queue->addQueue(first);
    // A null step must not stall the run: "a" behind it is still reached.
    queue->addQueue(nullptr);
    queue->addQueue(queue, [&] { calls += "a"; });
    queue->addQueue(second);
    queue->commit();
    // Joins a run that is waiting for `first`, and so takes its turn behind `second`.
    queue->addQueue(queue, [&] { calls += "b"; });
    first->dispatchEvent(kComplete);
    // A repeated completion of a finished step must not be taken for the end of `second`, which
    // the queue is now waiting for.
    first->dispatchEvent(kComplete);
    EXPECT_EQ(calls, "a");
    second->dispatchEvent(kComplete);
    EXPECT_EQ(calls, "ab!");

    // Every one of these steps ends inside its own commit(). Starting the next step from within
    // the end of the last would nest calls 100,000 deep and exhaust the stack, so the queue has to
    // loop.
    for (int count = 0; count < 100'000; ++count) queue->addQueue(make<Step>(true));
    queue->commit();
    EXPECT_EQ(calls, "ab!!");
}

// A world is a step of its own sort: it has commit() and announces kComplete, but is no IQueue.
TEST(Queue, TakesAnyObjectWithACommitAsAStepInItsTurn) {
    struct Screen : EventDispatcher {
        void commit() { ++commits; }
        int commits = 0;
    };
    const auto queue = make<Queue>();
    const auto screen = make<Screen>();
    std::string calls;
    queue->addQueue(queue, [&] { calls += "a"; });
    queue->addQueue(screen);
    queue->addQueue(queue, [&] { calls += "b"; });
    queue->commit();
    EXPECT_EQ(screen->commits, 1);
    EXPECT_EQ(calls, "a");
    screen->dispatchEvent(kComplete);
    screen->dispatchEvent(kComplete);
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(queue->inQueue());
}

TEST(Queue, ACommitAfterItsFlagIsClearedTakesTheNewStepsWithoutStartingAWaitingOneTwice) {
    struct Counted : IQueue {
        void commit() override { ++commits; }
        int commits = 0;
    };
    const auto queue = make<Queue>();
    const auto waiting = make<Counted>();
    std::string calls;
    queue->addEventListener(kComplete, queue, [&] { calls += "!"; });
    queue->addQueue(waiting);
    queue->commit();
    // Lets the next commit() through although `waiting` has not finished. That step must keep its
    // place: it is not committed again, and the total of 2 is made up of it and the new callback.
    queue->setInQueue(false);
    queue->addQueue(queue, [&] { calls += "a"; });
    queue->commit();
    EXPECT_EQ(waiting->commits, 1);
    EXPECT_EQ(queue->totalCount(), 2);
    EXPECT_TRUE(queue->inQueue());
    waiting->dispatchEvent(kComplete);
    EXPECT_EQ(calls, "a!");

    // Set by hand, the flag keeps a commit from starting anything.
    queue->setInQueue(true);
    queue->addQueue(queue, [&] { calls += "b"; });
    queue->commit();
    EXPECT_EQ(calls, "a!");
    queue->setInQueue(false);
    queue->commit();
    EXPECT_EQ(calls, "a!b!");
}

}
}
