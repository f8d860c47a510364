/*
 * Checks the order in which a request queue lets its entries go. The scripted requests append
 * their names to one shared string, so the string spells the order of sending; a queue is itself a
 * request and can stand in another.
 */
#include "net/RpcRequestManager.h"

#include <gmock/gmock.h>

#include <string>

namespace veyra::testing {
namespace {

/// A request that records its turns, and can be held back.
class Request : public RpcBase {
public:
    Request(std::string name, int order, std::string& turns) : name_(std::move(name)), turns_(turns) {
        priority = order;
    }
    bool ready = true;

private:
    bool readyToSend() const override { return ready; }
    void sendInTurn() override { turns_ += name_; }

    std::string name_;
    // Shared by the requests of a test, and must outlive them.
    std::string& turns_;
};

TEST(RpcRequestManagerTest, EntriesGoByPriorityThenInTurnAndWaitBehindOneThatCannotSend) {
    std::string turns;
    Request a("a", 0, turns), b("b", 1, turns), c("c", 0, turns);
    RpcRequestManager queue;
    EXPECT_FALSE(queue.commit()) << "nothing is waiting";

    a.ready = false;
    // Added as b, a, c, a with priorities 1, 0, 0, 0, they leave as a, c, a, b.
    for (auto* request : {&b, &a, &c, &a}) queue.addRequest(*request);
    EXPECT_FALSE(queue.commit());
    EXPECT_EQ(turns, "") << "the first entry holds back the rest";

    a.ready = true;
    EXPECT_TRUE(queue.commit());
    EXPECT_EQ(turns, "acab") << "a request of priority 0 goes before one of 1, and a request may stand twice";
    EXPECT_FALSE(static_cast<RpcBase&>(a).commit()) << "a request has nothing to send of itself";
}

TEST(RpcRequestManagerTest, AQueueStandsInAnotherAndLetsItsEntriesGoInItsTurn) {
    std::string turns;
    Request a("a", 0, turns), b("b", 0, turns);
    RpcRequestManager inner, outer;
    outer.addRequest(inner);
    EXPECT_FALSE(outer.commit()) << "an empty queue has nothing to send";

    b.ready = false;
    inner.addRequest(a);
    inner.addRequest(b);
    outer.addRequest(inner);
    // Sending a is enough for true; b is not ready, so the inner queue keeps its place.
    EXPECT_TRUE(outer.commit());
    EXPECT_EQ(turns, "a");
    EXPECT_TRUE(inner.isInQueue);
}

}
}
