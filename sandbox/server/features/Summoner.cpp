/*
 * Handles three player commands: raising a summoner's skill, recruiting the summoner on offer and
 * claiming a meal award. The handlers check the request against the role's records and the content
 * tables, refuse it when a condition fails, and otherwise change the role and return true.
 * summonerCommands ties them to their message types.
 */
#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"
#include "sandbox/server/RecruitOffer.h"
#include "sandbox/server/Upkeep.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace veyra::sandbox {
namespace {

constexpr int kPointsPerLevel = 5;

Value raiseSkill(Call& call) {
    auto& role = call.role();
    require(role.ownsSummoner(call.param["sid"]), Refusal::NotOwned);
    const auto summoner = call.param["sid"].toText();
    const int index = call.param["skillIdx"].toInt();
    const auto levels = role.get(section::Role, "summoner")[summoner]["sk"];
    require(index >= 0 && index < std::ssize(levels.items()) && call.param["addLv"] == 1, Refusal::BadParameter);

    const int level = levels[index].toInt() + 1;
    // The price follows the level being bought: going from 3 to 4 costs 4 * 5 = 20 points. The new
    // level may equal the role's level but not pass it.
    role.charge(itemId::SkillPoints, level * kPointsPerLevel);
    require(level <= role.level(), Refusal::LevelTooLow);
    role.edit(section::Role, "summoner").edit(summoner).edit("sk").editItem(index) = level;
    role.count("zhsjnsj");
    return true;
}

Value recruit(Call& call) {
    auto& role = call.role();
    const auto summoner = offeredSummoner(role);
    // The sid must match the offer that stands now, so a request for another summoner is refused
    // before anything is charged.
    require(summoner.truthy() && summoner.toText() == call.param["sid"].toText(), Refusal::NotOpen);
    const auto& row = call.content.row(summoner);
    role.charge(row["callcost"][0][0], row["callcost"][0][1].toNumber());
    role.addSummoner(summoner, call.now);
    role.grant(row["callawd"][0][0], row["callawd"][0][1].toNumber());
    endOffer(role);
    return true;
}

/// When the meal time that is now in progress began; refuses between meals.
double startOfMeal(const Call& call) {
    auto date = localTime(call.now);
    const auto windows = call.content.option("DailyFlashPowerTime");
    for (const auto& window : windows.items()) {
        const auto hours = split(window.toText(), "_");
        const int start = toInt32(parseNumber(hours.front()));
        // The end hour is excluded: a window "12_14" covers 12:00 to 13:59.
        if (date.tm_hour < start || date.tm_hour >= parseNumber(hours.back())) continue;
        date.tm_hour = start;
        date.tm_min = date.tm_sec = 0;
        return static_cast<double>(std::mktime(&date));
    }
    throw Refusal::NotOpen;
}

Value claimMeal(Call& call) {
    auto& role = call.role();
    // After a claim at 12:30, one at 13:00 is refused because 12:30 isn't before the meal's start
    // at 12:00.
    require(role.get(section::Activity, "powerInfo")["time"].toNumber() < startOfMeal(call), Refusal::AlreadyDone);
    role.edit(section::Activity, "powerInfo").set("time", call.now);
    role.grantAll(call.content.option("DailyFlashPowerAward"));
    return true;
}

}

Commands summonerCommands() {
    return {{VeyraRpcTypes::GI_Type_SummonerSkillUp, raiseSkill},
            {VeyraRpcTypes::GI_Type_RoleRecruit, recruit},
            {VeyraRpcTypes::AR_Type_RecStrength, claimMeal}};
}

}
