/*
 * Sends activity commands to a sandbox server as a newly created role and checks the rewards and
 * the refusals that come back. A successful claim has a truthy first result, while a refused one
 * carries its reason in errorId. The tests move the sandbox's clock, or edit the role and the data
 * rows, between commands to open or close a reward.
 */
#include <gtest/gtest.h>

#include "support/Json.h"
#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

constexpr double kDay = 86400;

// Replies carry a refusal as a plain number, so the enum value is converted before it is compared.
Value errorOf(Refusal refusal) {
    return static_cast<int>(refusal);
}

class ActivityTest : public ::testing::Test {
protected:
    Value send(Command command, const Value& param = Value::object()) { return box.send(session, command, param); }
    Value checkInInfo() { return box.role().get(section::Activity, "checkInInfo"); }

    Sandbox box;
    std::string session = box.createRole();
};

TEST_F(ActivityTest, CheckInPaysTheNextDayOfTheMonthAndStartsAgainInTheNext) {
    EXPECT_TRUE(send(VeyraRpcTypes::AR_Type_CheckIn)["result"][0].truthy());
    EXPECT_EQ(send(VeyraRpcTypes::AR_Type_CheckIn)["errorId"], errorOf(Refusal::AlreadyDone));

    // Without this step the claim would be refused like the one above, since a check-in counts
    // once a day.
    box.setTime(box.now() + kDay);
    const double books = box.role().amount(60011);
    EXPECT_TRUE(send(VeyraRpcTypes::AR_Type_CheckIn)["result"][0].truthy());
    EXPECT_EQ(box.role().amount(60011), books + 2) << "the odd months' second day";
    EXPECT_EQ(checkInInfo()["loginTimes"].toInt(), 2);

    // From 11 March on to 1 April: an even month, from its first day.
    box.setTime(box.now() + 20 * kDay);
    const double gold = box.role().amount(itemId::Gold);
    EXPECT_TRUE(send(VeyraRpcTypes::AR_Type_CheckIn)["result"][0].truthy());
    EXPECT_EQ(checkInInfo()["month"].toInt(), 4);
    EXPECT_EQ(checkInInfo()["loginTimes"].toInt(), 1);
    EXPECT_EQ(box.role().amount(itemId::Gold), gold + 3000);
}

TEST_F(ActivityTest, LevelRewardsWaitForTheLevelAndPayOnce) {
    // The reward 80005 exists but needs level 5, while 80004 does not exist at all; the two cases
    // must give different refusals.
    EXPECT_EQ(send(VeyraRpcTypes::AR_Type_RecUpLvRewards, {{"itemId", 80005}})["errorId"],
              errorOf(Refusal::LevelTooLow));
    EXPECT_EQ(send(VeyraRpcTypes::AR_Type_RecUpLvRewards, {{"itemId", 80004}})["errorId"],
              errorOf(Refusal::BadParameter))
        << "no reward at level 4";
    box.editRole([](Role& role) { role.grant(itemId::Experience, 400); });
    // The claim below depends on this level, so the test stops here if the experience was not
    // enough.
    ASSERT_GE(box.role().level(), 5);
    EXPECT_TRUE(send(VeyraRpcTypes::AR_Type_RecUpLvRewards, {{"itemId", 80005}})["result"][0].truthy());
    EXPECT_TRUE(box.role().get(section::Activity, "levelAwardInfo")["record"]["80005"].truthy());
    EXPECT_EQ(send(VeyraRpcTypes::AR_Type_RecUpLvRewards, {{"itemId", 80005}})["errorId"],
              errorOf(Refusal::AlreadyDone));
}

TEST_F(ActivityTest, LoginRewardsAreClaimedInOrderOnceADate) {
    // Skipping ahead to the second reward is a bad parameter. Once the first is claimed the same
    // request is well formed, but the date is used up until the clock moves on a day.
    EXPECT_EQ(send(VeyraRpcTypes::AR_Type_DayLoginAwards, {{"itemId", 540002}})["errorId"],
              errorOf(Refusal::BadParameter));
    EXPECT_TRUE(send(VeyraRpcTypes::AR_Type_DayLoginAwards, {{"itemId", 540001}})["result"][0].truthy());
    EXPECT_EQ(send(VeyraRpcTypes::AR_Type_DayLoginAwards, {{"itemId", 540002}})["errorId"],
              errorOf(Refusal::AlreadyDone));
    box.setTime(box.now() + kDay);
    EXPECT_TRUE(send(VeyraRpcTypes::AR_Type_DayLoginAwards, {{"itemId", 540002}})["result"][0].truthy());
}

TEST_F(ActivityTest, TimedRewardsNeedAnOpenSpanAndTheirCount) {
    EXPECT_EQ(send(VeyraRpcTypes::GI_Type_ActRec, {{"taId", 600001}})["errorId"], errorOf(Refusal::NotOpen))
        << "no stage won yet";
    EXPECT_EQ(send(VeyraRpcTypes::GI_Type_ActRec, {{"taId", 300001}})["errorId"], errorOf(Refusal::BadParameter))
        << "a mission";
    // The count is raised before 600006 is claimed, so a lack of progress cannot be the reason for
    // that refusal. The same count then lets 600001 pay.
    box.editRole([](Role& role) { role.count("fb", 10); });
    EXPECT_EQ(send(VeyraRpcTypes::GI_Type_ActRec, {{"taId", 600006}})["errorId"], errorOf(Refusal::NotOpen))
        << "its span has closed";
    EXPECT_TRUE(send(VeyraRpcTypes::GI_Type_ActRec, {{"taId", 600001}})["result"][0].truthy());
    EXPECT_EQ(send(VeyraRpcTypes::GI_Type_ActRec, {{"taId", 600001}})["errorId"], errorOf(Refusal::AlreadyDone));
}

TEST_F(ActivityTest, TimedRewardsPayOnlyOnThePlatformsTheirRowOffersThemOn) {
    box.editRole([](Role& role) { role.count("fb", 10); });
    // The sandbox plays on the platform "Develop". A filled white list must name it, and an empty
    // one leaves the decision to the black list. The third row names it in both lists and still
    // pays, so the white list wins.
    const struct {
        Value white, black;
        bool pays;
    } cases[] = {
        {Value::array({"XM"}), Value::array(), false},
        {Value::array(), Value::array({"Develop"}), false},
        {Value::array({"XM", "Develop"}), Value::array({"Develop"}), true},
        {Value::array(), Value::array({"XM"}), true},
    };
    for (const auto& row : cases) {
        box.editRow("actionAward", 600001, {{"whiteList", row.white}, {"blackList", row.black}});
        // Forgets the claims of earlier rows. Otherwise the fourth row would be refused as already
        // done after the third has paid.
        box.editRole([](Role& role) { role.edit(section::Mission, "task") = Value::object(); });
        const auto reply = send(VeyraRpcTypes::GI_Type_ActRec, {{"taId", 600001}});
        // A reply without an error yields a null Value for errorId, which is what a paying row
        // expects.
        EXPECT_EQ(reply["errorId"], row.pays ? Value() : errorOf(Refusal::NotOpen))
            << toJson(row.white) << " " << toJson(row.black);
    }
}

}

}
