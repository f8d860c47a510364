/*
 * Tests of hero growth, run as commands against a sandbox server and judged by the stored role
 * afterwards. The fixture gives a new role two stacks of experience books and picks one of its
 * heroes. Each test then sends level-up, evolve, book, illusion or training requests and reads
 * experience, stock and hero record back from the box. Refusals matter as much as successes: most
 * tests first provoke one, then check that nothing was charged. Stock is often set to the exact
 * edge, so that a single unit decides the outcome.
 */
#include <gtest/gtest.h>

#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

class GrowthServerTest : public ::testing::Test {
protected:
    GrowthServerTest() {
        // The member initialisers run before this body, so createRole() has already made the role
        // that is edited here.
        box.editRole([](Role& role) {
            role.grant("60011", 3);
            role.grant("60012", 1);
        });
        const auto role = box.role();
        const auto heroes = role.get(section::Hero, "heros").members();
        // A new role must own at least one hero, since front() and begin() are used unchecked. An
        // id 40010 with serial 1 would give "40010_1", the form in which records are looked up and
        // requests name a hero.
        const auto& [id, serials] = heroes.front();
        hero_ = id + "_" + serials.members().begin()->key;
    }

    // An empty hero stands for the fixture's own. The first result is read as a plain yes or no,
    // so a caller that needs the reason of a refusal has to send the request itself.
    bool levelUp(Value consume, const std::string& hero = {}) {
        return box
            .send(session, VeyraRpcTypes::HR_Type_Upgrade,
                  {{"hid", hero.empty() ? hero_ : hero}, {"consume", std::move(consume)}})["result"][0]
            .truthy();
    }

    // Reads the role anew at each call, so a value to compare with must be taken before the
    // command is sent.
    double exp() { return box.role().record(hero_)["exp"].toNumber(); }
    double books(const char* id) { return box.role().amount(id); }

    Sandbox box;
    // Initialised through box, which therefore has to be declared above it.
    std::string session = box.createRole();
    std::string hero_;
};

TEST_F(GrowthServerTest, FeedsTheBooksCountedAndCountsTheLevelUp) {
    const double before = exp();
    // Two books of 60011 bring 200, so 100 each. The entry with count 0 is accepted and takes
    // nothing: 60012 still has its one book.
    ASSERT_TRUE(levelUp({{"60011_0", 2}, {"60012_0", 0}}));
    EXPECT_EQ(exp(), before + 200);
    EXPECT_EQ(books("60011"), 1);
    EXPECT_EQ(books("60012"), 1);
    // Counts the request as one level-up, although two books went into it.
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
    // Every case is refused whole, so all of them run against the same untouched stock of 3. The
    // negative count comes with a valid entry for 60011: charging entry by entry would show here
    // as 2 books left.
    for (const auto& one : cases) {
        EXPECT_FALSE(levelUp(one.consume, one.hero)) << one.what;
        EXPECT_EQ(books("60011"), 3) << one.what;
        EXPECT_EQ(exp(), before) << one.what;
    }
}

TEST_F(GrowthServerTest, KeepsTheSurplusButFeedsNoHeroThatHasReachedThePlayersLevel) {
    // A new player is at level 1, whose heroes end at 67 experience.
    ASSERT_TRUE(levelUp({{"60012_0", 1}}));
    // One book carries the hero from below 67 to 500. The surplus is not cut off, but it puts the
    // hero past its limit, so the next request is refused and its book kept.
    EXPECT_EQ(exp(), 500);
    EXPECT_FALSE(levelUp({{"60011_0", 1}}));
    EXPECT_EQ(books("60011"), 3);
}

TEST_F(GrowthServerTest, TwoStacksOfOneBookAreCheckedTogetherAgainstItsCount) {
    // The shortage is told as such, before the hero's own limit is looked at.
    ASSERT_TRUE(levelUp({{"60012_0", 1}}));
    // Either entry alone would pass, but 2 + 2 = 4 exceeds the 3 books owned. The hero is already
    // at its limit, so both refusals would apply and errorId tells which check came first.
    const auto reply = box.send(session, VeyraRpcTypes::HR_Type_Upgrade,
                                {{"hid", hero_}, {"consume", {{"60011_0", 2}, {"60011_1", 2}}}});
    EXPECT_FALSE(reply["result"][0].truthy());
    EXPECT_EQ(reply["errorId"], Value(static_cast<int>(Refusal::NotEnough)));
    EXPECT_EQ(books("60011"), 3);
}

TEST_F(GrowthServerTest, EvolvesOnlyOnceEveryMaterialIsIn) {
    // The second 60021 is there so that a repeated request could be paid for. That it is still
    // left afterwards shows that the repeat was free, not that the stock had run out.
    box.editRole([](Role& role) {
        role.grant("60021", 2);
        role.grant("60022", 1);
    });
    // Adds the hero to every request, so the calls below give just what differs between them.
    const auto send = [&](Command command, Value param) {
        param.set("hid", hero_);
        return box.send(session, command, param)["result"][0].truthy();
    };
    // Kept to show later that refused attempts leave the star alone, and to find the row of the
    // next one.
    const auto star = box.role().record(hero_)["es"].toText();
    EXPECT_FALSE(send(VeyraRpcTypes::HR_Type_Evolve, Value::object())) << "no material is in";
    EXPECT_FALSE(send(VeyraRpcTypes::HR_PROP_ACTIVE, {{"idx", 5}})) << "no such material";
    ASSERT_TRUE(send(VeyraRpcTypes::HR_PROP_ACTIVE, {{"idx", 0}}));
    ASSERT_TRUE(send(VeyraRpcTypes::HR_PROP_ACTIVE, {{"idx", 0}}));
    EXPECT_EQ(books("60021"), 1) << "a material already in costs nothing";
    // One of the two materials is in, which is not enough yet.
    EXPECT_FALSE(send(VeyraRpcTypes::HR_Type_Evolve, Value::object()));
    ASSERT_TRUE(send(VeyraRpcTypes::HR_PROP_ACTIVE, {{"idx", 1}}));
    const auto& price = box.role().content().row(box.role().content().row(star)["next"])["cost"];
    const double gold = price[1].toNumber();
    ASSERT_GT(gold, 0);
    // Leaves the role with gold - 1. With 5000 held and a price of 1000, 4001 is charged and 999
    // remains.
    box.editRole([&](Role& role) { role.charge(price[0], role.amount(price[0]) - gold + 1); });
    EXPECT_FALSE(send(VeyraRpcTypes::HR_Type_Evolve, Value::object())) << "one gold short";
    EXPECT_EQ(box.role().record(hero_)["es"].toText(), star);
    // One more unit makes the stock equal to the price, so a successful evolution must bring it to
    // exactly 0.
    box.editRole([&](Role& role) { role.grant(price[0], 1); });
    ASSERT_TRUE(send(VeyraRpcTypes::HR_Type_Evolve, Value::object()));
    EXPECT_EQ(box.role().amount(price[0]), 0) << "the star's price is paid";
    const auto record = box.role().record(hero_);
    EXPECT_NE(record["es"].toText(), star);
    // The list of materials put in is emptied by the evolution, so the next star starts with none.
    EXPECT_EQ(record["jhjd"].size(), 0u);
}

TEST_F(GrowthServerTest, AttributeBooksFitTheHeroAndItsLevel) {
    // Content rows are keyed by the hero's id without its serial, hence the cut at the underscore.
    const auto type = box.role().content().row(hero_.substr(0, hero_.find('_')))["type"].toInt();
    const std::string fitting = std::to_string(67010 + type);
    // The remainder keeps the id within 67010 to 67012 and different from the fitting one: type 2
    // fits 67012 and gets 67010 as the wrong book.
    const std::string other = std::to_string(67010 + (type + 1) % 3);
    box.editRole([&](Role& role) {
        role.grant(fitting, 10);
        role.grant(other, 1);
        // Starts the first counter one below the limit of five, so a single book reaches it.
        role.editRecord(hero_).set("bk", Value::array({4}));
    });
    const auto use = [&](const std::string& book) {
        Value bids = Value::object();
        bids.set(book, 1);
        return box.send(session, VeyraRpcTypes::HR_Type_UseBook, {{"hid", hero_}, {"bids", bids}})["result"][0]
            .truthy();
    };
    // The counter stands at 4 here, so the limit can't be the reason; the book's type is.
    EXPECT_FALSE(use(other));
    ASSERT_TRUE(use(fitting));
    EXPECT_EQ(box.role().record(hero_)["bk"][0].toInt(), 5);
    EXPECT_FALSE(use(fitting)) << "five books a level";
    // Of the 10 books, the accepted request took one and the refused one none.
    EXPECT_EQ(books(fitting.c_str()), 9);
}

TEST_F(GrowthServerTest, IllusionAndTrainingAreChargedAndRefusedWhenShort) {
    const auto& heroRow = box.role().content().row(hero_.substr(0, hero_.find('_')));
    const auto debris = heroRow["debris"].toText();
    const auto rare = box.role().record(hero_)["rare"].toText();
    // Sent before any debris is granted, so the same request can be seen to fail without it and to
    // succeed with it.
    EXPECT_FALSE(
        box.send(session, VeyraRpcTypes::HR_Type_Illusion, {{"hid", hero_}, {"consume", Value::object()}})["result"][0]
            .truthy());
    box.editRole([&](Role& role) { role.grant(debris, 100); });
    ASSERT_TRUE(
        box.send(session, VeyraRpcTypes::HR_Type_Illusion, {{"hid", hero_}, {"consume", Value::object()}})["result"][0]
            .truthy());
    EXPECT_NE(box.role().record(hero_)["rare"].toText(), rare);
    // Checks that something was charged, without fixing the price.
    EXPECT_LT(books(debris.c_str()), 100);

    // Charges whatever the role holds, so the test does not depend on how many points a new role
    // starts with. The single point granted next pays for exactly one training.
    box.editRole([](Role& role) { role.charge(std::string(itemId::TrainPoints), role.amount(itemId::TrainPoints)); });
    EXPECT_FALSE(box.send(session, VeyraRpcTypes::HR_Type_Train, {{"hid", hero_}, {"ct", 1}})["result"][0].truthy());
    box.editRole([](Role& role) { role.grant(std::string(itemId::TrainPoints), 1); });
    ASSERT_TRUE(box.send(session, VeyraRpcTypes::HR_Type_Train, {{"hid", hero_}, {"ct", 1}})["result"][0].truthy());
    EXPECT_EQ(box.role().record(hero_)["xlct"].toInt(), 1);
    EXPECT_EQ(box.role().amount(itemId::TrainPoints), 0);
}

// Training raises only skills that are open: one that its rarity keeps shut is opened by an illusion alone.
TEST_F(GrowthServerTest, TrainingRaisesOnlyOpenSkills) {
    constexpr int kTrainings = 60;
    box.editRole([&](Role& role) {
        // A point for each training and ample gold, so that no round of the loop fails for want of
        // means.
        role.grant(std::string(itemId::TrainPoints), kTrainings);
        role.grant(std::string(itemId::Gold), 100000000);
        // Opens the first skill alone; a level of 0 marks the other two as shut.
        role.editRecord(hero_).set("sk", Value::array({1, 0, 0}));
    });
    int raised = 0;
    for (int training = 0; training < kTrainings; ++training) {
        const auto gains = box.send(session, VeyraRpcTypes::HR_Type_Train, {{"hid", hero_}, {"ct", 1}})["result"][0];
        ASSERT_TRUE(gains.truthy());
        // The gains are keyed by skill index, so a key other than "0" means that a shut skill was
        // raised. A training that raises no skill passes through here without a check.
        for (const auto& [index, gain] : gains["sk"].members()) {
            EXPECT_EQ(index, "0");
            raised += gain.toInt();
        }
    }
    const auto skills = box.role().record(hero_)["sk"];
    // The level must equal the starting 1 plus all the reported gains, which ties the replies to
    // the stored record.
    EXPECT_EQ(skills[0].toInt(), 1 + raised);
    EXPECT_EQ(skills[1].toInt(), 0);
    EXPECT_EQ(skills[2].toInt(), 0);
}

}
}
