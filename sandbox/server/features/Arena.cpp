#include <algorithm>
#include <cmath>
#include <utility>

#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"
#include "sandbox/server/FightData.h"

namespace veyra::sandbox {
namespace {

constexpr double kChallengePrice = 50;
constexpr int kChallengesBought = 8;

// What a fight is worth, to the winner and to the loser.
constexpr int kScoreWon = 30;
constexpr int kScoreLost = 15;
constexpr int kCoinsWon = 20;
constexpr int kCoinsLost = 5;

/// A row's table is its id divided by this.
constexpr int kTableSpan = 10000;
constexpr int kRobotTable = 59;
constexpr int kPoolTable = 26;

// The fight row that the arena's fights name, for the hall they are fought in.
constexpr std::string_view kArenaFight = "151002";
constexpr SideKeys kArenaKeys{.summoner = "jjc_us", .heroes = "arenaForm", .pieces = "arenaWepon"};

bool isPending(const Value& match) {
    return match["form"].isObject();
}

std::string scoreOf(const Role& role) {
    return std::to_string(static_cast<int>(role.amount(itemId::ArenaScore)));
}

FightSide arenaSide(const Role& role) {
    auto side = roleSide(role, {}, kArenaKeys);
    side.edit("roleInfo").set("score", scoreOf(role));
    return side;
}

/// A robot of the ranking goes by its own row and name.
FightSide rankedRobot(const Content& content, const Value& robot) {
    auto side = robotSide(content, robot);
    side.edit("roleInfo").set("rid", robot["id"].toText());
    side.edit("roleInfo").set("name", robot["name"]);
    return side;
}

Value rankingRow(const FightSide& side) {
    auto row = side["roleInfo"];
    auto heroes = Value::object();
    for (const auto& seat : side["form"][0].items()) {
        if (seat.isObject()) heroes.set(seat["id"].toText(), seat);
    }
    row.set("hero", heroes);
    return row;
}

/// The robots and the player, from the highest score down.
Value ranking(Call& call) {
    auto& role = call.role();
    std::vector<Value> rows{rankingRow(arenaSide(role))};
    for (const auto& robot : call.content.rows("arenaRobot"))
        rows.push_back(rankingRow(rankedRobot(call.content, robot)));
    std::ranges::stable_sort(rows, std::greater{}, [](const Value& row) { return row["score"].toNumber(); });

    auto list = Value::array();
    int own = 0;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index].set("rank", static_cast<int>(index + 1));
        if (rows[index]["rid"] == role.get(section::Role, "roleId")) own = static_cast<int>(index + 1);
        list.push(rows[index]);
    }
    return {{"info", {{"rank", own}}}, {"rank", list}};
}

constexpr int kWonReport = 450001;
constexpr int kLostReport = 450002;
constexpr int kTierReport = 450003;
constexpr double kDay = 86400;

/// The player's own fights, newest first, and what the robots have reached.
Value reports(Call& call) {
    auto& role = call.role();
    auto list = Value::array();
    const auto& videos = role.get(section::Private, "arenaVideos").members();
    for (auto video = videos.rbegin(); video != videos.rend(); ++video) {
        const auto& [key, record] = *video;
        // The rival by the name the match gave it; one without a name by its summoner's.
        const auto& rival = record["roleInfo"]["def"];
        const auto name = rival["name"].truthy() ? rival["name"] : call.content.row(rival["sid"])["name"];
        list.push({{"id", record["win"] == 1 ? kWonReport : kLostReport},
                   {"v", name},
                   {"t", std::stod(key.substr(0, key.find('_')))},
                   {"roleInfo", record["roleInfo"]["atk"]},
                   {"video", key}});
    }
    int daysAgo = 1;
    for (const auto& robot : call.content.rows("arenaRobot")) {
        const auto side = rankedRobot(call.content, robot);
        const auto& tiers = call.content.rows("arenaDan");
        Value reached = tiers.empty() ? Value() : tiers.back()["id"];
        for (const auto& row : tiers) {
            if (robot["score"].toNumber() >= row["maxGrade"].toNumber()) continue;
            reached = row["id"];
            break;
        }
        list.push(
            {{"id", kTierReport}, {"v", reached}, {"t", call.now - daysAgo++ * kDay}, {"roleInfo", side["roleInfo"]}});
    }
    return list;
}

Value fetchList(Call& call) {
    const auto tag = call.param["tag"].toText();
    if (tag == "rank") return ranking(call);
    if (tag == "rep") return reports(call);
    require(tag == "video", Refusal::BadParameter);
    const auto& videos = call.role().get(section::Private, "arenaVideos");
    return videos.isObject() ? videos : Value::object();
}

Value fetchVideo(Call& call) {
    const auto& video = call.role().get(section::Private, "arenaVideos")[call.param["key"].toText()];
    require(video.isObject(), Refusal::BadParameter);
    return video;
}

/// A test of strength against a ranked player counts for nothing, so it needs no challenge and has no end.
Value testFight(Call& call) {
    auto& role = call.role();
    const auto pid = call.param["pid"].toText();
    if (pid == role.get(section::Role, "roleId").toText())
        return fightData(arenaSide(role), arenaSide(role), Value(kArenaFight), call.now);
    const auto& robot = call.content.row(pid);
    require(robot.isObject() && robot["id"].toInt() / kTableSpan == kRobotTable, Refusal::BadParameter);
    return fightData(arenaSide(role), rankedRobot(call.content, robot), Value(kArenaFight), call.now);
}

bool ownsPool(const Role& role, const Value& id) {
    return role.get(section::Arena, "jdsList")[id.toText()].truthy();
}

/// A pool of hired heroes is bought along its chain, with what its row names.
Value activatePool(Call& call) {
    auto& role = call.role();
    const auto& pool = call.content.row(call.param["jdsId"]);
    require(pool["id"].toInt() / kTableSpan == kPoolTable && pool["type"].toInt() == 1 && pool["heropoor"].isArray(),
            Refusal::BadParameter);
    require(!ownsPool(role, pool["id"]), Refusal::AlreadyDone);
    require(!pool["prev"].truthy() || ownsPool(role, pool["prev"]), Refusal::NotOpen);
    role.chargeAll(pool["need"]);
    auto owned = role.get(section::Arena, "jdsList");
    if (!owned.isObject()) owned = Value::object();
    owned.set(pool["id"].toText(), 1);
    role.edit(section::Arena, "jdsList") = owned;
    return true;
}

/// The empty id chooses none.
Value choosePool(Call& call) {
    auto& role = call.role();
    const auto id = call.param["jdsId"].toText();
    require(id.empty() || ownsPool(role, id), Refusal::NotOwned);
    role.edit(section::Arena, "jds_us") = id;
    return true;
}

constexpr int kMedalTable = 33;

const Value& medalRow(const Call& call, const Value& id) {
    const auto& medal = call.content.row(id);
    require(medal["id"].toInt() / kTableSpan == kMedalTable, Refusal::BadParameter);
    return medal;
}

Value medals(const Role& role) {
    const auto& medals = role.get(section::Arena, "medal");
    return medals.isObject() ? medals : Value::object();
}

/// A medal is unlocked once the one before it is won.
Value unlockMedal(Call& call) {
    auto& role = call.role();
    const auto& medal = medalRow(call, call.param["mid"]);
    auto states = medals(role);
    const auto id = medal["id"].toText();
    require(!states.has(id), Refusal::AlreadyDone);
    require(!medal["parentId"].truthy() || states[medal["parentId"].toText()] == 1, Refusal::NotOpen);
    role.charge(medal["cost"][0], medal["cost"][1].toNumber());
    states.set(id, 0);
    role.edit(section::Arena, "medal") = states;
    return true;
}

/// The medal's boss, at the player's level, against the arena formation.
Value startHonorFight(Call& call) {
    auto& role = call.role();
    const auto& medal = medalRow(call, call.param["mid"]);
    require(medals(role)[medal["id"].toText()] == 0, Refusal::NotOpen);
    const auto& boss = call.content.row(medal["bossId"]);
    const Value guard{{"sid", ""},
                      {"lv", role.level()},
                      {"score", 0},
                      {"rare", boss["initRare"]},
                      {"hero", Value::array({0, 0, medal["bossId"], 0, 0, 0})}};
    role.edit(section::Private, "honorUnderWay") = medal["id"].toText();
    return fightData(arenaSide(role), robotSide(call.content, guard), Value(kArenaFight), call.now);
}

Value endHonorFight(Call& call) {
    auto& role = call.role();
    const auto id = role.get(section::Private, "honorUnderWay").toText();
    require(!id.empty(), Refusal::NotOpen);
    role.edit(section::Private, "honorUnderWay") = "";
    if (call.param["win"] != 1) return true;
    auto states = medals(role);
    states.set(id, 1);
    role.edit(section::Arena, "medal") = states;
    role.count("jjczz");
    auto& upgrades = role.edit(section::Role, "propUp");
    const auto boost = call.content.row(id)["boostId"].toText();
    if (!boost.empty()) upgrades.set(boost, upgrades[boost].toInt() + 1);
    return true;
}

/// The price is the one the client's offer names.
Value buyChallenges(Call& call) {
    auto& role = call.role();
    role.charge(itemId::Diamonds, kChallengePrice);
    role.grant(itemId::ArenaChallenges, kChallengesBought);
    return true;
}

/// A robot of the table stands in for another player's stored formation, under the name the ranking shows.
Value matchRival(Call& call) {
    auto& role = call.role();
    const auto robots = call.content.rows("arenaRobot");
    require(!robots.empty(), Refusal::ServerFault);
    require(role.amount(itemId::ArenaChallenges) >= 1, Refusal::NoTriesLeft);
    const auto index = std::min(robots.size() - 1, static_cast<std::size_t>(call.random() * robots.size()));

    role.charge(itemId::ArenaChallenges, 1);
    role.edit(section::Private, "arenaSeed") = Value();
    role.edit(section::Arena, "mRec") =
        fightData(arenaSide(role), rankedRobot(call.content, robots[index]), Value(kArenaFight), call.now);
    return true;
}

/// The pending match is given up without a fight; the challenge it took stays spent.
Value dropRival(Call& call) {
    auto& role = call.role();
    require(isPending(role.get(section::Arena, "mRec")), Refusal::NotOpen);
    role.edit(section::Arena, "mRec") = Value::object();
    return true;
}

Value startFight(Call& call) {
    auto& role = call.role();
    auto match = role.get(section::Arena, "mRec");
    require(isPending(match), Refusal::NotOpen);
    match.set("vTag", call.now);
    // The video keeps the seed of the fight that was shown, so that it replays the same fight.
    role.edit(section::Private, "arenaSeed") = call.now;
    return match;
}

Value endFight(Call& call) {
    auto& role = call.role();
    auto record = role.get(section::Arena, "mRec");
    // Only a fight that was started can end: a match is not won by reporting it straight away.
    require(isPending(record) && role.get(section::Private, "arenaSeed").isNumber(), Refusal::NotOpen);
    const bool won = call.param["win"].toInt() == 1;

    const double score = won ? kScoreWon : -std::min(role.amount(itemId::ArenaScore), static_cast<double>(kScoreLost));
    const int coins = won ? kCoinsWon : kCoinsLost;
    score >= 0 ? role.grant(itemId::ArenaScore, score) : role.charge(itemId::ArenaScore, -score);
    role.grant(itemId::ArenaCoins, coins);
    role.edit(section::Arena, "mRec") = Value::object();
    if (won) role.count("jjcwin");
    record.set("vTag", std::exchange(role.edit(section::Private, "arenaSeed"), {}));

    auto& videos = role.edit(section::Private, "arenaVideos");
    const auto key = std::to_string(static_cast<long long>(call.now)) + "_" + std::to_string(videos.members().size());
    record.set("win", won ? 1 : 0);
    videos.set(key, record);
    Value award{{std::string(itemId::ArenaCoins), coins}};
    // A loss reports the score it took, so that the result board shows the change as it was.
    if (score != 0) award.set(std::string(itemId::ArenaScore), score);
    return {{"awd", award}, {"video", {{key, record}}}};
}

}

Commands arenaCommands() {
    return {{VeyraRpcTypes::BR_Type_Pvp_FightStart, startFight},
            {VeyraRpcTypes::BR_Type_Pvp_FightMatching, matchRival},
            {VeyraRpcTypes::BR_Type_Pvp_Change, dropRival},
            {VeyraRpcTypes::BR_Type_Pvp_FightEnd, endFight},
            {VeyraRpcTypes::BR_Type_Pvp_Ranking, fetchList},
            {VeyraRpcTypes::BR_Type_Pvp_HeroActivate, activatePool},
            {VeyraRpcTypes::BR_Type_Pvp_HeroChoose, choosePool},
            {VeyraRpcTypes::BR_Type_Pvp_Unlock_Honor, unlockMedal},
            {VeyraRpcTypes::BR_Type_Pvp_Honor_Fight, startHonorFight},
            {VeyraRpcTypes::BR_Type_Pvp_Honor_End, endHonorFight},
            {VeyraRpcTypes::BR_Type_Pvp_Test_Fight, testFight},
            {VeyraRpcTypes::BR_Type_Pvp_Get_Video, fetchVideo},
            {VeyraRpcTypes::RR_Type_BuyChallenge, buyChallenges}};
}

}
