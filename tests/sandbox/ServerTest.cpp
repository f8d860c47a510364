/*
 * Tests the sandbox server as its client meets it: sessions, batches, stages, purchases, daily
 * limits, role names and saves. Single commands go through send. Envelopes that send can't build,
 * such as broken ones or batches, are written out as JSON and passed to handle, which calls the
 * Game directly. One test opens real sockets on the loopback address with connectTo and httpGet.
 * Replies are judged by their parts: "result" holds one entry for each command, "errorId" tells a
 * refusal and "ac" holds the changes to the role. The last test opens a Sandbox twice on one file
 * to stand for a restart.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>

#include <fmt/core.h>

#include "protocol/DataEvent.h"
#include "protocol/VeyraRpcAcitions.h"
#include "support/Json.h"
#include "tests/support/Paths.h"
#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

Value errorOf(Refusal refusal) {
    return static_cast<int>(refusal);
}

// One entry of a batch's "commands" list, in the nested form that the server reads: the parameters
// sit beside the type inside "data".
Value command(Command command, Value param = Value::object()) {
    return {{"action", command.action}, {"data", {{"param", param}, {"type", command.type}}}};
}

// Gives the connected socket, which the caller has to close, or -1.
int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Ends a read that gets nothing for ten seconds, so a server that never answers makes a test
    // fail instead of hang.
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    return ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? socket : -1;
}

/// The whole answer to a plain request, or what came before ten seconds of silence.
std::string httpGet(int port, std::string_view path) {
    const int socket = connectTo(port);
    // In HTTP/1.0 the server closes the connection after its answer, and that close is what ends
    // the reading below.
    const auto request = fmt::format("GET {} HTTP/1.0\r\nHost: localhost\r\n\r\n", path);
    std::string answer;
    // A request that was written only in part counts as failed, and the answer stays empty.
    if (socket >= 0 && ::write(socket, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
        char bytes[4096];
        // The answer may arrive in several pieces. read gives 0 once the server has closed and -1
        // when the patience runs out; either ends the loop and keeps what has come so far.
        for (ssize_t size; (size = ::read(socket, bytes, sizeof bytes)) > 0;) answer.append(bytes, size);
    }
    ::close(socket);
    return answer;
}

class ServerTest : public ::testing::Test {
protected:
    Value send(Command command, const Value& param = Value::object()) { return box.send(session, command, param); }

    Value handle(const std::string& envelope) {
        Value reply;
        // The reply leaves the callback through the captured variable. The box's own time is
        // passed in, so that the server works with the clock that the tests set.
        box.access([&](Game& game, Release&) { reply = game.handle(envelope, box.now()); });
        return reply;
    }

    // Plays a stage from start to end without a hired hero and gives the reply to the end. The end
    // counts only for a stage that is under way, so the start has to come first.
    Value win(const char* stage) {
        EXPECT_TRUE(
            send(VeyraRpcTypes::BR_Type_Pve_FightStart, {{"pid", stage}, {"helper", ""}})["result"][0].isObject())
            << stage;
        return send(VeyraRpcTypes::BR_Type_Pve_FightEnd, {{"win", 1}});
    }

    Sandbox box;
    std::string session = box.createRole();
};

TEST_F(ServerTest, RefusesWhatItCannotServe) {
    EXPECT_EQ(box.send("nobody", VeyraRpcTypes::GI_Type_Initialize)["errorId"], errorOf(Refusal::UnknownSession));
    EXPECT_EQ(send(Command{77, 1})["errorId"], errorOf(Refusal::UnknownCommand));
    // The round brackets make a list of 31 copies of one command, which is more than a batch may
    // hold. The whole batch is refused, not just what is beyond the limit.
    const auto tooMany =
        toJson({{"commands", Value::array(std::vector(31, command(VeyraRpcTypes::UR_Type_CreateRole)))}});
    // An empty text, JSON that breaks off, a command that is no object, and the batch that is too
    // long.
    for (const auto& envelope : {std::string(), std::string("[1"), std::string(R"({"commands":[5]})"), tooMany}) {
        EXPECT_EQ(handle(envelope)["errorId"], errorOf(Refusal::MalformedRequest)) << envelope;
    }
}

TEST_F(ServerTest, AUserLookupGivesTheNameAndLevelOfEachRoleAskedAboutOnTheAskersServer) {
    // Has to be read before the second role is made, because role() then gives the newer one.
    const auto ownId = box.role().get(section::Role, "roleId").toText();
    const auto neighbour = box.createRole("Nelly");
    const auto neighbourId = box.role().get(section::Role, "roleId").toText();
    // Unlike the game commands, this action has its fields directly in "data", so the command
    // helper doesn't fit.
    const auto lookUp = [&](const std::string& from, const Value& data, std::string_view server = "s1") {
        const auto batch = Value::array({{{"action", VeyraRpcAcitions::USER_REGIST}, {"data", data}}});
        return handle(toJson({{"commands", batch}, {"server", server}, {"session", from}}));
    };

    // Five entries for two users: an unknown id, an empty entry and a repeated id are passed over
    // without an error.
    const auto reply = lookUp(neighbour, {{"uid", ownId + ",999,," + neighbourId + "," + ownId}, {"type", 1}});
    EXPECT_FALSE(reply.has("errorId"));
    const auto& users = reply["result"][0];
    EXPECT_EQ(users.size(), 2u);
    EXPECT_EQ(users[ownId]["name"], Value("Tester"));
    EXPECT_EQ(users[neighbourId]["name"], Value("Nelly"));
    EXPECT_EQ(users[ownId]["lv"], Value(1));

    // The ids of one server mean nothing on another. The answer is an empty object and no refusal.
    EXPECT_EQ(lookUp(neighbour, {{"uid", ownId}, {"type", 0}}, "s2")["result"][0], Value::object());
    // A session that doesn't exist, a "uid" that is a number instead of a text, and a missing
    // "type".
    const std::pair<std::string, Value> refused[] = {{"nobody", {{"uid", ownId}, {"type", 1}}},
                                                     {neighbour, {{"uid", 7}, {"type", 1}}},
                                                     {neighbour, {{"uid", ownId}}}};
    for (const auto& [from, data] : refused) {
        const auto refusal = from == "nobody" ? Refusal::UnknownSession : Refusal::MalformedRequest;
        EXPECT_EQ(lookUp(from, data)["errorId"], errorOf(refusal)) << toJson(data);
    }
}

TEST_F(ServerTest, AHandlerThatBreaksUndoesWhatItsBatchHasSaved) {
    // A session that has no named role yet, so that RR_Type_Create has something to do that can be
    // undone.
    session = box.send({}, VeyraRpcTypes::UR_Type_CreateRole)["result"][0].toText();
    box.breakHandler(VeyraRpcTypes::RR_Type_Check);
    // The first command succeeds and the second breaks, so there is something saved to take back.
    const auto batch = Value::array(
        {command(VeyraRpcTypes::RR_Type_Create, {{"name", "Undone"}}), command(VeyraRpcTypes::RR_Type_Check)});
    const auto reply = handle(toJson({{"commands", batch}, {"server", "s1"}, {"session", session}}));
    EXPECT_EQ(reply["errorId"], errorOf(Refusal::ServerFault));
    // Nothing is reported for the first command either, since its work is undone with the rest.
    EXPECT_EQ(reply["result"], Value::array());

    // The check works again and finds no role. The name is free as well, which the next line shows
    // by taking it.
    EXPECT_EQ(send(VeyraRpcTypes::RR_Type_Check)["result"][0], Value(false));
    EXPECT_TRUE(send(VeyraRpcTypes::RR_Type_Create, {{"name", "Undone"}})["result"][0].truthy());
}

TEST_F(ServerTest, ABatchPostedAgainUnderItsSerialIsAnsweredAsBeforeAndRunsOnce) {
    // Counts for the role made last, so after "Other" is created below it tells that role's
    // purchases.
    const auto purchases = [&] { return box.role().get(section::Vip, "optionUseTimes")["buy_vit"].toInt(); };
    const auto post = [&](const Value& serial, const Value& commands, const std::string& from) {
        return handle(toJson({{"commands", commands}, {"server", "s1"}, {"session", from}, {"serial", serial}}));
    };
    const auto buy = Value::array({command(VeyraRpcTypes::RR_Type_BuyStrength)});
    const auto first = post("run-1", buy, session);
    // Stops here on failure, because comparing two refusals would show nothing about repeated
    // batches.
    ASSERT_EQ(first["result"], Value::array({true}));
    // Lets the time in the second answer be told from that in the first. Results and changes are
    // repeated as they were, but "servertime" is the current one.
    box.setTime(box.now() + 5);
    const auto again = post("run-1", buy, session);
    EXPECT_EQ(again["result"], first["result"]);
    EXPECT_EQ(again["ac"], first["ac"]);
    EXPECT_EQ(again["servertime"], box.now());
    EXPECT_EQ(purchases(), 1);
    EXPECT_EQ(post("run-2", buy, session)["result"], Value::array({true}));
    // A new serial is a new batch, even with the same commands as before.
    EXPECT_EQ(purchases(), 2);

    // Stamina can be bought twice a day, so each of these runs, and is refused.
    const std::pair<Value, Value> batches[] = {
        {"run-2", Value::array({command(VeyraRpcTypes::RR_Type_BuyStrength), command(VeyraRpcTypes::RR_Type_Check)})},
        {Value(), buy},
        {"", buy},
        {7, buy}};
    // Being refused for the limit proves that a batch ran, since a repeated answer would have
    // brought the earlier success. A known serial with other commands is no repeat, and a serial
    // that is null, empty or a number doesn't mark a batch at all.
    for (const auto& [serial, commands] : batches) {
        EXPECT_EQ(post(serial, commands, session)["errorId"], errorOf(Refusal::LimitReached)) << serial.toText();
    }
    // Another session's batch of the same serial is a batch of its own.
    EXPECT_EQ(post("run-1", buy, box.createRole("Other"))["result"], Value::array({true}));
    EXPECT_EQ(purchases(), 1);
}

TEST_F(ServerTest, SilentConnectionsLeaveRoomForTheClientsRequests) {
    std::vector<int> silent;
    for (int connection = 0; connection < 12; ++connection) {
        const int socket = connectTo(box.port());
        ASSERT_GE(socket, 0);
        // Half of them begin a request and never end it.
        if (connection % 2) {
            // Those 16 bytes are the request line with its line break. The blank line that ends
            // the headers never comes, so the server is left waiting for the rest.
            ASSERT_GT(::write(socket, "GET / HTTP/1.1\r\n", 16), 0);
        }
        silent.push_back(socket);
    }
    const auto started = std::chrono::steady_clock::now();
    const auto reply = httpGet(box.port(), Server::kVersionPath);
    // Two seconds are far below the ten that the read would wait, so this fails if the request has
    // to queue behind the silent connections.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_THAT(reply, ::testing::HasSubstr("gameUrl"));
    // They have to stay open until the time is measured, or there would be nothing in the way of
    // the request.
    for (const int socket : silent) ::close(socket);
}

TEST_F(ServerTest, ChecksRoleNames) {
    // A session without a role, because one that has a role is refused before its name matters, as
    // the last check shows.
    session = box.send({}, VeyraRpcTypes::UR_Type_CreateRole)["result"][0].toText();
    EXPECT_EQ(send(VeyraRpcTypes::RR_Type_Check)["result"][0], Value(false));
    // The fixture has already created a role under this name.
    EXPECT_EQ(send(VeyraRpcTypes::RR_Type_Create, {{"name", "Tester"}})["errorId"], errorOf(Refusal::NameTaken));
    // Several of these look like an ordinary "Ann" on the screen. Characters that show nothing or
    // turn the text around must be refused, or two players could seem to have the same name.
    std::vector<std::pair<const char*, Value>> refused{
        {"empty", ""},
        {"a space", "a b"},
        {"eight characters", "12345678"},
        {"only wide spaces", "\u3000\u3000"},
        {"a no-break space", "Ann\u00A0"},
        {"a control character", "Ann\x07"},
        {"a line separator", "Ann\u2028"},
        {"a direction override", "\u202EAnn"},
        {"a direction isolate", "Ann\u2067"},
        {"a zero-width space", "An\u200Bn"},
        {"a zero-width joiner", "An\u200Dn"},
        {"a byte order mark", "\uFEFFAnn"},
        {"a soft hyphen", "An\u00ADn"},
        {"a tag character", "Ann\U000E0041"},
        {"not a text", 12345},
    };
    // The client's own filter: a listed word in another case, and a fixed word inside a longer name.
    const auto& filter = box.role().content().nameFilter();
    std::string listed;
    // Takes the first listed word that consists of plain letters, in capitals. Other words might
    // have no second case, and then the comparison would show nothing. The characters are handled
    // as unsigned char because isalpha and toupper are undefined for negative values.
    for (const auto& row : filter["words"].items()) {
        const auto word = row[0].toText();
        if (listed.empty() && !word.empty() &&
            std::ranges::all_of(word, [](unsigned char c) { return std::isalpha(c) != 0; }))
            std::ranges::transform(word, std::back_inserter(listed),
                                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    // Without such a word the name would be empty and be refused for that, and the filter would go
    // untested.
    ASSERT_FALSE(listed.empty());
    // The added digit makes the name longer than the word, so a filter that compares only whole
    // names would let it through.
    const auto fixed = filter["anywhere"][0].toText() + "1";
    refused.emplace_back("a listed word", listed);
    refused.emplace_back("a fixed word", fixed);
    refused.emplace_back("a listed full-width word in another case", "ｇｍ客服");
    for (const auto& [what, name] : refused)
        EXPECT_EQ(send(VeyraRpcTypes::RR_Type_Create, {{"name", name}})["errorId"], errorOf(Refusal::BadName)) << what;
    // Seven characters, just below the eight that are refused above. The quote, the semicolon and
    // the dashes are ordinary text in a name.
    EXPECT_TRUE(send(VeyraRpcTypes::RR_Type_Create, {{"name", "星辰光';--"}})["result"][0].truthy());
    // The name is valid and free, so what refuses it is that the session now has its role.
    EXPECT_EQ(send(VeyraRpcTypes::RR_Type_Create, {{"name", "Twice"}})["errorId"], errorOf(Refusal::AlreadyDone));
}

TEST_F(ServerTest, RefusedCommandLeavesNoTraceAndItsBatchStands) {
    const auto stamina = box.role().amount(itemId::Stamina);
    // The first takes stamina before it finds that the hired hero is not on offer.
    const auto commands =
        Value::array({command(VeyraRpcTypes::BR_Type_Pve_FightStart, {{"pid", "150001_0"}, {"helper", "40001"}}),
                      command(VeyraRpcTypes::RR_Type_BuyStrength)});
    const auto reply = handle(toJson({{"commands", commands}, {"server", "s1"}, {"session", session}}));
    // The first command fails and the second still runs, each with an entry of its own in the
    // result.
    EXPECT_EQ(reply["result"], Value::array({false, true}));
    // Exactly the 60 that were bought. Had the failed start kept the stamina it took, the sum
    // would be lower.
    EXPECT_EQ(reply["ac"][DataEvent::On_RoleProp_Change]["update"]["prop"][itemId::Stamina]["0"]["ct"].toNumber(),
              stamina + 60);
}

TEST_F(ServerTest, ARecruitOfferBringsItsDialogueWithTheWinAndNotAgainAtLogin) {
    constexpr auto kOffer = DataEvent::On_KaelGain_Change;
    // Frees the stage from the one that has to be beaten before it, so it can be played at once.
    box.editRow("fightEvent", 150006, {{"frontPoint", ""}});
    const auto offered = win("150006_0")["ac"][kOffer]["update"];
    EXPECT_EQ(offered["kinfo"]["id"], Value("250003"));
    EXPECT_EQ(offered["bDialogue"], Value(1));

    // The offer itself is still there at login; only the flag for its dialogue has gone from 1 to
    // 0.
    const auto atLogin = send(VeyraRpcTypes::GI_Type_Initialize)["result"][0][kOffer];
    EXPECT_EQ(atLogin["kinfo"], offered["kinfo"]);
    EXPECT_EQ(atLogin["bDialogue"], Value(0));
}

TEST_F(ServerTest, ChangeBlockHoldsOnlyWhatChanged) {
    // A command that changes nothing brings no block at all, not an empty one.
    EXPECT_FALSE(send(VeyraRpcTypes::RR_Type_Check).has("ac"));
    EXPECT_TRUE(win("150001_0")["ac"].has(DataEvent::On_Map_Change));
    // Leaves a single ticket, so that the sweep uses up the stack. It must then be reported under
    // "delete" and not as an amount of 0.
    box.editRole([](Role& role) { role.charge(itemId::SweepTicket, role.amount(itemId::SweepTicket) - 1); });

    const auto changes = send(VeyraRpcTypes::BR_Type_Pve_RaidSweep, {{"pid", "150001_0"}, {"ct", 1}})["ac"];
    EXPECT_EQ(changes[DataEvent::On_Item_Change]["delete"]["item"], Value::array({"60002_0"}));
    // Compares the whole section, so anything sent without having changed would fail here. The 2
    // is the fight won above plus the one round swept.
    EXPECT_EQ(changes[DataEvent::On_Fight_Change]["update"], Value({{"mapCT", {{"141001", {{"150001", 2}}}}}}));
    EXPECT_FALSE(changes.has(DataEvent::On_Map_Change));
    EXPECT_FALSE(changes.has("Src_Core_Model_Private"));
}

TEST_F(ServerTest, SweepingSeveralRoundsAtOnceTakesVipFive) {
    win("150001_0");
    const auto sweep = [&](int rounds) {
        return send(VeyraRpcTypes::BR_Type_Pve_RaidSweep, {{"pid", "150001_0"}, {"ct", rounds}});
    };
    const double tickets = box.role().amount(itemId::SweepTicket);
    EXPECT_EQ(sweep(2)["errorId"], errorOf(Refusal::LevelTooLow));
    EXPECT_EQ(box.role().amount(itemId::SweepTicket), tickets) << "a refused sweep takes nothing";
    EXPECT_FALSE(sweep(1).has("errorId")) << "one round needs no VIP level";

    box.editRole([](Role& role) {
        // Grants the score that the table asks for level 5, so the test keeps working when that
        // number is changed.
        for (const auto& row : role.content().rows("vip")) {
            if (row["lv"] == 5) role.grant(itemId::VipScore, row["score"].toNumber());
        }
    });
    // The result holds one entry for each round.
    EXPECT_EQ(sweep(2)["result"][0].size(), 2);
}

TEST_F(ServerTest, StaminaComesBackUpToTheCapAndItsStampStaysFresh) {
    // Three below the cap of 60, so recovery starts from 57.
    box.editRole([](Role& role) { role.charge(itemId::Stamina, 3); });
    // Reading the stamp also makes the stamina recover, since the refresh command does both. Each
    // call therefore has to come before the check of the amount.
    const auto stamp = [&] {
        return send(VeyraRpcTypes::GI_Type_RefreshClockProp)["ac"][DataEvent::On_Role_Change]["update"]["tStamp"]["prt"]
            .toNumber();
    };
    EXPECT_EQ(stamp(), box.now());
    box.setTime(box.now() + 2 * 360 + 5);
    // Two full steps of 360 seconds give two points, 57 to 59. The stamp moves by those steps only
    // and stays 5 seconds behind, so the time already waited for the next point isn't lost.
    EXPECT_EQ(stamp(), box.now() - 5);
    EXPECT_EQ(box.role().amount(itemId::Stamina), 59);
    box.setTime(box.now() + 10 * 360);
    // Ten steps have passed but one point was missing. The amount stops at 60, while the stamp
    // goes on by all ten steps and keeps its rest of 5 seconds.
    EXPECT_EQ(stamp(), box.now() - 5);
    EXPECT_EQ(box.role().amount(itemId::Stamina), 60);
}

TEST_F(ServerTest, DailyLimitsHoldUntilMidnight) {
    win("150001_0");
    win("150002_0");
    // Uses up the day's three tries for this stage.
    for (int fight = 0; fight < 3; ++fight) win("350001_1");
    const Value elite{{"pid", "350001_1"}, {"helper", ""}};
    EXPECT_EQ(send(VeyraRpcTypes::BR_Type_Pve_FightStart, elite)["errorId"], errorOf(Refusal::NoTriesLeft));
    for (int bought = 0; bought < 2; ++bought) EXPECT_FALSE(send(VeyraRpcTypes::RR_Type_BuyStrength).has("errorId"));
    EXPECT_EQ(send(VeyraRpcTypes::RR_Type_BuyStrength)["errorId"], errorOf(Refusal::LimitReached));

    // Fourteen hours lead past midnight but are less than a day. The limits therefore end with the
    // calendar day and not 24 hours after they were used.
    box.setTime(box.now() + 14 * 3600);
    EXPECT_FALSE(send(VeyraRpcTypes::BR_Type_Pve_FightStart, elite).has("errorId"));
    EXPECT_FALSE(send(VeyraRpcTypes::RR_Type_BuyStrength).has("errorId"));
}

TEST_F(ServerTest, TrainingPointsAreSoldOnlyAsTheirOwnGoods) {
    const auto diamonds = box.role().amount(itemId::Diamonds);
    const auto points = box.role().amount(itemId::TrainPoints);
    // The id of other goods, none at all and an empty text. Each is refused as a wrong parameter,
    // before any limit is looked at.
    for (const Value& cid : {Value(59001), Value(), Value("")}) {
        EXPECT_EQ(send(VeyraRpcTypes::RR_Type_BuyTrainPoint, {{"cid", cid}})["errorId"], errorOf(Refusal::BadParameter))
            << cid.toText();
    }
    EXPECT_EQ(box.role().amount(itemId::Diamonds), diamonds);
    // The different refusal shows that 59002 got past the check of the goods and failed at the
    // next one.
    EXPECT_EQ(send(VeyraRpcTypes::RR_Type_BuyTrainPoint, {{"cid", 59002}})["errorId"], errorOf(Refusal::LimitReached))
        << "the goods are right; the first VIP level sells no training points";
    EXPECT_EQ(box.role().amount(itemId::TrainPoints), points);
}

TEST_F(ServerTest, StagesOpenInOrderAndOnTheirDay) {
    // Gives the error of the start, which is a null Value when the stage opens.
    const auto start = [&](const char* stage) {
        return send(VeyraRpcTypes::BR_Type_Pve_FightStart, {{"pid", stage}, {"helper", ""}})["errorId"];
    };
    EXPECT_EQ(start("150002_0"), errorOf(Refusal::NotOpen));
    EXPECT_EQ(start("152003"), Value()) << "open on Wednesdays";
    EXPECT_EQ(start("152004"), errorOf(Refusal::NotOpen)) << "open on Saturdays";
    // Ends the stage that was started above with a defeat, which pays an empty award. A fight can
    // be ended once, so the claimed win on the next line finds none and pays nothing either.
    EXPECT_EQ(send(VeyraRpcTypes::BR_Type_Pve_FightEnd, {{"win", -1}})["result"][0], Value({{"awd", Value::object()}}));
    EXPECT_EQ(send(VeyraRpcTypes::BR_Type_Pve_FightEnd, {{"win", 1}})["result"][0], Value({{"awd", Value::object()}}))
        << "nothing is under way";
}

TEST_F(ServerTest, AReceiptIsCreditedOnceAndOnlyAsTheStoreSoldIt) {
    const auto before = box.role().amount(itemId::Diamonds);
    const auto credit = [&](int quantity, const char* receipt) {
        return send(VeyraRpcTypes::GI_Type_UserPurchase, {{"amt", quantity}, {"receipt", receipt}});
    };
    EXPECT_EQ(credit(1, "cjE=")["errorId"], errorOf(Refusal::UnverifiedReceipt)) << "the store never issued it";
    EXPECT_EQ(credit(1, "")["errorId"], errorOf(Refusal::BadParameter));

    // Enters the sale on the store's side. The same receipt that was refused above is now known,
    // with two packs.
    box.access([](Game& game, Release&) { game.saves().recordSale("cjE=", 2); });
    // The player claims nine, and the reply tells the two that were sold. Sending it again gets
    // the same answer and no error, so a client that missed the first reply can simply repeat it.
    for (int sent = 0; sent < 2; ++sent) EXPECT_EQ(credit(9, "cjE=")["result"][0]["quantity"], Value(2));
    // 2 * 300 = 600 diamonds: not 1200 for the two requests, and not the 2700 that nine packs
    // would bring.
    EXPECT_EQ(box.role().amount(itemId::Diamonds), before + 2 * 300) << "the store's two packs, once";
}

TEST(ServerSaves, RoleSurvivesARestartInAPrivateFile) {
    const TemporaryFolder folder;
    // The "saves" folder isn't made here, so opening the box has to create it.
    const auto path = folder.path() + "/saves/sandbox.db";
    // The Sandbox is a temporary that is gone at the end of this statement. The next one therefore
    // has to find the role in the file and can't get it from memory.
    const auto session = Sandbox(path).createRole("Keeper");
    EXPECT_EQ(
        Sandbox(path).send(session, VeyraRpcTypes::GI_Type_Initialize)["result"][0][DataEvent::On_Role_Change]["name"],
        Value("Keeper"));
    using std::filesystem::perms;
    // Compared for equality, so any right for the group or for others fails the test, and so does
    // a missing one for the owner.
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

}
}
