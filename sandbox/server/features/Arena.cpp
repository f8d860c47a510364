#include <algorithm>
#include <cmath>

#include "sandbox/server/Features.h"
#include "sandbox/server/FightData.h"

namespace veyra::sandbox {
namespace {

constexpr int kChallenges = 69007;
constexpr int kArenaCoins = 69006;
constexpr int kScore = 69008;

constexpr double kChallengePrice = 50;
constexpr int kChallengesBought = 8;

// What a fight is worth, to the winner and to the loser.
constexpr int kScoreWon = 30;
constexpr int kScoreLost = 15;
constexpr int kCoinsWon = 20;
constexpr int kCoinsLost = 5;

constexpr SideKeys kArenaKeys{.summoner = "jjc_us", .heroes = "arenaForm", .pieces = "arenaWepon"};

bool isPending(const Value& match) {
    return match["form"].isObject();
}

/// The price is the one the client's offer names.
Value buyChallenges(Call& call) {
    auto& role = call.role();
    role.charge(item::Diamonds, kChallengePrice);
    role.grant(kChallenges, kChallengesBought);
    return true;
}

/// A robot of the table stands in for another player's stored formation.
Value matchRival(Call& call) {
    auto& role = call.role();
    const auto robots = call.content.rows("arenaRobot");
    require(!robots.empty(), Refusal::ServerFault);
    require(role.amount(kChallenges) >= 1, Refusal::NoTriesLeft);
    const auto index = std::min(robots.size() - 1, static_cast<std::size_t>(call.random() * robots.size()));

    auto attacker = roleSide(role, {}, kArenaKeys);
    attacker.edit("roleInfo").set("score", std::to_string(static_cast<int>(role.amount(kScore))));
    role.charge(kChallenges, 1);
    role.edit(section::Arena, "mRec") = fightData(attacker, robotSide(call.content, robots[index]), "", call.now);
    return true;
}

Value startFight(Call& call) {
    auto match = call.role().get(section::Arena, "mRec");
    require(isPending(match), Refusal::NotOpen);
    match.set("vTag", call.now);
    return match;
}

Value endFight(Call& call) {
    auto& role = call.role();
    auto record = role.get(section::Arena, "mRec");
    require(isPending(record), Refusal::NotOpen);
    const bool won = call.param["win"].toInt() == 1;

    const double score = won ? kScoreWon : -std::min(role.amount(kScore), static_cast<double>(kScoreLost));
    const int coins = won ? kCoinsWon : kCoinsLost;
    score >= 0 ? role.grant(kScore, score) : role.charge(kScore, -score);
    role.grant(kArenaCoins, coins);
    role.edit(section::Arena, "mRec") = Value::object();

    auto& videos = role.edit(section::Private, "arenaVideos");
    const auto key = std::to_string(static_cast<long long>(call.now)) + "_" + std::to_string(videos.members().size());
    record.set("vTag", key);
    record.set("win", won ? 1 : 0);
    videos.set(key, record);
    Value award{{std::to_string(kArenaCoins), coins}};
    if (score > 0) award.set(std::to_string(kScore), score);
    return {{"awd", award}, {"video", {{key, record}}}};
}

}

Commands arenaCommands() {
    return {{{3, 9}, startFight}, {{3, 12}, matchRival}, {{3, 13}, endFight}, {{9, 4}, buyChallenges}};
}

}
