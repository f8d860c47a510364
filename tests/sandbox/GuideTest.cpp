/*
 * Tests of the beginner's guide, a chain of content rows linked by "next" that a new role reports
 * one by one. Progress is stored as a single step, and a report is judged against it: the
 * successor moves it on, the same guide may repeat, and anything else tried here is refused. The
 * card lesson is special, since its first report also draws a hero. The tests follow the chain as
 * the content has it rather than listing its ids.
 */
#include <gtest/gtest.h>

#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

class GuideServerTest : public ::testing::Test {
protected:
    // The reply has three forms: true for a recorded guide, a false value for a refused one, and a
    // list of what was drawn for the first report of the card lesson.
    Value report(std::string_view guide) {
        return box.send(session, VeyraRpcTypes::UR_Type_Newbee, {{"sid", std::string(guide)}})["result"][0];
    }

    Sandbox box;
    std::string session = box.createRole();
};

TEST_F(GuideServerTest, TheCardLessonDrawsOnceAtItsFirstReportAndTheChainIsRecordedInOrder) {
    std::string card;
    // Reports every guide ahead of the card lesson, because the chain can't be entered in the
    // middle. The loop breaks before reporting the lesson itself, so that its first report is the
    // one examined below.
    for (Value id = box.row(470000)["next"]; id.truthy(); id = box.row(id)["next"]) {
        if (box.row(id)["start"].toText() == "CARD") {
            card = id.toText();
            break;
        }
        EXPECT_EQ(report(id.toText()), Value(true)) << id.toText();
        EXPECT_EQ(box.role().get(section::Guide, "step").toText(), id.toText());
    }
    ASSERT_FALSE(card.empty()) << "the sample chain has a card lesson";

    // The first report of the lesson is the drop: it draws a hero that the role lacks.
    const auto before = box.role().get(section::Hero, "heros");
    const auto drawn = report(card);
    ASSERT_TRUE(drawn.isArray());
    // The first entry names the hero with its serial. The part before the underscore is the id:
    // "40010_3" would give "40010".
    const auto hero = drawn[0][0].toText();
    EXPECT_TRUE(before[hero.substr(0, hero.find('_'))].isNull()) << hero;
    EXPECT_FALSE(box.role().heroOf(hero.substr(0, hero.find('_'))).empty());
    EXPECT_EQ(box.role().get(section::Mission, "tagValue")["day_kbkq"], Value(1)) << "the daily draw mission counts it";
    // A summoner's own hero brings its summoner, as the reveal says.
    for (const auto& summoner : box.role().content().rows("role")) {
        // Checks something only if the drawn hero happens to be a summoner's own; for any other
        // hero the loop passes silently.
        if (summoner["hero"].toText() == hero.substr(0, hero.find('_'))) {
            EXPECT_TRUE(box.role().ownsSummoner(summoner["id"])) << summoner["id"].toText();
        }
    }

    // Its completion reports it again, and gets nothing more.
    EXPECT_EQ(report(card), Value(true));
    EXPECT_EQ(box.role().get(section::Mission, "tagValue")["day_kbkq"], Value(1));
    // The section is keyed by hero id and the drawn id was missing before, so one draw makes it
    // larger by exactly one.
    EXPECT_EQ(box.role().get(section::Hero, "heros").size(), before.size() + 1);
}

TEST_F(GuideServerTest, TheCardLessonSendsNoReportBeforeItsDrop) {
    // A step that reports the guide as it starts would take the free draw before the card is dropped.
    for (Value id = box.row(470000)["next"]; id.truthy(); id = box.row(id)["next"]) {
        if (box.row(id)["start"].toText() != "CARD") continue;
        for (const Value& step : box.row(id)["stepID"].items()) {
            EXPECT_FALSE(box.row(step)["complete"].truthy()) << step.toText();
        }
    }
}

TEST_F(GuideServerTest, OnlyAGuideOfItsOwnTableIsRecorded) {
    const auto refused = box.send(session, VeyraRpcTypes::UR_Type_Newbee, {{"sid", "530001"}});
    EXPECT_FALSE(refused["result"][0].truthy());
    // 470000 is the step a new role starts with, so the refused report has left no trace.
    EXPECT_EQ(box.role().get(section::Guide, "step").toText(), "470000");
}

TEST_F(GuideServerTest, AReportCannotSkipAheadInTheChain) {
    // The rows after the starting step, in order: the first is the one report allowed now, the
    // second becomes allowed once the first is recorded.
    const auto first = box.row(470000)["next"].toText();
    const auto second = box.row(first)["next"].toText();
    EXPECT_FALSE(report(second).truthy()) << "the first guide is not done";
    EXPECT_EQ(box.role().get(section::Guide, "step").toText(), "470000");
    EXPECT_EQ(report(first), Value(true));
    EXPECT_EQ(report(first), Value(true)) << "a guide reports itself more than once";
    EXPECT_EQ(report("470000"), Value(false)) << "nor does the chain go back";
    EXPECT_EQ(report(second), Value(true));
    EXPECT_EQ(box.role().get(section::Guide, "step").toText(), second);
}

}
}
