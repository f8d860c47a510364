/*
 * Plays a client against the sandbox server and checks both the replies and the role that is saved
 * behind them: the full data of a new role, the rules for claiming missions, and the refill of
 * stamina over time. Each test gets a Sandbox of its own with one fresh role. Commands travel
 * through send, while setCounter, editRole and editRow put the role or a table straight into the
 * state that a test needs. Time passes when a test calls setTime, and its effects are looked at
 * after the next GI_Type_RefreshClockProp.
 */
#include <gtest/gtest.h>

#include "protocol/DataEvent.h"
#include "support/Json.h"
#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

// Replies carry a refusal as a plain number in "errorId", so the enum value is cast before the two
// are compared.
Value errorOf(Refusal refusal) {
    return static_cast<int>(refusal);
}

class ProgressTest : public ::testing::Test {
protected:
    Value send(Command command, const Value& param = Value::object()) { return box.send(session, command, param); }

    Value claim(int missionId) { return send(VeyraRpcTypes::GI_Type_MissionReceive, {{"taId", missionId}}); }

    void setCounter(const char* tag, int value) {
        box.editRole([&](Role& role) { role.edit(section::Mission, "tagValue").set(tag, value); });
    }

    Sandbox box;
    // Must stay below box: members are initialised in the order of their declaration, and
    // createRole needs a finished Sandbox.
    std::string session = box.createRole();
};

// The client reads these sections and keys of the full game data; one left out leaves a screen without its state.
TEST_F(ProgressTest, TheGameDataOfANewRoleHoldsEverySectionThatTheClientReads) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected{
        {"Item", {"item"}},
        {"SoulWepon", {}},
        {"Role", {"roleId", "name", "camp", "tStamp", "role_us", "jjc_us", "summoner", "propUp", "hc_t_ct"}},
        {"RoleProp", {"prop"}},
        {"Vip", {"optionUseTimes"}},
        {"RoleList", {"roles"}},
        {"Equip", {"equips"}},
        {"Hero", {"heros"}},
        {"Form", {"form", "wepon", "arenaForm", "arenaWepon", "oreForm", "oreWepon"}},
        {"Fight", {"story", "map", "mapCT"}},
        {"Arena", {"medal", "jdsList", "jds_us"}},
        {"Mission", {"tagValue", "task", "accept"}},
        {"TVWalls", {"jjc_report"}},
        {"Fuwen", {"fuwen"}},
        {"Kael_Gain", {}},
        {"Activity",
         {"powerInfo", "checkInInfo", "levelAwardInfo", "loginAwardsInfo", "monthCardEffectiveTime", "monthCardUsed"}},
        {"Mail", {"mails"}},
        {"NewBee", {"step", "weakStepList"}},
    };
    const auto data = send(VeyraRpcTypes::GI_Type_Initialize)["result"][0];
    for (const auto& [name, keys] : expected) {
        // Sections are keyed by the prefix and the name together, which is also the form of the
        // DataEvent constants used further down. An empty key list still demands that the section
        // be an object.
        const auto& section = data[std::string(DataEvent::kSectionPrefix) + name];
        EXPECT_TRUE(section.isObject()) << name;
        for (const auto& key : keys) EXPECT_TRUE(section.has(key)) << name << "." << key;
    }
    EXPECT_FALSE(data.has("Src_Core_Model_Private"));

    const auto& counters = data[DataEvent::On_Vip_Change]["optionUseTimes"];
    for (const auto* counter : {"buy_vit", "buy_tra", "rf_shop", "buy_gold", "reset_pve"}) {
        EXPECT_TRUE(counters[counter].isNumber()) << counter;
    }
    const auto& currencies = data[DataEvent::On_RoleProp_Change]["prop"];
    // This counts on the currency ids lying next to each other from Gold to ArenaDodges. An id
    // added between the two is checked as well.
    for (int id = itemId::number(itemId::Gold); id <= itemId::number(itemId::ArenaDodges); ++id) {
        // Training points are a stack like any item's, which is where the training screen counts them.
        if (id == itemId::number(itemId::TrainPoints)) continue;
        EXPECT_TRUE(currencies[std::to_string(id)]["0"]["ct"].isNumber()) << id;
    }
    const auto& stamps = data[DataEvent::On_Role_Change]["tStamp"];
    EXPECT_EQ(stamps["prt"].toNumber(), box.now());
    EXPECT_EQ(data[DataEvent::On_Activity_Change]["monthCardUsed"].size(), 2);
}

TEST_F(ProgressTest, AMissionPaysOnceAndOnlyWhenAcceptedReachedAndOpen) {
    // Gold is an item's id and no mission's, so the list as a whole is refused.
    EXPECT_EQ(send(VeyraRpcTypes::GI_Type_AcceptMission, {{"mids", Value::array({itemId::Gold})}})["errorId"],
              errorOf(Refusal::BadParameter));
    EXPECT_EQ(claim(300001)["errorId"], errorOf(Refusal::NotOpen)) << "not accepted";

    // A first login may ask twice, with the ids as the table writes them or as texts; the list holds each id once.
    for (const auto& mids : {Value::array({300001, 301002, 300010}), Value::array({"300001", "301002", "300010"})}) {
        EXPECT_TRUE(send(VeyraRpcTypes::GI_Type_AcceptMission, {{"mids", mids}})["result"][0].truthy());
    }
    // The ids are kept as texts although the first request sent numbers, and the second request
    // added nothing to the three.
    EXPECT_EQ(box.role().get(section::Mission, "accept"), Value::array({"300001", "301002", "300010"}));

    // One short of what the mission asks, since the same claim succeeds below with 3.
    setCounter("day_fb", 2);
    EXPECT_EQ(claim(300001)["errorId"], errorOf(Refusal::NotOpen)) << "counter below its value";
    // Meets the target of 301002 itself, which leaves the unclaimed mission before it as the
    // reason for the refusal.
    setCounter("fbpass_150004", 1);
    EXPECT_EQ(claim(301002)["errorId"], errorOf(Refusal::NotOpen)) << "the mission before it is unclaimed";
    setCounter("day_yxxl", 3);
    EXPECT_EQ(claim(300010)["errorId"], errorOf(Refusal::LevelTooLow));

    setCounter("day_fb", 3);
    const double gold = box.role().amount(itemId::Gold);
    const auto reply = claim(300001);
    EXPECT_TRUE(reply["result"][0].truthy());
    EXPECT_EQ(box.role().amount(itemId::Gold), gold + 1500);
    // The claim is also reported in the change block, where the client learns that the task is
    // done.
    EXPECT_TRUE(reply["ac"][DataEvent::On_Mission_Change]["update"]["task"]["300001"].truthy());
    EXPECT_EQ(claim(300001)["errorId"], errorOf(Refusal::AlreadyDone));
    // The refused second claim pays nothing: gold stands at +1500 and not at +3000.
    EXPECT_EQ(box.role().amount(itemId::Gold), gold + 1500);

    // A daily task may be done again the next day.
    box.setTime(box.now() + 24 * 3600);
    send(VeyraRpcTypes::GI_Type_RefreshClockProp);
    EXPECT_TRUE(box.role().get(section::Mission, "task").members().empty());
    // The refresh has cleared the daily counter along with the finished tasks, so it has to be set
    // again before the claim.
    setCounter("day_fb", 3);
    EXPECT_TRUE(claim(300001)["result"][0].truthy());

    // A target of 0 is not met by a counter that never moved.
    box.editRow("mission", 300001, {{"value", 0}});
    box.setTime(box.now() + 24 * 3600);
    send(VeyraRpcTypes::GI_Type_RefreshClockProp);
    EXPECT_EQ(claim(300001)["errorId"], errorOf(Refusal::NotOpen)) << "no progress at all";
    setCounter("day_fb", 1);
    EXPECT_TRUE(claim(300001)["result"][0].truthy());
}

TEST_F(ProgressTest, TheStaminaCommandChargesNothingAndNeverSendsAStaleStamp) {
    box.editRole([](Role& role) { role.charge(itemId::Stamina, role.amount(itemId::Stamina)); });
    const auto before = box.role();
    // 100 days and 17 seconds are 24000 steps of 360 seconds with 17 left over, far more than an
    // empty role needs to reach its cap.
    box.setTime(box.now() + 100 * 24 * 3600 + 17);
    const auto changes = send(VeyraRpcTypes::GI_Type_RefreshClockProp)["ac"];

    // The stamp has to keep moving after the cap is reached. One that stopped there would lag by
    // many days; one that moves on is less than a step of 360 seconds old.
    EXPECT_LT(box.now() - changes[DataEvent::On_Role_Change]["update"]["tStamp"]["prt"].toNumber(), 360);
    const auto cap = box.role().levelRow()["pow"].toNumber();
    EXPECT_EQ(box.role().amount(itemId::Stamina), cap) << "it fills up to the cap and no further";
    for (int id = itemId::number(itemId::Gold); id <= itemId::number(itemId::ArenaDodges); ++id) {
        if (id == itemId::number(itemId::Stamina) || id == itemId::number(itemId::TrainPoints)) continue;
        EXPECT_EQ(box.role().amount(id), before.amount(id)) << id;
    }
}

}
}
