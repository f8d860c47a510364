#include <gtest/gtest.h>

#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

class GrowthServerTest : public ::testing::Test {
protected:
    GrowthServerTest() {
        box.editRole([](Role& role) {
            role.grant("60011", 3);
            role.grant("60012", 1);
        });
        const auto role = box.role();
        const auto heroes = role.get(section::Hero, "heros").members();
        const auto& [id, serials] = heroes.front();
        hero_ = id + "_" + serials.members().begin()->key;
    }

    bool levelUp(Value consume, const std::string& hero = {}) {
        return box
            .send(session, 2, 1, {{"hid", hero.empty() ? hero_ : hero}, {"consume", std::move(consume)}})["result"][0]
            .truthy();
    }

    double exp() { return box.role().record(hero_)["exp"].toNumber(); }
    double books(const char* id) { return box.role().amount(id); }

    Sandbox box;
    std::string session = box.createRole();
    std::string hero_;
};

TEST_F(GrowthServerTest, FeedsTheBooksCountedAndCountsTheLevelUp) {
    const double before = exp();
    ASSERT_TRUE(levelUp({{"60011_0", 2}, {"60012_0", 0}}));
    EXPECT_EQ(exp(), before + 200);
    EXPECT_EQ(books("60011"), 1);
    EXPECT_EQ(books("60012"), 1);
    EXPECT_EQ(box.role().get(section::Mission, "tagValue")["yxsj"].toNumber(), 1);
}

TEST_F(GrowthServerTest, RefusesWhatCannotBeFedAndChargesNothing) {
    const struct {
        const char* what;
        Value consume;
        std::string hero;
    } cases[] = {
        {"more than the stack holds", {{"60011_0", 4}}, {}},
        {"a stack that is not owned", {{"60013_0", 1}}, {}},
        {"something that is no book", {{"69001_0", 1}}, {}},
        {"a negative count", {{"60011_0", 1}, {"60012_0", -1}}, {}},
        {"a part of a book", {{"60011_0", 0.5}}, {}},
        {"a hero that is not owned", {{"60011_0", 1}}, "40001_999"},
    };
    const double before = exp();
    for (const auto& one : cases) {
        EXPECT_FALSE(levelUp(one.consume, one.hero)) << one.what;
        EXPECT_EQ(books("60011"), 3) << one.what;
        EXPECT_EQ(exp(), before) << one.what;
    }
}

TEST_F(GrowthServerTest, KeepsTheSurplusButFeedsNoHeroThatHasReachedThePlayersLevel) {
    // A new player is at level 1, whose heroes end at 67 experience.
    ASSERT_TRUE(levelUp({{"60012_0", 1}}));
    EXPECT_EQ(exp(), 500);
    EXPECT_FALSE(levelUp({{"60011_0", 1}}));
    EXPECT_EQ(books("60011"), 3);
}

}
}
