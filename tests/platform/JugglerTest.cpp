/*
 * Steps a Juggler by whole frames and checks when its tweens, delayed calls and repeats run. Sixty
 * frames make a second, which the expected counts rely on. Callbacks are tied to the fixture's
 * lifetime or to the box.
 */
#include <gtest/gtest.h>

#include "platform/Time.h"

namespace veyra {
namespace {

struct Box : Object {
    double x = 0;
};

class JugglerTest : public ::testing::Test {
protected:
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) clock->advanceTime(kFrameSeconds);
    }

    Ref<Juggler> clock = make<Juggler>();
    Ref<Box> box = make<Box>();
    Lifetime test;
    int calls = 0;
};

TEST_F(JugglerTest, TweenStartsFromWhereItsDelayLeftTheTargetAndEndsExactly) {
    clock->tween(box, 0.5).to(&Box::x, 30).delay(0.1).onComplete(test, [&] { ++calls; });
    frames(3);
    // Three frames are 0.05 s, still within the delay, so the tween must start from 10. After 18
    // more, 0.25 s of its 0.5 s have passed, and x is halfway from 10 to 30.
    box->x = 10;
    frames(18);
    EXPECT_NEAR(box->x, 20, 1e-6);
    frames(15);
    EXPECT_EQ(box->x, 30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clock->activeCount(), 0u);
}

TEST_F(JugglerTest, TweenMayRemoveItselfOrItsTarget) {
    // The update removes its own tween, so the completion must not run, while the delayed call on
    // the same box still adds its 10.
    clock->tween(box, 0).onUpdate(test, [&] { clock->removeTweens(box); }).onComplete(test, [&] { ++calls; });
    clock->delayCall(box, 0, [&] { calls += 10; });
    frames(1);
    // Drops the only reference to the box in mid-update, which ends both this tween and the one
    // added next.
    clock->tween(box, 1).to(&Box::x, 1).repeatCount(0).onUpdate(test, [&] { box.reset(); });
    clock->tween(box, 0).onComplete(test, [&] { ++calls; });
    frames(2);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(clock->activeCount(), 0u);
}

TEST_F(JugglerTest, ShortRepeatsFireSeveralTimesAFrameAtTheSpeedOfTheirClock) {
    const auto inner = make<Juggler>();
    inner->playSpeed = 2;
    clock->add(inner.get());
    // Adding it twice must count once: 15 frames at double speed are 0.5 s, or 50 calls.
    clock->add(inner.get());
    const auto repeat = inner->repeatCall(test, 0.01, 100, [&] { ++calls; });
    frames(15);
    EXPECT_EQ(calls, 50);
    clock->remove(inner.get());
    frames(100);
    clock->add(inner.get());
    frames(15);
    EXPECT_EQ(calls, 100);
    EXPECT_FALSE(repeat.active());
}

TEST_F(JugglerTest, WhatIsAddedDuringATickWaitsForTheNext) {
    std::function<void()> again = [&] {
        ++calls;
        // If the new call ran in the same tick, that tick would never end.
        clock->delayCall(test, 0, again);
    };
    clock->delayCall(test, 0, again);
    frames(3);
    EXPECT_EQ(calls, 3);
}

}
}
